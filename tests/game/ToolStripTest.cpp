// The game view's right-hand column, tool strip and colour presets as the player sees and uses
// them: where the buttons stand, how the strip slides under the pointer, the slot colours, the
// labels, favourites and the decoration section.
#include "GameViewFixture.h"

#include <string>
#include <vector>

#include "game/Favorite.h"
#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/QuickOption.h"
#include "game/Tool.h"
#include "game/ToolButton.h"
#include "graphics/VideoBuffer.h"

namespace
{
// Plays the player's part at the right-hand column and the tool strip: events go into the engine,
// and the tests read the result from the view's buttons, the controller's model or the drawn
// pixels. Choosing a section changes the model, and the view's strip follows, so buttons are
// looked up after that step and often again after a click. A rebuild holds back later events until
// the next tick, hence the frames between steps. Favourites live in a singleton shared by all
// tests and are emptied after each one.
constexpr int Liquids = 7;   // eighteen element tools without icons
constexpr int Life = 12;     // twenty-four element tools
constexpr int Walls = 0;
constexpr int KeyShift = 304, KeyCtrl = 306, KeyAlt = 308;

class ToolStripTest : public GameViewFixture
{
protected:
	GameModel *model() { return controller->GetModel(); }

	// The favourites outlive the fixture. One left behind would change the favourites section and
	// its tooltip for the next test.
	void TearDown() override
	{
		for (const std::string &identifier : Singleton<Favorite>::Ref().GetFavoritesList())
			Singleton<Favorite>::Ref().RemoveFavorite(identifier);
		GameViewFixture::TearDown();
	}

	// Matches by identifier and searches the current strip each time, because a click may have
	// rebuilt it and left an earlier button pointer stale. Returns null when the tool is not in
	// the active section.
	ToolButton *ButtonOf(Tool *tool)
	{
		for (ToolButton *button : view->GetToolButtons())
			if (button->GetIdentifier() == tool->GetIdentifier())
				return button;
		return nullptr;
	}

	// A press and release of one mouse button in the middle of a strip button.
	void ClickOn(ui::Component *button, unsigned mouseButton)
	{
		// A rebuild of the strip holds back the frame's later events until the next tick.
		Frame();
		// A 30 x 18 button at (573, 385) is clicked at (588, 394). The point is worked out before
		// the pointer moves, so this suits strips that stay put; one that slides with the pointer
		// could carry the button away.
		int x = button->Position.X + button->Size.X / 2, y = button->Position.Y + button->Size.Y / 2;
		engine.onMouseMove(x, y);
		engine.onMouseClick(x, y, mouseButton);
		engine.onMouseUnclick(x, y, mouseButton);
	}

	// Each key event carries the state of all three modifiers as it will be in the end. Hold(true,
	// true, false) sends shift and then ctrl, both reporting shift and ctrl as down. The keys stay
	// held until Release, across any clicks in between.
	void Hold(bool shift, bool ctrl, bool alt)
	{
		if (shift)
			engine.onKeyPress(KeyShift, 0, true, ctrl, alt);
		if (ctrl)
			engine.onKeyPress(KeyCtrl, 0, shift, true, alt);
		if (alt)
			engine.onKeyPress(KeyAlt, 0, shift, ctrl, true);
	}

	// Releases all three keys whether or not they were held, so a test can call it without knowing
	// what Hold pressed.
	void Release()
	{
		engine.onKeyRelease(KeyShift, 0, false, false, false);
		engine.onKeyRelease(KeyCtrl, 0, false, false, false);
		engine.onKeyRelease(KeyAlt, 0, false, false, false);
	}
};

TEST_F(ToolStripTest, TheColumnStacksTheSectionsUpFromTheBottomUnderTheQuickOptions)
{
	std::vector<Menu *> menus = model()->GetMenuList();
	const std::vector<ui::Button *> &sections = view->GetMenuButtons();
	ASSERT_EQ(sections.size(), 16u);
	// The buttons run opposite to the menus: k = 0 is menu 15 at y 376, and k = 15 is menu 0 at y
	// 136.
	for (size_t k = 0; k < sections.size(); k++)
	{
		// The last section sits lowest, at 376; each earlier one 16 pixels higher.
		Menu *menu = menus[15 - k];
		EXPECT_EQ(sections[k]->Position, ui::Point(613, 376 - 16 * (int)k));
		EXPECT_EQ(sections[k]->Size, ui::Point(15, 15));
		EXPECT_EQ(sections[k]->GetText(), std::string(1, menu->GetIcon()));
		EXPECT_TRUE(sections[k]->GetTogglable());
		EXPECT_EQ(sections[k]->Appearance.Inset, ui::Border(0, 2, 3, 2));
		// Button 1 is menu 14, the favourites. Its tooltip carries an extra hint as long as there
		// are no favourites, so it is checked by itself after the loop.
		if (k != 1)
		{
			EXPECT_EQ(sections[k]->GetToolTip(), menu->GetDescription());
		}
	}
	EXPECT_EQ(sections[1]->GetToolTip(), menus[14]->GetDescription() + " (Use ctrl+shift+click to favorite an element)");

	std::vector<QuickOption *> options = model()->GetQuickOptions();
	const std::vector<ui::Button *> &optionButtons = view->GetQuickOptionButtons();
	ASSERT_EQ(optionButtons.size(), options.size());
	for (size_t i = 0; i < options.size(); i++)
	{
		// Quick options run downwards from the top in the same 16 pixel steps: y 1, 17, 33 and so
		// on.
		EXPECT_EQ(optionButtons[i]->Position, ui::Point(613, 1 + 16 * (int)i));
		EXPECT_EQ(optionButtons[i]->GetText(), options[i]->GetIcon());
		EXPECT_EQ(optionButtons[i]->GetToolTip(), options[i]->GetDescription());
		EXPECT_TRUE(optionButtons[i]->GetTogglable());
	}

	ui::Button *search = view->GetElementSearchButton();
	// The search button continues the column's spacing, 16 pixels below the last section at 376.
	EXPECT_EQ(search->Position, ui::Point(613, 392));
	EXPECT_EQ(search->Size, ui::Point(15, 15));
	EXPECT_EQ(search->GetText(), "\xE5");
	EXPECT_EQ(search->GetToolTip(), "Search for elements");
}

TEST_F(ToolStripTest, OnlyTheActiveSectionsButtonIsToggledOn)
{
	controller->SetActiveMenu(Liquids);
	const std::vector<ui::Button *> &sections = view->GetMenuButtons();
	// Button k belongs to section 15 - k, so for section 7 the one toggled button is k = 8.
	for (size_t k = 0; k < sections.size(); k++)
		EXPECT_EQ(sections[k]->GetToggleState(), (int)(15 - k) == Liquids) << "section " << 15 - k;
}

TEST_F(ToolStripTest, EighteenToolsFitAndStayPutWhereverThePointerIs)
{
	controller->SetActiveMenu(Liquids);
	const std::vector<ToolButton *> &strip = view->GetToolButtons();
	ASSERT_EQ(strip.size(), 18u);
	// The left edge, the middle and the right edge of the field. Eighteen tools need 18 x 31 = 558
	// pixels, less than the 595 available, so the pointer has nothing to slide.
	for (int pointer : {0, 300, 612})
	{
		engine.onMouseMove(pointer, 200);
		for (size_t i = 0; i < strip.size(); i++)
		{
			// The first tool stands at the right and later ones follow to the left. The eighteenth
			// is at 573 - 31 x 17 = 46, still on the screen.
			EXPECT_EQ(strip[i]->Position, ui::Point(573 - 31 * (int)i, 385));
			EXPECT_EQ(strip[i]->Size, ui::Point(30, 18));
			EXPECT_TRUE(strip[i]->Visible);
		}
		EXPECT_EQ(view->GetScrollBar()->Position, ui::Point(1, 405));
		EXPECT_EQ(view->GetScrollBar()->Size, ui::Point(611, 2));
	}
}

TEST_F(ToolStripTest, ThirtyToolsSlideWithThePointer)
{
	Menu *life = model()->GetMenuList()[Life];
	// Six more make 30 tools, which need 30 x 31 = 930 pixels and overflow the strip.
	for (int i = 0; i < 6; i++)
		life->AddTool(new Tool(0, "EXTRA" + std::to_string(i), "", 10, 10, 10, "TEST_EXTRA_" + std::to_string(i)));
	controller->SetActiveMenu(Life);
	const std::vector<ToolButton *> &strip = view->GetToolButtons();
	ASSERT_EQ(strip.size(), 30u);

	// With the pointer at the left edge the strip is pushed fully to the right, which brings its
	// last tools into view: button 29 stands at 908 - 899 = 9.
	engine.onMouseMove(0, 200);
	EXPECT_EQ(strip[0]->Position.X, 908);
	for (size_t i = 0; i < strip.size(); i++)
	{
		EXPECT_EQ(strip[i]->Position.X, 908 - 31 * (int)i);
		// Button 11 stands at 567 and fits. Button 10 would stand at 598, too far right, so it is
		// hidden, as are those before it.
		EXPECT_EQ(strip[i]->Visible, i >= 11) << "button " << i;
	}
	// The bar shows the visible share: (int)(595 / 930 x 595) = 380 pixels, from the left.
	EXPECT_EQ(view->GetScrollBar()->Position.X, 0);
	EXPECT_EQ(view->GetScrollBar()->Size.X, 380);

	engine.onMouseMove(612, 200);
	EXPECT_EQ(strip[0]->Position.X, 571);
	EXPECT_EQ(strip[29]->Position.X, 571 - 31 * 29);
	// The 380 pixel bar now ends at 232 + 380 = 612, the right edge of the field.
	EXPECT_EQ(view->GetScrollBar()->Position.X, 232);
}

TEST_F(ToolStripTest, BordersShowTheSlotsAndFillsTheToolColours)
{
	controller->SetActiveMenu(Liquids);
	std::vector<Tool *> tools = model()->GetToolList();
	controller->SetActiveTool(0, tools[0]);
	controller->SetActiveTool(1, tools[1]);
	controller->SetActiveTool(2, tools[2]);
	controller->SetActiveTool(3, tools[3]);
	// The pointer rests in the field, so no button is drawn as hovered when the frame is rendered.
	engine.onMouseMove(300, 200);
	Frame();
	// Border colours by slot: 0 red, 1 blue, 2 green, 3 cyan. The last entry is for the fifth
	// tool, which is in no slot, reports -1 and keeps a black border.
	const unsigned expected[] = {0xFF0000, 0x0000FF, 0x00FF00, 0x00FFFF, 0x000000};
	for (int i = 0; i < 5; i++)
	{
		ToolButton *button = ButtonOf(tools[i]);
		ASSERT_NE(button, nullptr);
		EXPECT_EQ(button->GetSelectionState(), i == 4 ? -1 : i);
		int x = button->Position.X, y = button->Position.Y;
		// The middle of each side. In a 30 x 18 button the last column is x + 29 and the last row
		// y + 17.
		for (ui::Point edge : {ui::Point(x, y + 9), ui::Point(x + 29, y + 9), ui::Point(x + 15, y), ui::Point(x + 15, y + 17)})
			EXPECT_EQ(Pixel(edge.X, edge.Y), expected[i]) << "tool " << i << " at " << edge.X << "," << edge.Y;
		// Two pixels in from the edge lies the tool's own colour.
		unsigned colour = (unsigned)tools[i]->colRed << 16 | tools[i]->colGreen << 8 | tools[i]->colBlue;
		// This pixel and the next checked are opposite corners of the 26 x 14 fill, which runs
		// from offset 2 to 27 across and from 2 to 15 down.
		EXPECT_EQ(Pixel(x + 2, y + 2), colour);
		EXPECT_EQ(Pixel(x + 27, y + 15), colour);
		// The gap between the border and the fill stays black.
		EXPECT_EQ(Pixel(x + 1, y + 1), 0u);
	}
}

TEST_F(ToolStripTest, LightToolsGetBlackLabelsAndDarkOnesWhite)
{
	// The label's colour depends on the weighted sum 2r + 3g + b: from 544 up it is black, below
	// that white. The second and third cases sit on either side of that limit.
	struct Case
	{
		int r, g, b;
		unsigned label;
	} cases[] = {
		{255, 255, 40, 0x000000},  // 2r + 3g + b = 1315
		{200, 48, 0, 0x000000},    // 544: just light enough
		{100, 100, 43, 0xFFFFFF},  // 543: white
		{20, 20, 200, 0xFFFFFF},
	};
	Menu *life = model()->GetMenuList()[Life];
	for (int i = 0; i < 4; i++)
		life->AddTool(new Tool(0, "LABEL", "", cases[i].r, cases[i].g, cases[i].b, "TEST_LABEL_" + std::to_string(i)));
	controller->SetActiveMenu(Life);
	// The four extra tools bring the section to 28, more than fit. The pointer at the left edge
	// slides the last ones into view, and those are the ones under test.
	engine.onMouseMove(0, 200);
	Frame();
	for (int i = 0; i < 4; i++)
	{
		const std::vector<ToolButton *> &strip = view->GetToolButtons();
		// The added tools are the last four of the strip, in the order they were added.
		ToolButton *button = strip[strip.size() - 4 + i];
		ASSERT_TRUE(button->Visible);
		EXPECT_EQ(button->GetDisplayText(), "LABEL");
		// Counts pixels in the pure label colour and in its opposite, since the XOR turns black
		// into white and back. Blended glyph edges count as neither, and nor do the fills, as none
		// of the four is pure black or white.
		int labelPixels = 0, others = 0;
		for (int y = button->Position.Y + 2; y < button->Position.Y + 16; y++)
			for (int x = button->Position.X + 2; x < button->Position.X + 28; x++)
			{
				unsigned p = Pixel(x, y);
				if (p == cases[i].label)
					labelPixels++;
				else if (p == (0xFFFFFF ^ cases[i].label))
					others++;
			}
		EXPECT_GT(labelPixels, 10) << "case " << i;
		EXPECT_EQ(others, 0) << "case " << i;
	}
}

TEST_F(ToolStripTest, LabelsKeepTheirFirstSevenCharactersWithoutAnEllipsis)
{
	// A button can be built and asked for its text without a window. Its default active border is
	// red, the colour of slot 0.
	ToolButton button(ui::Point(0, 0), ui::Point(30, 18), "ABCDEFGHIJ", "X", "");
	EXPECT_EQ(button.GetDisplayText(), "ABCDEFG");
	EXPECT_EQ(button.Appearance.BorderInactive, ui::Colour(0, 0, 0));
	EXPECT_EQ(button.Appearance.BorderActive, ui::Colour(255, 0, 0));
}

TEST_F(ToolStripTest, EachMouseButtonSelectsIntoItsOwnSlot)
{
	controller->SetActiveMenu(Liquids);
	std::vector<Tool *> tools = model()->GetToolList();
	struct Case
	{
		int tool;
		unsigned mouseButton;
		bool ctrlAlt;
		int slot;
	} cases[] = {
		{1, 3, false, 1}, // right: blue
		{2, 2, false, 2}, // middle: green
		{3, 1, true, 3},  // ctrl+alt+left on an element: the replace slot
		{4, 1, false, 0},
	};
	for (const Case &c : cases)
	{
		if (c.ctrlAlt)
			Hold(false, true, true);
		// The button is looked up again for the click and for the check, while the tool pointers
		// stay good because the section does not change within the loop.
		ClickOn(ButtonOf(tools[c.tool]), c.mouseButton);
		Release();
		EXPECT_EQ(model()->GetActiveTool(c.slot), tools[c.tool]) << "tool " << c.tool;
		EXPECT_EQ(ButtonOf(tools[c.tool])->GetSelectionState(), c.slot);
	}

	// On a wall, ctrl+alt+click is a plain selection.
	controller->SetActiveMenu(Walls);
	Tool *wall = model()->GetToolList()[2];
	Hold(false, true, true);
	ClickOn(ButtonOf(wall), 1);
	Release();
	EXPECT_EQ(model()->GetActiveTool(0), wall);
	// The replace slot must stay as it was: a wall goes to slot 0 even with both modifiers held.
	EXPECT_NE(model()->GetActiveTool(3), wall);
}

TEST_F(ToolStripTest, CtrlShiftClicksManageFavouritesWithoutSelecting)
{
	controller->SetActiveMenu(Liquids);
	Tool *tool = model()->GetToolList()[5];
	// Kept to show that the favourite click leaves the left slot alone.
	Tool *before = model()->GetActiveTool(0);
	Hold(true, true, false);
	ClickOn(ButtonOf(tool), 1);
	EXPECT_TRUE(Singleton<Favorite>::Ref().IsFavorite(tool->GetIdentifier()));
	EXPECT_EQ(model()->GetActiveTool(0), before);
	// The click rebuilt the column and the strip under the pointer; the next tick frees them.
	Frame();
	// With one favourite present the hint has gone and the plain description remains.
	EXPECT_EQ(view->GetMenuButtons()[1]->GetToolTip(), model()->GetMenuList()[14]->GetDescription());

	// The favourite wears a yellow star at its top-left corner.
	ToolButton *button = ButtonOf(tool);
	int yellow = 0;
	// Counts pure yellow in the 9 x 10 corner where the star sits. A handful is enough, so the
	// check does not depend on the star's exact shape.
	for (int y = button->Position.Y; y < button->Position.Y + 10; y++)
		for (int x = button->Position.X; x < button->Position.X + 9; x++)
			yellow += Pixel(x, y) == 0xFFFF00;
	EXPECT_GT(yellow, 3);

	// Ctrl and shift are still held from above. A right click now removes the favourite, and slot
	// 1 must not take the tool.
	ClickOn(ButtonOf(tool), 3);
	EXPECT_FALSE(Singleton<Favorite>::Ref().IsFavorite(tool->GetIdentifier()));
	EXPECT_NE(model()->GetActiveTool(1), tool);

	// A middle click with the same keys opens section 14, the favourites, instead of filling slot
	// 2.
	ClickOn(ButtonOf(tool), 2);
	EXPECT_EQ(model()->GetActiveMenu(), 14);
	Release();
	Frame();
}

TEST_F(ToolStripTest, HoveringASectionOpensItUnlessAStrokeIsUnderWay)
{
	// Each step is a frame of its own, as the frontend runs them.
	Frame();
	// Gives the middle of a section's button, looked up on each call because the column can be
	// rebuilt. Section 7 is button 8 at y 248, so the result is 255.
	auto sectionY = [this](int menu) { return view->GetMenuButtons()[15 - menu]->Position.Y + 7; };
	engine.onMouseMove(620, sectionY(Liquids));
	EXPECT_EQ(model()->GetActiveMenu(), Liquids);
	Frame();

	// While drawing, passing over a section changes nothing.
	engine.onMouseMove(300, 200);
	// The press in the field starts a stroke that lasts until the release further down, so the
	// moves between them count as drawing.
	engine.onMouseClick(300, 200, 1);
	Frame();
	engine.onMouseMove(620, sectionY(Walls));
	engine.onMouseMove(621, sectionY(Walls));
	EXPECT_EQ(model()->GetActiveMenu(), Liquids);
	engine.onMouseUnclick(621, sectionY(Walls), 1);
	Frame();

	// The decoration section opens only on a click.
	engine.onMouseMove(620, sectionY(15));
	engine.onMouseMove(621, sectionY(15));
	EXPECT_EQ(model()->GetActiveMenu(), Liquids);
	Frame();
	engine.onMouseClick(621, sectionY(15), 1);
	engine.onMouseUnclick(621, sectionY(15), 1);
	EXPECT_EQ(model()->GetActiveMenu(), 15);
	Frame();
}

TEST_F(ToolStripTest, TheDecorationSectionShowsPresetsAndThePickerInTheChosenColour)
{
	ui::Button *picker = view->GetColourPickerButton();
	// The picker exists from the start but belongs to no window until the decoration section
	// opens. Having a parent is what puts it on the screen.
	EXPECT_EQ(picker->GetParentWindow(), nullptr);
	EXPECT_FALSE(view->ColourPickerShown());
	EXPECT_EQ(picker->Position, ui::Point(298, 385));
	EXPECT_EQ(picker->Size, ui::Point(16, 16));
	EXPECT_EQ(picker->GetToolTip(), "Pick Colour");

	controller->SetActiveMenu(15);
	EXPECT_TRUE(view->ColourPickerShown());
	const std::vector<ToolButton *> &presets = view->GetColourPresetButtons();
	std::vector<ui::Colour> colours = model()->GetColourPresets();
	ASSERT_EQ(presets.size(), colours.size());
	ASSERT_FALSE(presets.empty());
	for (size_t i = 0; i < presets.size(); i++)
	{
		EXPECT_EQ(presets[i]->GetParentWindow(), view);
		// Presets run from left to right starting at x 5, the opposite way to the tools, with the
		// same 31 pixel step.
		EXPECT_EQ(presets[i]->Position, ui::Point(5 + 31 * (int)i, 385));
		EXPECT_EQ(presets[i]->Appearance.BackgroundInactive, colours[i]);
		EXPECT_EQ(presets[i]->GetToolTip(), "Decoration Presets.");
		// Opening the section clears the active preset.
		EXPECT_EQ(presets[i]->GetSelectionState(), -1);
	}

	// A preset click makes it the active one and takes its colour.
	ClickOn(presets[1], 1);
	EXPECT_EQ(presets[1]->GetSelectionState(), 0);
	EXPECT_EQ(presets[0]->GetSelectionState(), -1);
	EXPECT_EQ(model()->GetColourSelectorColour(), colours[1]);

	// One colour change has to reach the picker's normal and hover backgrounds and also the icon
	// of the set tool on the strip.
	controller->SetColour(ui::Colour(200, 100, 50, 255));
	EXPECT_EQ(picker->Appearance.BackgroundInactive, ui::Colour(200, 100, 50, 255));
	EXPECT_EQ(picker->Appearance.BackgroundHover, ui::Colour(200, 100, 50, 255));
	Tool *set = model()->GetToolFromIdentifier("DEFAULT_DECOR_SET");
	VideoBuffer *icon = ButtonOf(set)->Appearance.GetTexture();
	ASSERT_NE(icon, nullptr);
	// Stored scaled by its alpha: (c x 255) >> 8.
	EXPECT_EQ(icon->pixels[0] & 0xFFFFFF, (199u << 16) | (99u << 8) | 49u);

	controller->SetActiveMenu(Liquids);
	// Leaving the section takes the picker and the presets out of the window again, so they can
	// neither be seen nor clicked elsewhere.
	EXPECT_EQ(picker->GetParentWindow(), nullptr);
	for (ToolButton *preset : presets)
		EXPECT_EQ(preset->GetParentWindow(), nullptr);
}

TEST_F(ToolStripTest, AQuickOptionButtonFollowsItsOption)
{
	ui::Button *button = view->GetQuickOptionButtons()[0];
	QuickOption *option = model()->GetQuickOptions()[0];
	bool was = option->GetToggle();
	ClickOn(button, 1);
	EXPECT_NE(option->GetToggle(), was);
	EXPECT_EQ(button->GetToggleState(), option->GetToggle());
	// A second click puts the option back to the value it had before the test.
	ClickOn(button, 1);
	EXPECT_EQ(option->GetToggle(), was);
	EXPECT_EQ(button->GetToggleState(), was);
}
}
