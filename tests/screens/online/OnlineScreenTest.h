// Shared fixture of the online screens' tests: the toolkit's engine over a fresh frame, a
// temporary save directory, and the development save server on loopback with the user
// "alice" (password "secret"), which the client singleton is pointed at. Nobody is logged in
// before or after a test, and no thumbnail render runs on after it.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/SaveServerProcess.h"
#include "client/User.h"
#include "client/requestbroker/RequestBroker.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiTestSupport.h"

class OnlineScreenTest : public UiTest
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
		ASSERT_TRUE(server.Start());
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		client.SetAuthUser(User());
		server.ClearLog();
	}
	void TearDown() override
	{
		// The dialogs ask for thumbnails: the worker must not outlive the renderer it uses.
		RequestBroker::Ref().Shutdown();
		client.SetAuthUser(User());
		client.SetPref(Client::SaveServerHostKey, "");
		client.SetPref(Client::StaticServerHostKey, "");
		UiTest::TearDown();
	}

	// Signs in directly through the client, as an earlier session would have.
	User LogIn(const std::string &name, const std::string &password)
	{
		User user;
		EXPECT_EQ(client.Login(name, password, user), 0) << client.GetLastError();
		client.SetAuthUser(user);
		server.ClearLog();
		return user;
	}

	// Clicks the middle of a component of the top window.
	void ClickOn(ui::Component *component)
	{
		ui::Point at = component->GetScreenPos();
		Click(at.X + component->Size.X / 2, at.Y + component->Size.Y / 2);
	}
};

// The form fields of a logged request, with files shown as "<file name>".
inline std::vector<std::pair<std::string, std::string>> FormOf(const Json::Value &request)
{
	std::vector<std::pair<std::string, std::string>> form;
	for (auto &part : request["Form"])
		form.emplace_back(part["Name"].asString(),
		                  part.isMember("Data") ? part["Data"].asString() : "<file " + part["FileName"].asString() + ">");
	return form;
}

// The texts of the labels of the top window and of its panels, in the order added: a
// message's title and text.
inline void CollectLabelTexts(ui::Component *component, std::vector<std::string> &texts)
{
	if (auto *label = dynamic_cast<ui::Label *>(component))
		texts.push_back(label->GetText());
	if (auto *panel = dynamic_cast<ui::Panel *>(component))
		for (unsigned i = 0; i < panel->GetChildCount(); i++)
			CollectLabelTexts(panel->GetChild(i), texts);
}

inline std::vector<std::string> TopLabelTexts()
{
	std::vector<std::string> texts;
	ui::Window *window = Singleton<ui::Engine>::Ref().GetWindow();
	for (unsigned i = 0; window && i < window->GetComponentCount(); i++)
		CollectLabelTexts(window->GetComponent(i), texts);
	return texts;
}
