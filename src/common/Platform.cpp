#include "common/Platform.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <spawn.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace
{
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
	size_t i = 0;
	for (; prefix[i]; i++)
	{
		if (i >= text.size())
			return false;
		char c = text[i];
		if (c >= 'A' && c <= 'Z')
			c = (char)(c - 'A' + 'a');
		if (c != prefix[i])
			return false;
	}
	return true;
}

bool IsWebAddress(const std::string& uri)
{
	// A leading dash would read as an option to the opener.
	if (uri.empty() || uri[0] == '-')
		return false;
	for (char ch : uri)
	{
		unsigned char c = (unsigned char)ch;
		if (c < 0x20 || c == 0x7F)
			return false;
	}
	size_t schemeLength;
	if (StartsWithNoCase(uri, "http://"))
		schemeLength = 7;
	else if (StartsWithNoCase(uri, "https://"))
		schemeLength = 8;
	else
		return false;
	return uri.size() > schemeLength;
}

// Reaps finished openers. Some openers stay until the browser they started is closed,
// so the caller never waits: a small worker polls the pending openers and ends once
// none is left. It is stopped and joined when the program (or the core, on unload)
// ends, so it never outlives this code; an opener still running then is left to the
// host process.
class OpenerReaper
{
public:
	void Add(pid_t pid)
	{
		std::lock_guard<std::mutex> lock(mutex);
		pending.push_back(pid);
		ReapFinished();
		if (pending.empty() || running || stopping)
			return;
		if (worker.joinable())
			worker.join(); // a finished worker, past its last use of the lock
		try
		{
			worker = std::thread(&OpenerReaper::Run, this);
			running = true;
		}
		catch (const std::system_error&)
		{
			// Left pending; the next Add or the final pass reaps it.
		}
	}

	~OpenerReaper()
	{
		{
			std::lock_guard<std::mutex> lock(mutex);
			stopping = true;
		}
		wake.notify_all();
		if (worker.joinable())
			worker.join();
		ReapFinished();
	}

private:
	void Run()
	{
		std::unique_lock<std::mutex> lock(mutex);
		while (!stopping)
		{
			ReapFinished();
			if (pending.empty())
				break;
			wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping; });
		}
		running = false;
	}

	// Called with the lock held (or alone, from the destructor).
	void ReapFinished()
	{
		for (size_t i = 0; i < pending.size();)
		{
			pid_t result = waitpid(pending[i], nullptr, WNOHANG);
			if (result == 0 || (result < 0 && errno == EINTR))
				i++;
			else
			{
				// Reaped, or not ours to wait for any more (ECHILD).
				pending[i] = pending.back();
				pending.pop_back();
			}
		}
	}

	std::mutex mutex;
	std::condition_variable wake;
	std::vector<pid_t> pending;
	std::thread worker;
	bool running = false;
	bool stopping = false;
};

OpenerReaper& Reaper()
{
	static OpenerReaper reaper;
	return reaper;
}
}

namespace Platform
{
int Millisleep(long ms)
{
	struct timespec duration;
	duration.tv_sec = ms / 1000;
	duration.tv_nsec = (ms % 1000) * 1000000;
	return nanosleep(&duration, nullptr);
}

uint32_t GetTime()
{
	struct timeval now;
	gettimeofday(&now, nullptr);
	return (uint32_t)((uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_usec / 1000u);
}

// Starts the opener with one argument, without a shell, and has it reaped when it exits.
static bool StartOpener(std::string argument)
{
	// The frontend may ignore or block signals (SIGPIPE for the network code); the
	// opener and the program it starts should begin with the defaults.
	posix_spawnattr_t attributes;
	if (posix_spawnattr_init(&attributes) != 0)
		return false;
	sigset_t defaults, mask;
	sigemptyset(&defaults);
	sigaddset(&defaults, SIGPIPE);
	sigemptyset(&mask);
	posix_spawnattr_setsigdefault(&attributes, &defaults);
	posix_spawnattr_setsigmask(&attributes, &mask);
	posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

	std::string program = OpenerProgram;
	char* argv[] = { program.data(), argument.data(), nullptr };
	pid_t pid;
	int error = posix_spawnp(&pid, OpenerProgram, nullptr, &attributes, argv, environ);
	posix_spawnattr_destroy(&attributes);
	if (error != 0)
		return false;

	Reaper().Add(pid);
	return true;
}

bool OpenURI(std::string uri)
{
	if (!IsWebAddress(uri))
		return false;
	return StartOpener(uri);
}

bool OpenFolder(std::string path)
{
	if (path.empty())
		return false;
	return StartOpener(path);
}

char* ExecutableName()
{
#ifdef __linux__
	return realpath("/proc/self/exe", nullptr);
#else
	return nullptr;
#endif
}
}
