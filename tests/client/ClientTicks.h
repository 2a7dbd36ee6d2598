// Test helper: ticks the client, as the host does once a frame, so that finished background
// results (thumbnails, avatars, requests) are delivered to their listeners.
#pragma once

#include <chrono>
#include <thread>

#include "client/Client.h"

namespace clienttest
{
// Ticks until done() holds or ten seconds have passed; whether it held.
template <typename Done>
bool TickClientUntil(Done done)
{
	auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
	while (std::chrono::steady_clock::now() < until)
	{
		Client::Ref().Tick();
		if (done())
			return true;
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	return false;
}
} // namespace clienttest
using namespace clienttest;
