// Scroll panels: wheel momentum and its clamping, the scroll limit, the scroll bar's width,
// drawing, dragging the thumb and holding the button on the track.
#include "UiTestSupport.h"

#include "ui/ScrollPanel.h"

using ui::Point;

namespace
{

class ScrollPanelTest : public UiWindowTest
{
protected:
	ui::ScrollPanel *panel = nullptr;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		panel = new ui::ScrollPanel(Point(100, 100), Point(100, 100));
		panel->InnerSize = Point(100, 300);
		window->AddComponent(panel);
	}
	void Ticks(int n)
	{
		for (int i = 0; i < n; i++)
			engine.Tick();
	}
};

TEST_F(ScrollPanelTest, OneWheelNotchMovesTwoPixelsThenDecaysToAStop)
{
	engine.onMouseWheel(150, 150, -1);
	engine.Tick();
	EXPECT_EQ(panel->ViewportPosition.Y, -2);
	int previous = -2;
	for (int i = 0; i < 200; i++)
	{
		engine.Tick();
		EXPECT_LE(panel->ViewportPosition.Y, previous);
		EXPECT_GE(panel->ViewportPosition.Y, -200);
		previous = panel->ViewportPosition.Y;
	}
	// 2 + 2 x 0.98 + ... while the speed is at least 0.5: 69 ticks, 75.2 pixels.
	EXPECT_EQ(panel->ViewportPosition.Y, -75);
	EXPECT_EQ(panel->GetScrollVelocity(), 0.0f);
	EXPECT_EQ(panel->GetScrollLimit(), 0);
}

TEST_F(ScrollPanelTest, ScrollingNeverPassesTheEndAndStopsDeadAtTheTop)
{
	engine.onMouseWheel(150, 150, -101);
	engine.Tick();
	EXPECT_EQ(panel->ViewportPosition.Y, -200);
	EXPECT_EQ(panel->GetScrollVelocity(), 0.0f);
	EXPECT_EQ(panel->GetScrollLimit(), 1);
	engine.onMouseWheel(150, 150, 150);
	engine.Tick();
	EXPECT_EQ(panel->ViewportPosition.Y, 0);
	EXPECT_EQ(panel->GetScrollPosition(), 0.0f);
	EXPECT_EQ(panel->GetScrollVelocity(), 0.0f);
	EXPECT_EQ(panel->GetScrollLimit(), -1);
}

TEST_F(ScrollPanelTest, AWheelOutsideThePanelDoesNotScrollIt)
{
	engine.onMouseWheel(50, 50, -5);
	Ticks(3);
	EXPECT_EQ(panel->ViewportPosition.Y, 0);
}

TEST_F(ScrollPanelTest, APanelWhoseContentFitsNeverScrollsNorShowsABar)
{
	panel->InnerSize = panel->Size;
	Move(150, 150);
	engine.onMouseWheel(150, 150, -3);
	Ticks(10);
	EXPECT_EQ(panel->ViewportPosition.Y, 0);
	EXPECT_EQ(panel->GetScrollBarWidth(), 6);
	engine.Draw();
	EXPECT_EQ(At(199, 100), 0u);
	EXPECT_EQ(At(195, 150), 0u);
}

TEST_F(ScrollPanelTest, ScrollLimitAtTheTopInBetweenAndAtTheEnd)
{
	EXPECT_EQ(panel->GetScrollLimit(), -1);
	panel->SetScrollPosition(50);
	EXPECT_EQ(panel->ViewportPosition.Y, -50);
	engine.Tick();
	EXPECT_EQ(panel->GetScrollLimit(), 0);
	panel->SetScrollPosition(500); // clamped by the next tick
	engine.Tick();
	EXPECT_EQ(panel->ViewportPosition.Y, -200);
	EXPECT_EQ(panel->GetScrollLimit(), 1);
	EXPECT_EQ(panel->GetMaxOffset(), Point(0, 200));
}

TEST_F(ScrollPanelTest, TheBarWidensWhileThePointerIsOverThePanelAndNarrowsAfter)
{
	Move(150, 150);
	Ticks(3);
	EXPECT_EQ(panel->GetScrollBarWidth(), 3);
	Ticks(10);
	EXPECT_EQ(panel->GetScrollBarWidth(), 6);
	Move(10, 10);
	Ticks(2);
	EXPECT_EQ(panel->GetScrollBarWidth(), 4);
	Ticks(10);
	EXPECT_EQ(panel->GetScrollBarWidth(), 0);
}

TEST_F(ScrollPanelTest, TrackAndThumbAreDrawnAtTheRightEdge)
{
	Move(150, 150);
	Ticks(6);
	panel->SetScrollPosition(100);
	engine.Tick();
	engine.Draw();
	// The thumb is a third of the height; at offset 100 of 200 its top is at (100 - 33.3) / 2.
	float thumb = 100.0f / 300.0f * 100.0f;
	int top = (int)((100.0f - thumb) * (100.0f / 200.0f));
	EXPECT_EQ(At(194, 100 + top), 0xFFFFFFu);
	EXPECT_EQ(At(199, 100 + top + (int)(thumb + 1) - 1), 0xFFFFFFu);
	EXPECT_EQ(At(193, 100 + top), 0u);
	unsigned track = (125u * 100) >> 8; // grey at alpha 100 over the black content
	EXPECT_EQ(At(196, 100), PixRGB(track, track, track));
	EXPECT_EQ(At(196, 199), PixRGB(track, track, track));
}

TEST_F(ScrollPanelTest, DraggingTheThumbScrollsAndLeavingLeftPutsItBack)
{
	Move(150, 150);
	Ticks(6); // the bar is 6 wide: panel x 94 to 99
	Move(197, 110);
	Press(197, 110);
	Move(197, 120); // 10 pixels of 100 are 30 pixels of 300
	EXPECT_EQ(panel->GetScrollPosition(), 30.0f);
	EXPECT_EQ(panel->ViewportPosition.Y, -30);
	Move(197, 140);
	EXPECT_EQ(panel->ViewportPosition.Y, -90);
	Move(100, 140); // panel x 0
	EXPECT_EQ(panel->ViewportPosition.Y, 0);
	Release(100, 140);
	Move(197, 160);
	EXPECT_EQ(panel->ViewportPosition.Y, 0);
}

TEST_F(ScrollPanelTest, HoldingTheButtonOnTheTrackWalksTowardTheClickATenthOfTheThumbPerTick)
{
	Move(150, 150);
	Ticks(6);
	Move(197, 190); // below the thumb, in the bar's column
	Press(197, 190);
	float thumb = 100.0f / 300.0f * 100.0f;
	engine.Tick();
	EXPECT_EQ(panel->ViewportPosition.Y, (int)(-thumb / 10.0f));
	int ticks = 1;
	while (panel->ViewportPosition.Y > -200 && ticks < 100)
	{
		int before = panel->ViewportPosition.Y;
		engine.Tick();
		ticks++;
		if (panel->ViewportPosition.Y == before)
			break;
	}
	// It stops once the thumb covers the click point at panel y 90.
	float top = (100.0f - thumb) * (panel->GetScrollPosition() / 200.0f);
	EXPECT_LT(top, 90.0f);
	EXPECT_GT(top + thumb, 90.0f);
	Release(197, 190);
	int stopped = panel->ViewportPosition.Y;
	Ticks(5);
	EXPECT_EQ(panel->ViewportPosition.Y, stopped);
}

}
