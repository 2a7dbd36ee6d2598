// A gate that a worker thread and a test meet at: it opens once, and a waiter returns once it
// is open, or after ten seconds, so that a broken test fails instead of hanging.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace commontest
{
class Gate
{
	std::mutex mutex;
	std::condition_variable opened;
	bool open = false;

public:
	void Open()
	{
		std::lock_guard<std::mutex> lock(mutex);
		open = true;
		opened.notify_all();
	}
	// Whether it opened in time.
	bool Wait()
	{
		std::unique_lock<std::mutex> lock(mutex);
		return opened.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
	}
};
} // namespace commontest
using namespace commontest;
