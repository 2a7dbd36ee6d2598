// Drop-downs: options and selection, the list window's placement and buttons, choosing an
// option, and closing the list without a choice.
#include "UiTestSupport.h"

#include "ui/DropDown.h"

using ui::DropDown;
using ui::Point;
using Option = std::pair<std::string, int>;

namespace
{

class RecordingDropDownAction : public ui::DropDownAction
{
public:
	std::vector<Option> *seen;
	explicit RecordingDropDownAction(std::vector<Option> *seen) : seen(seen) {}
	void OptionChanged(DropDown *, Option option) override { seen->push_back(option); }
};

class DropDownTest : public UiWindowTest
{
protected:
	// These are set in the constructor because it runs before SetUp, where the base class builds
	// the window from them.
	DropDownTest()
	{
		windowPosition = Point(100, 50);
		windowSize = Point(300, 200);
	}

	DropDown *dropDown = nullptr;
	std::vector<Option> seen;

	void SetUp() override
	{
		UiWindowTest::SetUp();
		dropDown = new DropDown(Point(20, 40), Point(80, 16));
		dropDown->AddOption(Option("Red", 1));
		dropDown->AddOption(Option("Green", 2));
		dropDown->AddOption(Option("Blue", 3));
		dropDown->SetActionCallback(new RecordingDropDownAction(&seen));
		window->AddComponent(dropDown);
	}
	// Opens the list; returns it.
	ui::Window *Open()
	{
		// The point lies in the drop-down, which covers 120, 90 to 199, 105 on the screen.
		Click(130, 95);
		engine.Tick();
		return engine.GetWindow();
	}
};

// The drop-down is at 120, 90 on the screen; the list starts 5 pixels left of it and 3 above, is
// 10 wider, and is 3 * 16 + 1 = 49 high. Later buttons drop the border side that meets the button
// above, so the lines between options are not doubled.
TEST_F(DropDownTest, ListOpensOverTheDropDownWithOneButtonPerOption)
{
	ui::Window *list = Open();
	ASSERT_NE(list, window);
	EXPECT_EQ(list->Position, Point(115, 87));
	EXPECT_EQ(list->Size, Point(90, 49));
	ASSERT_EQ(list->GetComponentCount(), 3u);
	for (unsigned i = 0; i < 3; i++)
	{
		ui::Button *button = static_cast<ui::Button *>(list->GetComponent(i));
		EXPECT_EQ(button->Position, Point(1, 1 + 16 * (int)i));
		EXPECT_EQ(button->Size, Point(88, 16));
		EXPECT_EQ(button->Appearance.Border, i == 0 ? ui::Border(1) : ui::Border(0, 1, 1, 1));
	}
	EXPECT_EQ(static_cast<ui::Button *>(list->GetComponent(2))->GetText(), "Blue");
	Key(27, 27); // the list deletes itself
	EXPECT_EQ(engine.GetWindow(), window);
}

TEST_F(DropDownTest, ChoosingAnOptionSelectsItClosesTheListAndTellsTheAction)
{
	Open();
	// This is row 22 of the list, inside the second button, which covers rows 17 to 32.
	Click(150, 87 + 1 + 16 + 5); // "Green"
	EXPECT_EQ(engine.GetWindow(), window);
	EXPECT_EQ(dropDown->GetOption(), Option("Green", 2));
	EXPECT_EQ(seen, std::vector<Option>({{"Green", 2}}));
	// Choosing the selected option again tells the action again.
	Open();
	Click(150, 87 + 1 + 16 + 5);
	EXPECT_EQ(seen, std::vector<Option>({{"Green", 2}, {"Green", 2}}));
}

TEST_F(DropDownTest, AClickOutsideOrEscapeClosesTheListAndKeepsTheSelection)
{
	dropDown->SetOption(3);
	Open();
	Click(5, 5);
	EXPECT_EQ(engine.GetWindow(), window);
	Open();
	Key(27, 27);
	EXPECT_EQ(engine.GetWindow(), window);
	EXPECT_EQ(dropDown->GetOption(), Option("Blue", 3));
	EXPECT_TRUE(seen.empty());
}

// An option is a duplicate only if text and value both match, so the "Red" with 4 is added.
// Selecting by text takes the first match; an unknown text or value keeps the selection, and none
// of these calls tells the action.
TEST_F(DropDownTest, OptionsAreUniqueAndSelectionFollowsTextsAndValues)
{
	dropDown->AddOption(Option("Red", 1));
	dropDown->AddOption(Option("Red", 4));
	EXPECT_EQ(dropDown->options.size(), 4u);
	EXPECT_EQ(dropDown->GetOption(), Option("", -1));
	dropDown->SetOption(std::string("Red"));
	EXPECT_EQ(dropDown->GetOption(), Option("Red", 1));
	dropDown->SetOption(4);
	EXPECT_EQ(dropDown->GetOption(), Option("Red", 4));
	dropDown->SetOption(99);
	dropDown->SetOption(std::string("Purple"));
	EXPECT_EQ(dropDown->GetOption(), Option("Red", 4));
	EXPECT_TRUE(seen.empty());

	// Removing by text takes out both reds and with them the selection, which falls back to the
	// empty text and -1.
	dropDown->RemoveOption("Red");
	EXPECT_EQ(dropDown->options.size(), 2u);
	EXPECT_EQ(dropDown->GetOption(), Option("", -1));
	dropDown->SetOptions({{"One", 1}});
	EXPECT_EQ(dropDown->options.size(), 1u);
}

// The background reaches one pixel beyond the 80 by 16 outline, so it is 82 by 18 from 119, 89.
// The hover look is compared with the same shapes drawn on a separate Graphics, over a slightly
// larger region, so that stray drawing around the drop-down shows up too.
TEST_F(DropDownTest, DrawsItsSelectionInTheHoverOrInactiveColours)
{
	dropDown->SetOption(1);
	dropDown->Appearance.BackgroundInactive = ui::Colour(1, 2, 3);
	dropDown->Appearance.BackgroundHover = ui::Colour(4, 5, 6);
	engine.Draw();
	EXPECT_EQ(At(119, 89), 0x010203u); // one pixel outside the outline
	EXPECT_EQ(At(120, 90), 0xC8C8C8u);
	Move(130, 95);
	engine.Draw();
	Graphics expected;
	expected.fillrect(119, 89, 82, 18, 4, 5, 6, 255);
	expected.drawrect(120, 90, 80, 16, 255, 255, 255, 255);
	expected.drawtext(120 + dropDown->textPosition.X, 90 + dropDown->textPosition.Y, "Red", 255, 255, 255, 255);
	ExpectSameRegion(*graphics, expected, 115, 85, 205, 110);
}

}
