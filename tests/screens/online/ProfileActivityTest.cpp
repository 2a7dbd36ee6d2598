// The user profile window against the development save server: one's own profile is editable
// and saves its location and biography, other profiles are read-only with "Not Provided" for
// what is empty, a failed load closes the window after its message, a failed save keeps the
// window and the edits, and the biography keeps its end in view while it grows.
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "screens/online/profile/ProfileActivity.h"
#include "ui/Button.h"
#include "ui/ScrollPanel.h"
#include "ui/Textbox.h"

namespace
{
class ProfileActivityTest : public OnlineWindowTest
{
protected:
	// The window is centred on the 629 x 424 frame.
	static constexpr int X = 196;
	static constexpr int Y = 62;

	// Opens the profile and waits for it; the window deletes itself, so the test keeps only
	// this pointer while the window is on top.
	ProfileActivity *Show(const std::string &name)
	{
		auto *profile = new ProfileActivity(name);
		EXPECT_EQ(engine.GetWindow(), profile);
		EXPECT_TRUE(Until([&] { return !profile->GetLoading(); }));
		return profile;
	}
	// The window's buttons, in the order they were added.
	std::vector<ui::Button *> Buttons(ui::Window *window)
	{
		std::vector<ui::Button *> buttons;
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (auto *button = dynamic_cast<ui::Button *>(window->GetComponent(i)))
				buttons.push_back(button);
		return buttons;
	}
	std::vector<ui::Component *> Panel(ProfileActivity *profile)
	{
		return profile->GetScrollPanel()->children;
	}
};

TEST_F(ProfileActivityTest, AnotherUsersProfileIsReadOnlyWithNotProvidedForWhatIsEmpty)
{
	LogIn();
	ProfileActivity *profile = Show("bob");
	EXPECT_FALSE(profile->GetEditable());
	std::vector<ui::Button *> buttons = Buttons(profile);
	ASSERT_EQ(buttons.size(), 1u);
	EXPECT_EQ(buttons[0]->GetText(), "Close");
	EXPECT_EQ(buttons[0]->Position, ui::Point(0, 285));
	EXPECT_EQ(buttons[0]->Size, ui::Point(236, 15));
	EXPECT_EQ(dynamic_cast<ui::Textbox *>(profile->GetLocationField()), nullptr);
	EXPECT_EQ(dynamic_cast<ui::Textbox *>(profile->GetBioField()), nullptr);
	EXPECT_EQ(profile->GetLocationField()->GetText(), "\bgNot Provided");
	EXPECT_EQ(profile->GetLocationField()->Position, ui::Point(49, 45));
	EXPECT_EQ(profile->GetBioField()->GetText(), "\bgNot Provided");
	std::vector<std::string> texts = TextsOf(profile);
	EXPECT_EQ(texts, (std::vector<std::string>{ "Close", "bob", "Age:", "\bgNot Provided", "Location:", "\bgNot Provided",
	                                            "Website:", "\bgNot Provided", "Saves:", "Count:", "0",
	                                            "Average Score:", "0", "Highest Score:", "0", "Biography:",
	                                            "\bgNot Provided" }));
	ui::ScrollPanel *panel = profile->GetScrollPanel();
	EXPECT_EQ(panel->Position, ui::Point(1, 1));
	EXPECT_EQ(panel->Size, ui::Point(234, 284));
	EXPECT_EQ(panel->InnerSize, ui::Point(236, 160 + profile->GetBioField()->Size.Y + 10));
	Key(27);
	EXPECT_EQ(engine.GetWindow(), base);
}

TEST_F(ProfileActivityTest, TheServersFiguresAndTextsAreShownWithoutControlBytes)
{
	Answer("/User.json", "{\"User\":{\"ID\":2,\"Age\":31,\"Username\":\"bob\",\"Location\":\"Ber\\u0008rlin\\u0001\","
	                     "\"Website\":\"http://bob.example\",\"Biography\":\"line one\\nline\\u000f\\u0001\\u0002\\u0003 two\","
	                     "\"Saves\":{\"Count\":3,\"AverageScore\":12,\"HighestScore\":20}}}");
	ProfileActivity *profile = Show("bob");
	std::vector<std::string> texts = TextsOf(profile);
	EXPECT_EQ(texts, (std::vector<std::string>{ "Close", "bob", "Age:", "31", "Location:", "Berlin", "Website:",
	                                            "http://bob.example", "Saves:", "Count:", "3", "Average Score:", "12",
	                                            "Highest Score:", "20", "Biography:", "line one\nline two" }));
	std::vector<Json::Value> requests = RequestsTo("/User.json");
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0]["Target"].asString(), "/User.json?Name=bob");
	Key(27);
}

TEST_F(ProfileActivityTest, OnlyTheLoggedInUsersOwnNameIsEditable)
{
	const char *names[] = { "Alice", "alice" };
	for (const char *name : names)
	{
		SCOPED_TRACE(name);
		Client::Ref().SetAuthUser(User());
		auto *loggedOut = new ProfileActivity(name);
		EXPECT_FALSE(loggedOut->GetEditable());
		Key(27);
		LogIn();
		auto *loggedIn = new ProfileActivity(name);
		EXPECT_EQ(loggedIn->GetEditable(), std::string(name) == "alice");
		Key(27);
		EXPECT_EQ(engine.GetWindow(), base);
	}
}

TEST_F(ProfileActivityTest, OwnProfileSavesItsLocationAndBiographyAndCloses)
{
	LogIn();
	ProfileActivity *profile = Show("alice");
	ASSERT_TRUE(profile->GetEditable());
	std::vector<ui::Button *> buttons = Buttons(profile);
	ASSERT_EQ(buttons.size(), 2u);
	EXPECT_EQ(buttons[0]->GetText(), "Save");
	EXPECT_EQ(buttons[0]->Position, ui::Point(118, 285));
	EXPECT_EQ(buttons[0]->Size, ui::Point(118, 15));
	EXPECT_EQ(buttons[1]->GetText(), "Close");
	EXPECT_EQ(buttons[1]->Size, ui::Point(119, 15));
	auto *location = dynamic_cast<ui::Textbox *>(profile->GetLocationField());
	auto *biography = dynamic_cast<ui::Textbox *>(profile->GetBioField());
	ASSERT_TRUE(location && biography);
	// Empty fields of one's own profile stay empty to be filled in; the website does not.
	EXPECT_EQ(location->GetText(), "");
	EXPECT_EQ(biography->GetText(), "");
	EXPECT_EQ(location->Position, ui::Point(53, 45));
	EXPECT_EQ(biography->GetLimit(), 20000u);
	std::vector<std::string> texts = TextsOf(profile);
	ASSERT_GT(texts.size(), 9u);
	EXPECT_EQ(texts[8], "Website:");
	EXPECT_EQ(texts[9], "\bgNot Provided");
	bool editAvatar = false;
	for (ui::Component *child : Panel(profile))
		if (auto *button = dynamic_cast<ui::Button *>(child))
			editAvatar |= button->GetText() == "Edit Avatar" && button->Position == ui::Point(105, 5);
	EXPECT_TRUE(editAvatar);

	location->SetText("Lisbon");
	biography->SetText("I make lamps.\nAnd fans.");
	server.ClearLog();
	Click(X + 150, Y + 290);
	EXPECT_EQ(buttons[0]->GetText(), "Saving...");
	EXPECT_FALSE(buttons[0]->Enabled);
	EXPECT_TRUE(profile->GetSaving());
	// A second press while saving does nothing.
	Click(X + 150, Y + 290);
	ASSERT_TRUE(Until([&] { return engine.GetWindow() == base; }));
	std::vector<Json::Value> posts = RequestsTo("/Profile.json");
	ASSERT_EQ(posts.size(), 1u);
	EXPECT_EQ(posts[0]["Method"].asString(), "POST");
	std::map<std::string, std::string> form;
	for (const Json::Value &part : posts[0]["Form"])
		form[part["Name"].asString()] = part["Data"].asString();
	EXPECT_EQ(form, (std::map<std::string, std::string>{ { "Biography", "I make lamps.\nAnd fans." }, { "Location", "Lisbon" } }));

	// The next opening shows what the server keeps.
	profile = Show("alice");
	EXPECT_EQ(profile->GetLocationField()->GetText(), "Lisbon");
	EXPECT_EQ(profile->GetBioField()->GetText(), "I make lamps.\nAnd fans.");
	Key(27);
}

TEST_F(ProfileActivityTest, AFailedSaveKeepsTheWindowAndTheEdits)
{
	LogIn();
	ProfileActivity *profile = Show("alice");
	server.SetFault("status", "Match=%2FProfile.json&Status=500");
	profile->GetLocationField()->SetText("Porto");
	Click(X + 150, Y + 290);
	ASSERT_TRUE(Until([&] { return engine.GetWindow() != profile; }));
	EXPECT_EQ(TextsOf(engine.GetWindow()),
	          (std::vector<std::string>{ "Error", "Could not save user info: HTTP Error 500: Internal Server Error", "Dismiss" }));
	Key(13);
	ASSERT_EQ(engine.GetWindow(), profile);
	EXPECT_EQ(profile->GetLocationField()->GetText(), "Porto");
	EXPECT_FALSE(profile->GetSaving());
	ui::Button *save = Buttons(profile)[0];
	EXPECT_EQ(save->GetText(), "Save");
	EXPECT_TRUE(save->Enabled);

	// Once the server takes it, the save goes through.
	server.ClearFaults();
	Click(X + 150, Y + 290);
	ASSERT_TRUE(Until([&] { return engine.GetWindow() == base; }));
}

TEST_F(ProfileActivityTest, AFailedLoadIsShownAndThenClosesTheWindow)
{
	LogIn();
	auto *profile = new ProfileActivity("nobody");
	ASSERT_TRUE(Until([&] { return engine.GetWindow() != profile; }));
	EXPECT_EQ(TextsOf(engine.GetWindow()),
	          (std::vector<std::string>{ "Error", "Could not load user info: HTTP Error 404: Not Found", "Dismiss" }));
	// Save does nothing before a profile has arrived; the message then closes the window.
	Key(13);
	EXPECT_EQ(engine.GetWindow(), base);
}

TEST_F(ProfileActivityTest, TheEndOfAGrowingBiographyStaysInView)
{
	LogIn();
	ProfileActivity *profile = Show("alice");
	auto *biography = dynamic_cast<ui::Textbox *>(profile->GetBioField());
	ui::ScrollPanel *panel = profile->GetScrollPanel();
	std::string lines;
	for (int i = 0; i < 30; i++)
		lines += "line " + std::to_string(i) + "\n";
	biography->SetText(lines);
	profile->ResizeArea();
	engine.Tick();
	int inner = panel->InnerSize.Y;
	EXPECT_EQ(inner, 160 + biography->Size.Y + 10);
	ASSERT_GT(inner, panel->Size.Y);

	// Scrolled elsewhere, typing leaves the view where it is.
	Click(X + 10, Y + 170);
	ASSERT_TRUE(profile->IsFocused(biography) || biography->IsFocused());
	Key(13, 13);
	Type("more");
	engine.Tick();
	EXPECT_EQ(panel->GetScrollPosition(), 0);

	// Scrolled to the end, the end follows the new lines.
	panel->SetScrollPosition(panel->InnerSize.Y - panel->Size.Y);
	engine.Tick();
	for (int i = 0; i < 3; i++)
	{
		Key(13, 13);
		Type("x");
	}
	engine.Tick();
	EXPECT_GT(panel->InnerSize.Y, inner);
	EXPECT_EQ(panel->InnerSize.Y + panel->ViewportPosition.Y, panel->Size.Y);
	Key(27);
}
}
