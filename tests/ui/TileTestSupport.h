// Shared fixture for the save tile and avatar button tests: the engine fixture, a client with
// a fresh save folder whose static host is a loopback server answering every address with one
// small packed image, and a tick of the client until a condition holds.
#pragma once
#include "UiTestSupport.h"

#include "client/Client.h"
#include "client/ClientTicks.h"
#include "client/SaveDirFixture.h"
#include "client/ScriptedServer.h"
#include "client/requestbroker/RequestBroker.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace uitest
{
// Answers every request with a 4 x 4 packed image of one colour, or with 404 while failing is
// set, and records the targets.
class ImageServer
{
	std::mutex mutex;
	std::vector<std::string> targets;
	std::string body;

public:
	static constexpr pixel Colour = 0x3080C0;
	std::atomic<bool> failing{false};
	testserver::ScriptedServer server;

	ImageServer() : server([this](const std::string &request) { return Answer(request); })
	{
		std::vector<pixel> image(16, Colour);
		int length = 0;
		char *packed = Graphics::vlif_pack(image.data(), 4, 4, &length);
		body.assign(packed, length);
		std::free(packed);
	}
	std::string Answer(const std::string &request)
	{
		size_t start = request.find(' ') + 1;
		{
			std::lock_guard<std::mutex> lock(mutex);
			targets.push_back(request.substr(start, request.find(' ', start) - start));
		}
		if (failing)
			return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
		return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
			   body;
	}
	std::vector<std::string> Targets()
	{
		std::lock_guard<std::mutex> lock(mutex);
		return targets;
	}
};

class TileTest : public UiTest
{
protected:
	TempSaveDir folder;
	ImageServer images;

	void SetUp() override
	{
		UiTest::SetUp();
		Client &client = Client::Ref();
		client.Initialise("");
		client.SetPref(Client::StaticServerHostKey, images.server.Host());
	}
	void TearDown() override
	{
		RequestBroker::Ref().Shutdown();
		UiTest::TearDown();
	}
	// Gives the broker time to finish what it was asked and delivers it.
	void Settle()
	{
		for (int i = 0; i < 50; i++)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(4));
			Client::Ref().Tick();
		}
	}
};

// TileTest with a full-window recording window on the engine for the widgets under test.
class TileWindowTest : public TileTest
{
protected:
	RecordingWindow *window = nullptr;

	void SetUp() override
	{
		TileTest::SetUp();
		window = new RecordingWindow(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(window);
	}
	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != window)
			engine.CloseWindow();
		engine.CloseWindow();
		delete window;
		TileTest::TearDown();
	}
};
} // namespace uitest
using namespace uitest;
