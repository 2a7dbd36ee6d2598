// Shared fixture of the online screens' tests: the interface engine of the toolkit tests, the
// development save server on loopback with four users of every rank, the client pointed at it,
// and helpers that log in and put saves on the server. The client is logged out afterwards.
#pragma once

#include <gtest/gtest.h>

#include <json/json.h>

#include <list>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/GameSave.h"
#include "client/SaveDirectory.h"
#include "client/SaveInfo.h"
#include "client/SaveServerProcess.h"
#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiTestSupport.h"

// Every label and button text of a window, panels' children included, in component order.
inline void CollectTexts(ui::Component *component, std::vector<std::string> &texts)
{
	if (auto *label = dynamic_cast<ui::Label *>(component))
		texts.push_back(label->GetText());
	if (auto *button = dynamic_cast<ui::Button *>(component))
		texts.push_back(button->GetText());
	if (auto *panel = dynamic_cast<ui::Panel *>(component))
		for (unsigned i = 0; i < panel->GetChildCount(); i++)
			CollectTexts(panel->GetChild(i), texts);
}
inline std::vector<std::string> TextsOf(ui::Window *window)
{
	std::vector<std::string> texts;
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
		CollectTexts(window->GetComponent(i), texts);
	return texts;
}

class OnlineTest : public UiTest
{
protected:
	SaveServerProcess server;
	Client &client = Singleton<Client>::Ref();

	void SetUp() override
	{
		UiTest::SetUp();
		SetSaveDirSource({});
		server.AddUser("alice", "secret");
		server.AddUser("bob", "hunter2");
		server.AddUser("mia", "modpass", "Mod");
		server.AddUser("root", "adminpass", "Admin");
		ASSERT_TRUE(server.Start());
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		client.SetAuthUser(User());
	}
	void TearDown() override
	{
		client.SetAuthUser(User());
		client.SetPref(Client::SaveServerHostKey, Json::Value());
		client.SetPref(Client::StaticServerHostKey, Json::Value());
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

	void LogIn(const std::string &name, const std::string &password)
	{
		User user;
		ASSERT_EQ(client.Login(name, password, user), 0) << client.GetLastError();
		client.SetAuthUser(user);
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
};
