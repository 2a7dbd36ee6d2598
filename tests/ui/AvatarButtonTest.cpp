// Avatar buttons: one request on the first tick after the name is known, the picture arriving
// through Client::Tick and drawn, the click rules, and a button gone before its picture.
#include "TileTestSupport.h"

#include "graphics/VideoBuffer.h"
#include "ui/AvatarButton.h"
#include "ui/ContextMenu.h"

using ui::Point;

namespace
{

// The action raises a counter that belongs to the test, so a test can tell how often the button
// ran it. The fixture puts a button with such an action in the window, and the tests then drive it
// with frames, client ticks and mouse events.
class CountingAction : public ui::AvatarButtonAction
{
	int *runs;

public:
	explicit CountingAction(int *runs) : runs(runs) {}
	void ActionCallback(ui::AvatarButton *) override { (*runs)++; }
};

class AvatarButtonTest : public TileWindowTest
{
protected:
	int runs = 0;

	// A 40 x 40 button at (200, 100).
	ui::AvatarButton *Add(std::string name)
	{
		ui::AvatarButton *button = new ui::AvatarButton(Point(200, 100), Point(40, 40), name);
		button->SetActionCallback(new CountingAction(&runs));
		window->AddComponent(button);
		return button;
	}
};

TEST_F(AvatarButtonTest, ThePictureIsAskedForOnceOnTheFirstTickAndArrivesThroughTheClientTick)
{
	ui::AvatarButton *button = Add("alice");
	// Adding the button to the window sends nothing yet; the request waits for the first frame.
	EXPECT_FALSE(button->GetAvatarRequested());
	Frame();
	EXPECT_TRUE(button->GetAvatarRequested());
	ASSERT_TRUE(TickClientUntil([&] { return button->GetAvatar() != nullptr; }));
	EXPECT_EQ(button->GetAvatar()->width, 40);
	EXPECT_EQ(button->GetAvatar()->height, 40);
	// More frames with the picture present, then a settling, give a wrong second request time to
	// show up in the list checked below.
	for (int i = 0; i < 3; i++)
		Frame();
	Settle();
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/avatars/alice.vli"}));

	graphics->Clear();
	button->Draw(Point(200, 100));
	EXPECT_EQ(At(200, 100), ImageServer::Colour);
	// The button covers x 200 to 239 and y 100 to 139, so this is its last pixel and (240, 140) is
	// the first one outside.
	EXPECT_EQ(At(239, 139), ImageServer::Colour);
	EXPECT_EQ(At(240, 140), 0u);
}

TEST_F(AvatarButtonTest, AnEmptyNameAsksForNothingUntilOneIsSet)
{
	ui::AvatarButton *button = Add("");
	Frame();
	Frame();
	EXPECT_FALSE(button->GetAvatarRequested());
	graphics->Clear();
	button->Draw(Point(200, 100));
	EXPECT_EQ(At(210, 110), 0u);
	button->SetUserName("bob");
	Frame();
	EXPECT_TRUE(button->GetAvatarRequested());
	ASSERT_TRUE(TickClientUntil([&] { return button->GetAvatar() != nullptr; }));
	// The list holds only bob's picture, so the two frames with an empty name sent nothing.
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/avatars/bob.vli"}));
}

TEST_F(AvatarButtonTest, ALeftReleaseAfterAPressRunsTheAction)
{
	Add("");
	Move(210, 110);
	Press(210, 110, 1);
	Release(210, 110, 1);
	EXPECT_EQ(runs, 1);
	// A middle press counts as a press too.
	Press(210, 110, 2);
	Release(210, 110, 1);
	EXPECT_EQ(runs, 2);
	// A release of another button, or one without a press, does nothing.
	Press(210, 110, 1);
	// The release of the middle button leaves the left press standing, so the next left release
	// still runs the action. That one uses the press up, and a further release does nothing.
	Release(210, 110, 2);
	EXPECT_EQ(runs, 2);
	Release(210, 110, 1);
	EXPECT_EQ(runs, 3);
	Release(210, 110, 1);
	EXPECT_EQ(runs, 3);
}

TEST_F(AvatarButtonTest, ARightClickShowsOnlyAMenuAndIsNoPress)
{
	ui::AvatarButton *button = Add("");
	Move(210, 110);
	Press(210, 110, 3);
	// The right press is not remembered, so this left release has no press to complete.
	Release(210, 110, 1);
	EXPECT_EQ(runs, 0);
	// Without a menu the right press opens no window.
	EXPECT_EQ(engine.GetWindow(), window);

	button->menu = new ui::ContextMenu(button);
	button->menu->AddItem(ui::ContextMenuItem(0, "Profile", true));
	Press(210, 110, 3);
	EXPECT_EQ(engine.GetWindow(), (ui::Window *)button->menu);
	EXPECT_EQ(runs, 0);
}

TEST_F(AvatarButtonTest, AButtonGoneBeforeItsPictureArrivesReceivesNothing)
{
	ui::AvatarButton *button = Add("carol");
	Frame();
	window->RemoveComponent(button);
	// Removing the button by pointer leaves it to the test to delete.
	delete button;
	// The request was already sent, so its reply has to be handled with no button left to take it.
	Settle();
	EXPECT_EQ(images.Targets(), std::vector<std::string>({"/avatars/carol.vli"}));
}

}
