// Context menus: placement near the frame's edges, item buttons, disabled items, closing by a
// click outside, and reuse of the same menu.
#include "UiTestSupport.h"

#include "ui/ContextMenu.h"

using ui::ContextMenu;
using ui::ContextMenuItem;
using ui::Point;

namespace
{

class ContextMenuTest : public UiWindowTest
{
protected:
	EventLog log;
	RecordingComponent *source = nullptr;
	ContextMenu *menu = nullptr;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		source = new RecordingComponent("source", &log, Point(0, 0), Point(10, 10));
		window->AddComponent(source);
		menu = new ContextMenu(source);
		menu->AddItem(ContextMenuItem(5, "Open", true));
		menu->AddItem(ContextMenuItem(6, "Rename", false));
		menu->AddItem(ContextMenuItem(7, "Delete", true));
	}
	void TearDown() override
	{
		// Some tests end with the menu still shown, and it must leave the engine's window stack
		// before it is deleted. Others have closed it already, so the call also has to work on a
		// menu no longer shown.
		menu->CloseActiveWindow();
		delete menu;
		UiWindowTest::TearDown();
	}
};

struct PlaceCase
{
	Point requested, placed;
};

class ContextMenuPlaceTest : public ContextMenuTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(ContextMenuPlaceTest, MenuStaysOnTheFrame)
{
	menu->Show(GetParam().requested);
	EXPECT_EQ(menu->Position, GetParam().placed);
	EXPECT_EQ(menu->Size, Point(100, 47));
	EXPECT_EQ(engine.GetWindow(), menu);
}

// The menu is 100 by 47 (16 * 3 - 1) on a frame of 629 by 424. An axis that would overflow moves
// back by the menu's whole length: 530 + 100 is past 629, so x becomes 430, while 529 just fits;
// 378 + 47 is past 424, so y becomes 331.
INSTANTIATE_TEST_SUITE_P(Edges, ContextMenuPlaceTest,
						 ::testing::Values(PlaceCase{{530, 10}, {430, 10}}, PlaceCase{{529, 10}, {529, 10}},
										   PlaceCase{{10, 400}, {10, 353}}, PlaceCase{{10, 377}, {10, 377}},
										   PlaceCase{{10, 378}, {10, 331}}, PlaceCase{{600, 420}, {500, 373}},
										   PlaceCase{{10, 20}, {10, 20}}));

TEST_F(ContextMenuTest, ANearlyTopPointerIsLiftedOnlyAsFarAsTheTop)
{
	ContextMenu tall(source);
	for (int i = 0; i < 30; i++)
		tall.AddItem(ContextMenuItem(i, "Item", true));
	tall.Show(Point(10, 5)); // 479 pixels high: lifted by at most 5
	// Lifting by the full height would put the top at 5 - 479 = -474, so the result is held at 0.
	EXPECT_EQ(tall.Position, Point(10, 0));
	// The menu lives on the stack here, so it has to leave the engine before its destructor runs.
	tall.CloseActiveWindow();
}

TEST_F(ContextMenuTest, ItemsAreButtonsFifteenPixelsApart)
{
	menu->Show(Point(50, 60));
	ASSERT_EQ(menu->GetComponentCount(), 3u);
	// Buttons are 16 high but 15 apart, so neighbours share a row: the second starts at row 16,
	// the first one's last, and its border is drawn over it.
	for (unsigned i = 0; i < 3; i++)
	{
		ui::Button *button = static_cast<ui::Button *>(menu->GetComponent(i));
		EXPECT_EQ(button->Position, Point(1, 1 + 15 * (int)i));
		EXPECT_EQ(button->Size, Point(98, 16));
	}
	EXPECT_EQ(static_cast<ui::Button *>(menu->GetComponent(1))->GetText(), "Rename");
	EXPECT_FALSE(menu->GetComponent(1)->Enabled);
	engine.Draw();
	EXPECT_EQ(At(50, 60), 0u);          // outline in the source's inactive background, black
	EXPECT_EQ(At(149, 106), 0u);
	EXPECT_EQ(At(50, 107), 0u);         // below the menu: nothing
	EXPECT_EQ(At(51, 76), 0x646464u);   // the disabled item draws its top line in its disabled border colour
}

// Screen y 66 is menu row 6, inside the first button (rows 1 to 16); y 96 is row 36, inside the
// third (rows 31 to 46). A choice closes the menu without deleting it, as the fixture owns it.
TEST_F(ContextMenuTest, ChoosingAnItemClosesTheMenuAndTellsTheSourceItsId)
{
	menu->Show(Point(50, 60));
	engine.Tick();
	Click(80, 66); // "Open"
	EXPECT_EQ(engine.GetWindow(), window);
	EXPECT_EQ(Starting(log, "source menu"), EventLog({"source menu 5"}));
	// The same menu shows again.
	menu->Show(Point(50, 60));
	engine.Tick();
	Click(80, 96); // "Delete"
	EXPECT_EQ(Starting(log, "source menu"), EventLog({"source menu 5", "source menu 7"}));
}

TEST_F(ContextMenuTest, ADisabledItemCannotBeChosen)
{
	menu->Show(Point(50, 60));
	engine.Tick();
	Click(80, 81); // "Rename"
	EXPECT_EQ(engine.GetWindow(), menu);
	EXPECT_TRUE(Starting(log, "source menu").empty());
}

// A press is enough, without a release. Column 0 of the menu lies left of the buttons, which start
// at column 1, and counts as outside.
TEST_F(ContextMenuTest, PressOutsideOrOnTheEdgeClosesTheMenuButEscapeDoesNot)
{
	menu->Show(Point(50, 60));
	Key(27, 27);
	EXPECT_EQ(engine.GetWindow(), menu);
	Press(50, 80); // on the left edge
	EXPECT_EQ(engine.GetWindow(), window);
	menu->Show(Point(50, 60));
	Press(300, 300);
	EXPECT_EQ(engine.GetWindow(), window);
	EXPECT_TRUE(Starting(log, "source menu").empty());
}

// Edits change the item list, not the buttons already built, so the count stays 3 until Show
// builds them anew; unknown ids are ignored. Two items then give 16 * 2 - 1 = 31 pixels.
TEST_F(ContextMenuTest, ItemChangesTakeEffectAtTheNextShow)
{
	menu->Show(Point(50, 60));
	menu->SetItem(5, "Opened");
	menu->RemoveItem(6);
	menu->RemoveItem(99);
	menu->SetItem(99, "Nothing");
	EXPECT_EQ(menu->GetComponentCount(), 3u);
	menu->CloseActiveWindow();
	menu->Show(Point(50, 60));
	ASSERT_EQ(menu->GetComponentCount(), 2u);
	EXPECT_EQ(static_cast<ui::Button *>(menu->GetComponent(0))->GetText(), "Opened");
	EXPECT_EQ(menu->Size, Point(100, 31));
}

}
