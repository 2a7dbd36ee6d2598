// The login screen against the development save server: signing in and being refused with the
// status texts, the e-mail hint that sends nothing, signing out, Escape, Tab, the window
// growing for its status line, and the game screen opening and dropping it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/WithGameScreens.h"
#include "screens/online/OnlineTestSupport.h"
#include "screens/online/login/LoginController.h"
#include "screens/online/login/LoginView.h"
#include "ui/Textbox.h"

namespace
{
// Plays a user at the login window: keys and clicks go in through the engine, and the results are
// read from the window stack, the client's current user and the server's request log. Open must
// come before SignIn, because typed text goes to the focused box of the top window. A closed login
// is recognised by the window underneath being on top again. The controller outlives its window's
// closing, so its view and exit flag can still be read afterwards.
class LoginTest : public OnlineTest
{
protected:
	// Covered by the login and compared with the engine's top window to tell whether the login has
	// closed. The engine gets a raw pointer; ownership stays here.
	std::unique_ptr<RecordingWindow> below;
	std::unique_ptr<LoginController> login;
	// Borrowed from login and refreshed by Open.
	LoginView *view = nullptr;

	void SetUp() override
	{
		OnlineTest::SetUp();
		below = std::make_unique<RecordingWindow>(ui::Point(0, 0), ui::Point(629, 424));
		engine.ShowWindow(below.get());
	}
	void TearDown() override
	{
		// The controller goes first, then whatever still lies above the bottom window, then that
		// window itself, so the base teardown finds none of them on the stack.
		login.reset();
		// Leftover windows are popped without being deleted. The null test ends the loop if the
		// bottom window is no longer on the stack.
		while (engine.GetWindow() && engine.GetWindow() != below.get())
			engine.CloseWindow();
		engine.CloseWindow();
		OnlineTest::TearDown();
	}

	void Open()
	{
		// On a second Open in the same test the new controller is built before the assignment
		// deletes the old one.
		login = std::make_unique<LoginController>(nullptr);
		view = login->GetView();
		engine.ShowWindow(view);
	}
	void SignIn(const std::string &name, const std::string &password)
	{
		// Relies on the name box having the focus when the screen opens: Tab (9) then moves to the
		// password box and Enter (13) submits. A prefilled name has to be emptied first by the
		// caller.
		Type(name);
		Key(9);
		Type(password);
		Key(13, 13);
	}
	// Ticks until the window stops growing and returns the heights it passed through.
	std::vector<int> Grow()
	{
		std::vector<int> heights;
		// The limit of 100 ticks turns a window that never arrives into a failed comparison
		// instead of a hang. The starting height is not recorded, and a window already at its
		// target gives an empty list.
		for (int i = 0; i < 100 && view->Size.Y != view->GetTargetSize().Y; i++)
		{
			engine.Tick();
			heights.push_back(view->Size.Y);
		}
		return heights;
	}
};

TEST_F(LoginTest, OpensWithTheCurrentUserNameAndAMaskedPasswordBox)
{
	// Set before opening, since the name box is filled when the screen is built.
	client.SetAuthUser(User(9, "carol"));
	Open();
	EXPECT_EQ(view->Size, ui::Point(200, 87));
	// Centred over 629 by 424, rounded down: (629 - 200) / 2 = 214 and (424 - 87) / 2 = 168.
	EXPECT_EQ(view->Position, ui::Point(214, 168));
	EXPECT_EQ(view->GetUsernameField()->GetText(), "carol");
	EXPECT_EQ(view->GetUsernameField()->GetPlaceholder(), "[username]");
	EXPECT_EQ(view->GetPasswordField()->GetPlaceholder(), "[password]");
	EXPECT_TRUE(view->GetPasswordField()->GetHidden());
	EXPECT_TRUE(view->IsFocused(view->GetUsernameField()));
	EXPECT_FALSE(view->GetInfoLabel()->Visible);
	EXPECT_EQ(view->GetSignOutButton()->GetText(), "Sign Out");
	EXPECT_EQ(view->GetSignInButton()->GetText(), "Sign in");
	EXPECT_EQ(view->OkayButton, view->GetSignInButton());
	EXPECT_EQ(view->GetSignOutButton()->Position.Y, 70);
	EXPECT_EQ(view->GetSignInButton()->Position.Y, 70);
	// Pixels can be read once a frame is drawn. The three points lie on the border: the top left
	// corner, the top edge, and the last column, 214 + 199.
	Frame();
	EXPECT_EQ(At(214, 168), 0xFFFFFFu);
	EXPECT_EQ(At(214 + 150, 168), 0xFFFFFFu);
	EXPECT_EQ(At(214 + 199, 168 + 40), 0xFFFFFFu);
}

TEST_F(LoginTest, ASuccessfulLoginClosesTheScreenAndMakesTheUserTheClients)
{
	Open();
	SignIn("alice", "secret");
	// No tick runs between Enter and this check, so the whole login has to finish within the key
	// press.
	EXPECT_EQ(engine.GetWindow(), below.get());
	EXPECT_TRUE(login->HasExited);
	EXPECT_EQ(view->GetInfoLabel()->GetText(), "Logged in");
	User user = client.GetAuthUser();
	EXPECT_EQ(user.UserID, 1);
	EXPECT_EQ(user.Username, "alice");
	EXPECT_EQ(user.SessionID.size(), 32u);
	EXPECT_EQ(login->GetUser().SessionID, user.SessionID);

	std::vector<Json::Value> requests = server.Requests();
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0]["Target"].asString(), "/Login.json");
	// The server's log masks the hash, so this pins the field's presence and place, not its value.
	EXPECT_EQ(FormOf(requests[0]), (std::vector<std::pair<std::string, std::string>>{
	                                   {"Username", "alice"}, {"Hash", "[redacted]"}}));
}

TEST_F(LoginTest, ThePasswordIsNeitherSentNorStoredInTheClear)
{
	Open();
	SignIn("alice", "secret");
	ASSERT_TRUE(login->HasExited);
	std::vector<Json::Value> requests = server.Requests();
	ASSERT_EQ(requests.size(), 1u);
	EXPECT_EQ(requests[0].toStyledString().find("secret"), std::string::npos);
	// Forces the preferences out, so that the file read next holds what the login stored.
	ASSERT_TRUE(client.WritePrefs());
	EXPECT_EQ(folder.Read("vellisand.pref").find("secret"), std::string::npos);
}

TEST_F(LoginTest, ARefusedLoginShowsTheServersReasonAndStaysOpen)
{
	// Someone is already signed in, to show that a refusal leaves that user in place.
	User before(7, "bob");
	client.SetAuthUser(before);
	Open();
	view->GetUsernameField()->SetText("");
	SignIn("alice", "wrong");
	EXPECT_EQ(engine.GetWindow(), view);
	EXPECT_FALSE(login->HasExited);
	EXPECT_TRUE(view->GetInfoLabel()->Visible);
	EXPECT_EQ(view->GetInfoLabel()->GetText(), "Username or password incorrect");
	EXPECT_EQ(view->GetTargetSize().Y, 87 + view->GetInfoLabel()->Size.Y + 2);
	EXPECT_EQ(client.GetAuthUser().Username, "bob");

	// Another try, now right, succeeds from the same screen; the status line does not add up.
	int grown = view->GetTargetSize().Y;
	view->GetPasswordField()->SetText("");
	view->FocusComponent(view->GetPasswordField());
	Type("secret");
	view->FocusComponent(view->GetUsernameField());
	// The body decodes to {"Status":0,"Error":"Try again"} and is served once, so the Enter after
	// it reaches the real login.
	server.SetFault("body", "Match=/Login.json&Times=1&Body=%7B%22Status%22%3A0%2C%22Error%22%3A%22Try%20again%22%7D");
	Key(13, 13);
	EXPECT_EQ(view->GetInfoLabel()->GetText(), "Try again");
	// The target is worked out from the base height of 87, not from the grown one; otherwise a
	// second message would add its label height and 2 more.
	EXPECT_EQ(view->GetTargetSize().Y, grown);
	Key(13, 13);
	EXPECT_TRUE(login->HasExited);
	EXPECT_EQ(client.GetAuthUser().Username, "alice");
}

TEST_F(LoginTest, AnEmailAddressGetsTheHintAndSendsNothing)
{
	Open();
	SignIn("alice@example.com", "secret");
	EXPECT_TRUE(server.Requests().empty());
	EXPECT_EQ(engine.GetWindow(), view);
	std::string hint = view->GetInfoLabel()->GetText();
	EXPECT_NE(hint.find("e-mail"), std::string::npos) << hint;
	EXPECT_NE(hint.find("http://" + server.Host() + "/Register.html"), std::string::npos) << hint;
	EXPECT_EQ(view->GetTargetSize().Y, 87 + view->GetInfoLabel()->Size.Y + 2);
	Grow();
	EXPECT_EQ(view->Size.Y, view->GetTargetSize().Y);
	// The buttons ride along with the bottom edge, 17 above it, just as 70 is 87 - 17 before
	// growing.
	EXPECT_EQ(view->GetSignInButton()->Position.Y, view->Size.Y - 17);
	EXPECT_EQ(view->GetSignOutButton()->Position.Y, view->Size.Y - 17);
	EXPECT_EQ(client.GetAuthUser().UserID, 0);
}

TEST_F(LoginTest, ATwoLineStatusGrowsTheWindowByAFifthOfTheRestEachTick)
{
	Open();
	// A refusal whose text is long enough to wrap onto a second line.
	server.SetFault("body", "Match=/Login.json&Times=1&Body=%7B%22Status%22%3A0%2C%22Error%22%3A%22"
	                        "This%20account%20is%20resting%20for%20now%2C%20come%20back%20later%22%7D");
	SignIn("alice", "secret");
	ASSERT_EQ(view->GetInfoLabel()->Size.Y, 27) << view->GetInfoLabel()->GetText();
	EXPECT_EQ(view->GetTargetSize().Y, 116);
	// A step is a fifth of the remaining distance, rounded down but at least 1. From 87 to 116
	// there are 29 left, so 5 gives 92; then 24 left gives 4, and from 112 on the fifth rounds to
	// 0 and the minimum of 1 takes over.
	EXPECT_EQ(Grow(), (std::vector<int>{92, 96, 100, 103, 105, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116}));
	EXPECT_EQ(view->Size.X, 200);
	EXPECT_EQ(view->Position, ui::Point(214, 168));
	EXPECT_EQ(view->GetSignInButton()->Position.Y, 99);
}

TEST_F(LoginTest, SignOutWithoutSigningInLogsTheUserOut)
{
	client.SetAuthUser(User(7, "bob"));
	Open();
	ClickOn(view->GetSignOutButton());
	EXPECT_TRUE(login->HasExited);
	EXPECT_EQ(engine.GetWindow(), below.get());
	EXPECT_EQ(client.GetAuthUser().UserID, 0);
	EXPECT_EQ(client.GetAuthUser().Username, "");
	EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LoginTest, EscapeAndClicksOutsideCloseWithoutChangingTheUser)
{
	client.SetAuthUser(User(7, "bob"));
	for (bool escape : {true, false})
	{
		Open();
		if (escape)
			Key(27);
		else
			Click(10, 10);
		EXPECT_EQ(engine.GetWindow(), below.get()) << escape;
		// Both ways close the window without marking the controller as exited, unlike signing in
		// or out.
		EXPECT_FALSE(login->HasExited) << escape;
		EXPECT_EQ(client.GetAuthUser().Username, "bob") << escape;
	}
}

TEST_F(LoginTest, TabAlternatesTheFocusBetweenTheBoxes)
{
	Open();
	Key(9);
	EXPECT_TRUE(view->IsFocused(view->GetPasswordField()));
	Key(9);
	EXPECT_TRUE(view->IsFocused(view->GetUsernameField()));
	// With no box focused, Tab starts again at the name box.
	view->FocusComponent(nullptr);
	Key(9);
	EXPECT_TRUE(view->IsFocused(view->GetUsernameField()));
}

class GameLoginTest : public WithGameScreens<OnlineTest>
{
};

TEST_F(GameLoginTest, TheGameOpensTheLoginAndDropsItOnTheTickAfterItExits)
{
	controller->OpenLogin();
	ASSERT_NE(Screens()->GetLogin(), nullptr);
	EXPECT_EQ(engine.GetWindow(), Screens()->GetLogin()->GetView());
	Type("alice");
	Key(9);
	Type("secret");
	Key(13, 13);
	// Enter takes the window off the stack at once, but the controller is dropped by the game's
	// own tick below, not from inside its own key handling.
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	EXPECT_EQ(controller->GetModel()->GetUser().Username, "alice");
	controller->Tick();
	EXPECT_EQ(Screens()->GetLogin(), nullptr);

	// One closed with Escape stays until the next opening replaces it.
	controller->OpenLogin();
	Key(27);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	controller->Tick();
	ASSERT_NE(Screens()->GetLogin(), nullptr);
	controller->OpenLogin();
	EXPECT_EQ(engine.GetWindow(), Screens()->GetLogin()->GetView());
	EXPECT_EQ(Screens()->GetLogin()->GetView()->GetUsernameField()->GetText(), "alice");
}

} // namespace
