// Shared fixture of the online screens' tests: the development save server on loopback with
// two users, the client pointed at it over a temporary save directory, a full-screen window at
// the bottom of the engine's stack, and helpers that log in, upload saves, script the server's
// replies and run frames until something has happened. Whatever window a test leaves on top
// is closed and deleted afterwards, so the heap ends empty.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <json/json.h>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirFixture.h"
#include "client/SaveInfo.h"
#include "client/SaveServerProcess.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Format.h"
#include "ui/UiTestSupport.h"

class OnlineTest : public UiTest
{
protected:
	TempSaveDir folder;
	SaveServerProcess server;
	RecordingWindow *base = nullptr;
	// Windows owned elsewhere (a controller's view): taken off the stack, never deleted here.
	std::vector<ui::Window *> kept;

	void SetUp() override
	{
		UiTest::SetUp();
		server.AddUser("alice", "secret");
		server.AddUser("bob", "hunter2");
		ASSERT_TRUE(server.Start());
		Client &client = Client::Ref();
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		client.SetPref("ShowAvatars", Json::Value(true));
		client.SetAuthUser(User());
		base = new RecordingWindow(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(base);
	}

	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != base)
		{
			ui::Window *top = engine.GetWindow();
			engine.CloseWindow();
			if (std::find(kept.begin(), kept.end(), top) == kept.end())
				delete top;
		}
		engine.CloseWindow();
		delete base;
		Client &client = Client::Ref();
		client.SetAuthUser(User());
		// Results still on their way are dropped with nobody to receive them.
		RequestBroker::Ref().Shutdown();
		client.SetPref(Client::SaveServerHostKey, Json::Value(""));
		client.SetPref(Client::StaticServerHostKey, Json::Value(""));
		UiTest::TearDown();
	}

	User LogIn(const std::string &name = "alice", const std::string &password = "secret")
	{
		User user;
		EXPECT_EQ(Client::Ref().Login(name, password, user), 0) << Client::Ref().GetLastError();
		Client::Ref().SetAuthUser(user);
		return user;
	}

	// Uploads a small published save as the logged-in user.
	int Upload(const std::string &name, const std::string &description = "")
	{
		SaveInfo info(0, 0, 0, 0, 0, "", name);
		info.SetDescription(description);
		info.SetPublished(true);
		info.SetGameSave(new GameSave(4, 4));
		EXPECT_EQ(Client::Ref().UploadSave(info), 0) << Client::Ref().GetLastError();
		return info.GetID();
	}

	// Every byte as %XX, zero bytes too (a save file holds them).
	static std::string PercentEncode(const std::string &text)
	{
		static const char digits[] = "0123456789ABCDEF";
		std::string encoded;
		for (unsigned char c : text)
		{
			encoded += '%';
			encoded += digits[c >> 4];
			encoded += digits[c & 15];
		}
		return encoded;
	}

	// The server answers requests starting with target with this body from now on.
	void Answer(const std::string &target, const std::string &body, int delayMs = 0)
	{
		std::string query = "Match=" + PercentEncode(target) + "&Body=" + PercentEncode(body);
		if (delayMs)
			query += "&Delay=" + std::to_string(delayMs);
		server.SetFault("body", query);
	}

	// The bytes of a small save file that parses.
	static std::string SaveBytes(int blockWidth = 4, int blockHeight = 4)
	{
		GameSave save(blockWidth, blockHeight);
		std::vector<char> bytes = save.Serialise();
		return std::string(bytes.begin(), bytes.end());
	}

	// Ticks the engine (and hands the client's finished results over) until done, or ten seconds.
	bool Until(const std::function<bool()> &done)
	{
		for (int i = 0; i < 2000; i++)
		{
			Client::Ref().Tick();
			engine.Tick();
			if (done())
				return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return false;
	}

	// The logged requests whose target starts with prefix, oldest first.
	std::vector<Json::Value> RequestsTo(const std::string &prefix)
	{
		std::vector<Json::Value> found;
		for (auto &request : server.Requests())
			if (request["Target"].asString().compare(0, prefix.size(), prefix) == 0)
				found.push_back(request);
		return found;
	}

	std::vector<std::string> Targets()
	{
		std::vector<std::string> targets;
		for (auto &request : server.Requests())
			targets.push_back(request["Method"].asString() + " " + request["Target"].asString());
		return targets;
	}
};
