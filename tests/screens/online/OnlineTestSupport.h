// The one fixture of the online screens' tests: the interface engine of the toolkit tests, a
// fresh temporary save directory, the development save server on loopback with four users of
// every rank (alice "secret", bob "hunter2", the moderator mia "modpass" and the administrator
// root "adminpass"), the client pointed at it with nobody logged in, and helpers that log in,
// put saves on the server, script the server's replies and run frames until something has
// happened. Afterwards nobody is logged in and no thumbnail or request runs on.
// OnlineWindowTest adds a full-screen window at the bottom of the engine's stack, so a screen
// always covers something, and closes and deletes whatever window a test leaves above it.
#pragma once

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirFixture.h"
#include "client/SaveInfo.h"
#include "client/SaveServerProcess.h"
#include "client/User.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/Singleton.h"
#include "screens/ScreensTestSupport.h"
#include "ui/UiTestSupport.h"

namespace screenstest
{
class OnlineTest : public UiTest
{
protected:
	TempSaveDir folder;
	SaveServerProcess server;
	Client &client = Singleton<Client>::Ref();

	void SetUp() override
	{
		UiTest::SetUp();
		server.AddUser("alice", "secret");
		server.AddUser("bob", "hunter2");
		server.AddUser("mia", "modpass", "Mod");
		server.AddUser("root", "adminpass", "Admin");
		ASSERT_TRUE(server.Start());
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		client.SetPref("ShowAvatars", Json::Value(true));
		client.SetAuthUser(User());
		server.ClearLog();
	}
	void TearDown() override
	{
		client.SetAuthUser(User());
		// Results still on their way are dropped with nobody to receive them, and the worker
		// must not outlive the thumbnail renderer it uses.
		RequestBroker::Ref().Shutdown();
		client.SetPref(Client::SaveServerHostKey, Json::Value());
		client.SetPref(Client::StaticServerHostKey, Json::Value());
		// A stored null would read as false: the default is put back instead.
		client.SetPref("ShowAvatars", Json::Value(true));
		UiTest::TearDown();
	}

	// Closes and deletes the dialogs left above the window (ErrorMessage and the like).
	void CloseDialogsAbove(ui::Window *window)
	{
		while (engine.GetWindow() && engine.GetWindow() != window)
		{
			ui::Window *dialog = engine.GetWindow();
			engine.CloseWindow();
			delete dialog;
		}
	}

	// Signs in directly through the client, as an earlier session would have: the server's
	// log forgets the login.
	User LogIn(const std::string &name = "alice", const std::string &password = "secret")
	{
		User user;
		EXPECT_EQ(client.Login(name, password, user), 0) << client.GetLastError();
		client.SetAuthUser(user);
		server.ClearLog();
		return user;
	}
	void LogOut() { client.SetAuthUser(User()); }

	// Uploads a small save as the logged-in user and gives it the tags; returns its id.
	int Upload(const std::string &name, bool published = true, const std::list<std::string> &tags = {})
	{
		SaveInfo info(0, 0, 0, 0, 0, "", name);
		info.SetDescription("about " + name);
		info.SetPublished(published);
		info.SetGameSave(new GameSave(4, 4));
		EXPECT_EQ(client.UploadSave(info), 0) << client.GetLastError();
		for (const std::string &tag : tags)
			delete client.AddTag(info.GetID(), tag);
		return info.GetID();
	}

	// The logged requests to one path since the last ClearLog, oldest first.
	std::vector<Json::Value> RequestsTo(const std::string &path)
	{
		std::vector<Json::Value> found;
		for (const Json::Value &request : server.Requests())
			if (request["Path"].asString() == path)
				found.push_back(request);
		return found;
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
	// The server answers requests whose target starts with target with this body from now on,
	// after delayMs when that is given.
	void Answer(const std::string &target, const std::string &body, int delayMs = 0)
	{
		std::string query = "Match=" + PercentEncode(target) + "&Body=" + PercentEncode(body);
		if (delayMs)
			query += "&Delay=" + std::to_string(delayMs);
		server.SetFault("body", query);
	}

	// Ticks the engine, and hands the client's finished results over, until done or ten
	// seconds have passed.
	bool Until(const std::function<bool()> &done)
	{
		for (int i = 0; i < 2000; i++)
		{
			client.Tick();
			engine.Tick();
			if (done())
				return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return false;
	}

	// Clicks the middle of a component of the top window.
	void ClickOn(ui::Component *component)
	{
		ui::Point at = component->GetScreenPos();
		Click(at.X + component->Size.X / 2, at.Y + component->Size.Y / 2);
	}
};

class OnlineWindowTest : public OnlineTest
{
protected:
	RecordingWindow *base = nullptr;
	// Windows owned elsewhere (a controller's view): taken off the stack, never deleted here.
	std::vector<ui::Window *> kept;

	void SetUp() override
	{
		OnlineTest::SetUp();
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
		OnlineTest::TearDown();
	}
};
} // namespace screenstest
using namespace screenstest;
