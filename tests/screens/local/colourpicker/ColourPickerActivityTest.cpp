// The colour picker as the player meets it: the boxes and the hexadecimal label of the colour it
// opens with, the field, value bar and indicators it draws, clicks and drags in the field and the
// bar, typed numbers and Tab, and the colour it reports (only on Done). The game screen's picker
// sets the decoration colour and the active preset.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/SaveDirectory.h"
#include "common/Colour.h"
#include "game/GameController.h"
#include "game/GameModel.h"
#include "game/GameScreenFixture.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"
#include "screens/local/colourpicker/ColourPickerActivity.h"
#include "ui/Label.h"
#include "ui/Textbox.h"
#include "ui/UiTestSupport.h"

namespace
{

struct Reported
{
	std::optional<ui::Colour> colour;
	int calls = 0;
	bool deleted = false;
};

class RecordingCallback : public ColourPickedCallback
{
	Reported *out;

public:
	explicit RecordingCallback(Reported *out) : out(out) {}
	~RecordingCallback() override { out->deleted = true; }
	void ColourPicked(ui::Colour colour) override
	{
		out->colour = colour;
		out->calls++;
	}
};

// The centred window's top-left corner on the 629 x 424 screen.
constexpr int WX = (629 - 266) / 2, WY = (424 - 175) / 2;
// The field's and the value bar's top-left pixels.
constexpr int FX = WX + 5, FY = WY + 5, VY = WY + 137;
constexpr pixel XorOnDark = 0xC0C0C0;

pixel Rgb(int r, int g, int b)
{
	return (pixel)((r << 16) | (g << 8) | b);
}

int Blend(int c, int d, int a)
{
	return (c * a + d * (255 - a)) >> 8;
}

class ColourPickerTest : public UiTest
{
protected:
	Reported reported;
	ColourPickerActivity *picker = nullptr;

	void Open(ui::Colour colour)
	{
		picker = new ColourPickerActivity(colour, new RecordingCallback(&reported));
	}
	bool Open() const { return engine.GetWindow() == picker; }
	void TearDown() override
	{
		if (picker && engine.GetWindow() == picker)
		{
			engine.CloseWindow();
			delete picker;
		}
		UiTest::TearDown();
	}

	std::vector<std::string> Boxes()
	{
		std::vector<std::string> texts;
		for (unsigned i = 0; i < picker->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Textbox *>(picker->GetComponent(i)))
				texts.push_back(box->GetText());
		return texts;
	}
	ui::Textbox *Box(int index)
	{
		int seen = 0;
		for (unsigned i = 0; i < picker->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Textbox *>(picker->GetComponent(i)))
				if (seen++ == index)
					return box;
		return nullptr;
	}
	std::string Hex()
	{
		for (unsigned i = 0; i < picker->GetComponentCount(); i++)
		{
			ui::Component *c = picker->GetComponent(i);
			if (auto *label = dynamic_cast<ui::Label *>(c); label && !dynamic_cast<ui::Textbox *>(c))
				return label->GetText();
		}
		return "";
	}
	// Replaces a box's text as the player does: click into it, erase, type.
	void Retype(int index, const std::string &text)
	{
		ui::Textbox *box = Box(index);
		Click(WX + box->Position.X + box->Size.X - 2, WY + box->Position.Y + 8);
		for (int i = 0; i < 4; i++)
			Key(8);
		Type(text);
	}
	void Draw()
	{
		graphics->clearrect(-1, -1, 630, 425);
		picker->OnDraw();
	}
};

TEST_F(ColourPickerTest, OpensWithTheGivenColourInTheBoxesAndTheLabel)
{
	Open(ui::Colour(255, 0, 0, 255));
	ASSERT_TRUE(Open());
	EXPECT_EQ(picker->Position, ui::Point(WX, WY));
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"255", "0", "0", "255"}));
	EXPECT_EQ(Hex(), "0xFFFF0000");
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 255);
	EXPECT_EQ(picker->GetValue(), 255);

	picker->UpdateTextboxes(16, 0, 128, 192);
	EXPECT_EQ(Hex(), "0xC0100080");
}

TEST_F(ColourPickerTest, DrawsTheFrameFieldValueBarAndIndicators)
{
	Open(ui::Colour(255, 0, 0, 255));
	Draw();
	EXPECT_EQ(At(WX, WY), 0xFFFFFFu);
	EXPECT_EQ(At(WX + 265, WY + 174), 0xFFFFFFu);
	EXPECT_EQ(At(WX + 2, WY + 2), 0u); // the background, black at full alpha
	EXPECT_EQ(At(WX - 2, WY - 2), 0u);
	EXPECT_EQ(At(WX + 4, WY + 4), Rgb(180, 180, 180));
	EXPECT_EQ(At(WX + 261, WY + 133), Rgb(180, 180, 180));
	EXPECT_EQ(At(WX + 4, WY + 136), Rgb(180, 180, 180));

	// Saturation falls by two a row from 255 in the top row to 1 in the bottom one, at the
	// current value 255; the first hue that reaches a column paints it.
	EXPECT_EQ(At(FX, FY), Rgb(255, 0, 0)); // the open centre of the cross
	int r, g, b;
	HSV_to_RGB(359, 1, 255, &r, &g, &b);
	EXPECT_EQ(At(FX + 255, FY + 127), Rgb(r, g, b));
	HSV_to_RGB(359, 255, 255, &r, &g, &b);
	EXPECT_EQ(At(FX + 255, FY), Rgb(r, g, b));
	HSV_to_RGB(2, 255 - 40, 255, &r, &g, &b); // hue 1 falls on column 0, so hue 2 paints column 1
	EXPECT_EQ(At(FX + 1, FY + 20), Rgb(r, g, b));
	HSV_to_RGB(179, 127, 255, &r, &g, &b); // hue 179 is the first on column 127
	EXPECT_EQ(At(FX + 127, FY + 64), Rgb(r, g, b));
	EXPECT_EQ(At(FX + 256, FY + 64), Rgb(180, 180, 180)); // the frame right of the 256 columns

	// The value bar: hue 0 at full saturation from black to red, ten rows high.
	EXPECT_EQ(At(FX, VY), 0u);
	HSV_to_RGB(0, 255, 100, &r, &g, &b);
	EXPECT_EQ(At(FX + 100, VY + 9), Rgb(r, g, b));
	EXPECT_EQ(At(FX + 100, VY + 10), Rgb(180, 180, 180));
	HSV_to_RGB(0, 255, 253, &r, &g, &b);
	EXPECT_EQ(At(FX + 253, VY), Rgb(r, g, b));

	// The cross at the left end of the top row, its centre left open: light grey over the black
	// background, dark grey over the frames and the bright field.
	EXPECT_EQ(At(FX + 1, FY), 0x404040u);
	EXPECT_EQ(At(FX + 5, FY), 0x404040u);
	EXPECT_EQ(At(FX, FY + 5), 0x404040u);
	EXPECT_EQ(At(FX - 1, FY), 0x404040u); // the field's frame
	EXPECT_EQ(At(FX - 2, FY), XorOnDark);
	EXPECT_EQ(At(FX - 5, FY), 0x404040u); // the window's frame
	EXPECT_EQ(At(FX - 6, FY), 0u);
	EXPECT_EQ(At(FX, FY - 2), XorOnDark);
	EXPECT_EQ(At(FX, FY - 6), 0u);
	HSV_to_RGB(0, 255 - 12, 255, &r, &g, &b);
	EXPECT_EQ(At(FX, FY + 6), Rgb(r, g, b));
	// Value 255 puts the two-pixel mark on columns 254 and 255, over dark red.
	EXPECT_EQ(At(FX + 254, VY), XorOnDark);
	EXPECT_EQ(At(FX + 255, VY + 9), XorOnDark);
}

TEST_F(ColourPickerTest, BackgroundShowsTheChosenTransparency)
{
	Open(ui::Colour(0, 0, 255, 128));
	graphics->fillrect(0, 0, 629, 424, 255, 255, 255, 255);
	picker->OnDraw();
	int behind = Blend(0, 255, 128);
	EXPECT_EQ(At(WX + 2, WY + 150), Rgb(behind, behind, behind));
	EXPECT_EQ(At(WX - 2, WY - 2), Rgb(behind, behind, behind));
	EXPECT_EQ(At(WX - 3, WY - 3), 0xFFFFFFu);
	// The field's colours are blended at the chosen alpha.
	int r, g, b;
	HSV_to_RGB(240, 1, 255, &r, &g, &b); // hue 240 opens column 170
	EXPECT_EQ(At(FX + 170, FY + 127), Rgb(Blend(r, behind, 128), Blend(g, behind, 128), Blend(b, behind, 128)));
}

TEST_F(ColourPickerTest, ClicksInTheFieldAndTheBarSetTheColour)
{
	struct Case
	{
		int lx, ly;
		int hue, saturation, value; // -1: unchanged from the opening colour
	};
	const Case cases[] = {
		{0, 0, 0, 255, -1},
		{255, 128, 359, 0, -1}, // the row below the last one still counts and gives saturation 0
		{128, 64, 180, 127, -1},
		{200, 30, 281, 195, -1},
		{-1, 10, -1, -1, -1},  // left of the field
		{100, -1, -1, -1, -1}, // above the field's top
		{256, 50, -1, -1, -1}, // right of it
		{70, 132, -1, -1, 70}, // the value bar
		{255, 142, -1, -1, 255},
		{70, 131, -1, -1, -1}, // the gap between field and bar
		{70, 143, -1, -1, -1},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE("click at " + std::to_string(c.lx) + "," + std::to_string(c.ly));
		Open(ui::Colour(0, 128, 0, 255)); // hue 120, saturation 255, value 128
		Click(FX + c.lx, FY + c.ly);
		ASSERT_TRUE(Open());
		EXPECT_EQ(picker->GetHue(), c.hue < 0 ? 120 : c.hue);
		EXPECT_EQ(picker->GetSaturation(), c.saturation < 0 ? 255 : c.saturation);
		EXPECT_EQ(picker->GetValue(), c.value < 0 ? 128 : c.value);
		int r, g, b;
		HSV_to_RGB(picker->GetHue(), picker->GetSaturation(), picker->GetValue(), &r, &g, &b);
		if (c.hue < 0 && c.value < 0)
			r = 0, g = 128, b = 0; // no click on either: the boxes keep the opening colour
		EXPECT_EQ(Boxes(), (std::vector<std::string>{std::to_string(r), std::to_string(g), std::to_string(b), "255"}));
		engine.CloseWindow();
		delete picker;
		picker = nullptr;
	}
}

TEST_F(ColourPickerTest, DraggingTheValueBarStopsAtItsEnds)
{
	Open(ui::Colour(255, 0, 0, 255));
	Move(FX + 10, VY + 2);
	Press(FX + 10, VY + 2);
	EXPECT_EQ(picker->GetValue(), 10);
	EXPECT_EQ(Boxes()[0], "10");
	Move(FX + 400, VY + 50); // far right and below: the drag goes on outside the bar
	EXPECT_EQ(picker->GetValue(), 255);
	EXPECT_EQ(Boxes()[0], "255");
	Move(FX - 30, VY);
	EXPECT_EQ(picker->GetValue(), 0);
	Move(FX + 300, VY);
	Release(FX + 300, VY);
	EXPECT_EQ(picker->GetValue(), 255);
	Draw();
	EXPECT_EQ(At(FX + 254, VY + 3), XorOnDark);
	EXPECT_EQ(At(FX + 255, VY + 3), XorOnDark);
	// Moves after the release change nothing.
	Move(FX + 20, VY);
	EXPECT_EQ(picker->GetValue(), 255);
}

TEST_F(ColourPickerTest, DraggingTheFieldFollowsThePointerAndKeepsFullSaturationAboveIt)
{
	Open(ui::Colour(255, 255, 255, 255));
	Move(FX + 10, FY + 100);
	Press(FX + 10, FY + 100);
	EXPECT_EQ(picker->GetSaturation(), 55);
	Move(FX + 128, FY - 3);
	EXPECT_EQ(picker->GetHue(), 180);
	EXPECT_EQ(picker->GetSaturation(), 255);
	Move(FX + 500, FY + 200);
	EXPECT_EQ(picker->GetHue(), 359);
	EXPECT_EQ(picker->GetSaturation(), 0);
	int r, g, b;
	HSV_to_RGB(359, 0, 255, &r, &g, &b);
	EXPECT_EQ(Boxes()[0], std::to_string(r));
	// The release position sets hue and saturation, but the boxes keep the last move's colour.
	Release(FX, FY);
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 255);
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"255", "255", "255", "255"}));
	Draw();
	EXPECT_EQ(At(FX, FY), Rgb(255, 0, 0)); // the cross's open centre at hue 0, saturation 255
	EXPECT_EQ(At(FX + 1, FY), 0x404040u);
}

TEST_F(ColourPickerTest, TypedNumbersAreLimitedTo255AndSetTheColour)
{
	Open(ui::Colour(0, 0, 0, 255));
	Retype(0, "300");
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"255", "0", "0", "255"}));
	EXPECT_EQ(Hex(), "0xFFFF0000");
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 255);
	EXPECT_EQ(picker->GetValue(), 255);

	Retype(3, "64");
	EXPECT_EQ(picker->GetAlpha(), 64);
	EXPECT_EQ(Hex(), "0x40FF0000");
	// A number too long for any int is still just too large.
	Retype(1, "99999999999999");
	EXPECT_EQ(Boxes()[1], "255");
	// Erasing a box leaves 0 in it; leading zeros go.
	Retype(2, "");
	EXPECT_EQ(Boxes()[2], "0");
	Retype(2, "007");
	EXPECT_EQ(Boxes()[2], "7");
}

TEST_F(ColourPickerTest, TabMovesThroughTheFourBoxes)
{
	Open(ui::Colour(1, 2, 3, 4));
	Key('\t', '\t');
	EXPECT_EQ(picker->GetFocused(), nullptr); // no box has the focus: nothing
	ui::Textbox *red = Box(0);
	Click(WX + red->Position.X + 5, WY + red->Position.Y + 5);
	ASSERT_EQ(picker->GetFocused(), red);
	const int order[] = {1, 2, 3, 0, 1};
	for (int next : order)
	{
		Key('\t', '\t');
		EXPECT_EQ(picker->GetFocused(), Box(next));
	}
	// The box reached by Tab has its text selected: typing replaces it.
	Type("9");
	EXPECT_EQ(Boxes()[1], "9");
}

TEST_F(ColourPickerTest, DoneReportsTheBoxesColourWithTheLastAlpha)
{
	Open(ui::Colour(10, 20, 30, 40));
	Key(13, 13);
	EXPECT_FALSE(Open());
	EXPECT_EQ(reported.calls, 1);
	EXPECT_EQ(reported.colour, ui::Colour(10, 20, 30, 40));
	EXPECT_TRUE(reported.deleted); // the window is gone and its callback with it
	picker = nullptr;

	reported = Reported();
	Open(ui::Colour(10, 20, 30, 40));
	Retype(3, "200");
	Retype(1, "300");
	Click(WX + 221 + 20, WY + 152 + 8); // Done
	EXPECT_FALSE(Open());
	EXPECT_EQ(reported.colour, ui::Colour(10, 255, 30, 200));
	picker = nullptr;
}

TEST_F(ColourPickerTest, EscapeAndAClickOutsideCloseWithoutAColour)
{
	Open(ui::Colour(10, 20, 30, 40));
	Key(27);
	EXPECT_FALSE(Open());
	EXPECT_EQ(reported.calls, 0);
	EXPECT_TRUE(reported.deleted);

	reported = Reported();
	Open(ui::Colour(10, 20, 30, 40));
	Click(WX - 20, WY);
	EXPECT_FALSE(Open());
	EXPECT_EQ(reported.calls, 0);
	EXPECT_TRUE(reported.deleted);
	picker = nullptr;
}

TEST_F(ColourPickerTest, WithoutACallbackDoneOnlyCloses)
{
	picker = new ColourPickerActivity(ui::Colour(1, 2, 3, 4), nullptr);
	Key(13, 13);
	EXPECT_EQ(engine.GetWindow(), nullptr);
	picker = nullptr;
}

class GameColourPickerTest : public UiTest
{
protected:
	std::unique_ptr<GameController> controller;

	void SetUp() override
	{
		UiTest::SetUp();
		SetSaveDirSource({});
		InstallGameScreens();
		ForgetGamePreferences();
		controller = std::make_unique<GameController>();
		engine.ShowWindow(controller->GetView());
	}
	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != controller->GetView())
			engine.CloseWindow();
		controller.reset();
		GameController::SetScreensFactory({});
		UiTest::TearDown();
	}
};

TEST_F(GameColourPickerTest, ThePickedColourBecomesTheDecorationColourAndTheActivePreset)
{
	GameModel *model = controller->GetModel();
	model->SetColourSelectorColour(ui::Colour(0, 0, 255, 255));
	model->SetActiveColourPreset(3);
	controller->OpenColourPicker();
	auto *shown = dynamic_cast<ColourPickerActivity *>(engine.GetWindow());
	ASSERT_NE(shown, nullptr);
	EXPECT_EQ(shown->GetHue(), 240);
	EXPECT_EQ(shown->GetAlpha(), 255);
	Click(FX + 0, FY + 0); // hue 0, full saturation, at the colour's value 255
	Key(13, 13);
	EXPECT_EQ(engine.GetWindow(), controller->GetView());
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(255, 0, 0, 255));
	EXPECT_EQ(model->GetColourPresets()[3], ui::Colour(255, 0, 0, 255));

	// Escape leaves both as they were.
	controller->OpenColourPicker();
	Click(FX + 128, FY + 64);
	Key(27);
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(255, 0, 0, 255));
}

} // namespace
