// The colour picker's layout, its drags in the field and the value bar, its number boxes and
// its drawing.
#include "screens/local/colourpicker/ColourPickerActivity.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/Colour.h"
#include "common/Format.h"
#include "common/Numeric.h"
#include "graphics/Graphics.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Textbox.h"

namespace
{
// Holds one colour as hue, saturation, value and alpha and mirrors it in four number boxes and a
// hexadecimal label. Drags change the HSV fields and rewrite the boxes through updateFromHSV,
// while an edited box goes the other way through boxesChanged. Done takes red, green and blue from
// the boxes and alpha from its field, hands them to the callback and closes the window. Drawing
// reads the fields, not the boxes.
constexpr int FieldLeft = 5, FieldTop = 5;  // the field's top-left pixel in the window
constexpr int FieldRows = 128;              // two saturation steps a row
constexpr int ValueBarTop = 137, ValueBarHeight = 10;
constexpr int MaxHue = 359;

// A box's number, limited to 255. Text that is no number counts as 0; the boxes take digits
// only, so a number too long for an int is simply a large one.
int BoxNumber(ui::Textbox *box)
{
	std::string text = box->GetText();
	int number = 0;
	if (format::StringToNumber(text, number))
		return std::clamp(number, 0, 255);
	// all_of is true for an empty range, so without the empty test a cleared box that failed to
	// convert would count as 255.
	bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
	return digits ? 255 : 0;
}

int HueAt(int lx)
{
	// Column 0 gives hue 0, column 128 gives 180 (from 180.2) and column 255 gives 359. The clamp
	// serves drags that run past either side of the field.
	return std::clamp((int)(lx / 255.0f * MaxHue), 0, MaxHue);
}
}

// Each of the four boxes gets one of these, and an edit in any box makes the picker read all four
// again.
class ColourPickerActivity::ColourChange : public ui::TextboxAction
{
	ColourPickerActivity *a;

public:
	explicit ColourChange(ColourPickerActivity *a) : a(a) {}
	void TextChangedCallback(ui::Textbox *) override { a->boxesChanged(); }
};

class ColourPickerActivity::OkayAction : public ui::ButtonAction
{
	ColourPickerActivity *a;

public:
	explicit OkayAction(ColourPickerActivity *a) : a(a) {}
	void ActionCallback(ui::Button *) override { a->pick(); }
};

ColourPickerActivity::ColourPickerActivity(ui::Colour initial, ColourPickedCallback *callback) :
	WindowActivity(ui::Point(-1, -1), ui::Point(266, 175)), callback(callback)
{
	int row = Size.Y - 23;
	auto addBox = [&](int x) {
		auto *box = new ui::Textbox(ui::Point(x, row), ui::Point(30, 17), "255");
		box->SetInputType(ui::Textbox::Number);
		box->SetActionCallback(new ColourChange(this));
		AddComponent(box);
		return box;
	};
	rValue = addBox(5);
	gValue = addBox(40);
	bValue = addBox(75);
	aValue = addBox(110);

	hexValue = new ui::Label(ui::Point(150, row), ui::Point(53, 17), "0xFFFFFFFF");
	AddComponent(hexValue);

	auto *done = new ui::Button(ui::Point(Size.X - 45, row), ui::Point(40, 17), "Done");
	done->SetActionCallback(new OkayAction(this));
	AddComponent(done);
	OkayButton = done;

	RGB_to_HSV(initial.Red, initial.Green, initial.Blue, &currentHue, &currentSaturation, &currentValue);
	currentAlpha = initial.Alpha;
	// The boxes get the given numbers directly, not a colour converted back from HSV, which
	// integer rounding could shift a little.
	UpdateTextboxes(initial.Red, initial.Green, initial.Blue, initial.Alpha);
}

ColourPickerActivity::~ColourPickerActivity()
{
	delete callback;
}

void ColourPickerActivity::UpdateTextboxes(int r, int g, int b, int a)
{
	rValue->SetText(std::to_string(r));
	gValue->SetText(std::to_string(g));
	bValue->SetText(std::to_string(b));
	aValue->SetText(std::to_string(a));
	char hex[16];
	// Alpha comes first: alpha 255, red 255, green 128 and blue 0 give 0xFFFF8000. The masks hold
	// each part to two digits.
	std::snprintf(hex, sizeof hex, "0x%02X%02X%02X%02X", a & 255, r & 255, g & 255, b & 255);
	hexValue->SetText(hex);
}

void ColourPickerActivity::updateFromHSV()
{
	int r, g, b;
	HSV_to_RGB(currentHue, currentSaturation, currentValue, &r, &g, &b);
	UpdateTextboxes(r, g, b, currentAlpha);
}

void ColourPickerActivity::boxesChanged()
{
	int r = BoxNumber(rValue), g = BoxNumber(gValue), b = BoxNumber(bValue), a = BoxNumber(aValue);
	RGB_to_HSV(r, g, b, &currentHue, &currentSaturation, &currentValue);
	currentAlpha = a;
	// Writes the limited numbers back, so 300 typed into a box turns into 255. This relies on
	// SetText not running the box's action, or the call would come straight back here.
	UpdateTextboxes(r, g, b, a);
}

void ColourPickerActivity::pick()
{
	if (callback)
	{
		// Reads the boxes instead of converting from HSV, so the reported colour is the one on
		// display, even if a drag's release point has since moved the HSV fields.
		int r = BoxNumber(rValue) % 256, g = BoxNumber(gValue) % 256, b = BoxNumber(bValue) % 256;
		callback->ColourPicked(ui::Colour(r, g, b, currentAlpha));
	}
	Exit();
}

void ColourPickerActivity::setHueSaturation(int lx, int ly)
{
	// Each row down takes two steps off the saturation: ly 0 gives 255, ly 50 gives 155, and ly
	// 128 would give -1, which max turns into 0.
	currentHue = HueAt(lx);
	// Above the field the drag keeps full saturation.
	currentSaturation = ly < 0 ? 255 : std::max(0, 255 - 2 * ly);
}

void ColourPickerActivity::OnMouseDown(int x, int y, unsigned)
{
	int lx = x - (Position.X + FieldLeft), ly = y - (Position.Y + FieldTop);
	if (lx >= 0 && lx <= 255 && ly >= 0 && ly <= FieldRows)
	{
		mouseDown = true;
		currentHue = HueAt(lx);
		currentSaturation = std::max(0, 255 - 2 * ly);
	}
	else if (lx >= 0 && lx <= 255 && ly >= 132 && ly <= 142)
	{
		// Relative rows 132 to 142 are window rows 137 to 147. The bar has 256 columns, so the
		// column is the value itself.
		valueMouseDown = true;
		currentValue = lx;
	}
	if (mouseDown || valueMouseDown)
		updateFromHSV();
}

void ColourPickerActivity::OnMouseMove(int x, int y, int, int)
{
	// There is no bounds test here: a drag that leaves its area goes on, and the clamps keep the
	// fields in range.
	int lx = x - (Position.X + FieldLeft), ly = y - (Position.Y + FieldTop);
	if (mouseDown)
		setHueSaturation(lx, ly);
	if (valueMouseDown)
		currentValue = std::clamp(lx, 0, 255);
	if (mouseDown || valueMouseDown)
		updateFromHSV();
}

void ColourPickerActivity::OnMouseUp(int x, int y, unsigned)
{
	int lx = x - (Position.X + FieldLeft), ly = y - (Position.Y + FieldTop);
	// The boxes show the colour of the last move; the release point is taken in without them.
	if (mouseDown || valueMouseDown)
		updateFromHSV();
	if (mouseDown)
	{
		mouseDown = false;
		setHueSaturation(lx, ly);
	}
	if (valueMouseDown)
	{
		valueMouseDown = false;
		currentValue = std::clamp(lx, 0, 255);
	}
}

void ColourPickerActivity::OnKeyPress(int key, unsigned short, bool, bool, bool)
{
	// Tab goes round red, green, blue, alpha and back to red; with none of the boxes focused it
	// does nothing.
	if (key != '\t')
		return;
	if (IsFocused(rValue))
		gValue->TabFocus();
	else if (IsFocused(gValue))
		bValue->TabFocus();
	else if (IsFocused(bValue))
		aValue->TabFocus();
	else if (IsFocused(aValue))
		rValue->TabFocus();
}

void ColourPickerActivity::OnTryExit(ExitMethod)
{
	// This way out skips pick, so no colour is reported.
	Exit();
}

void ColourPickerActivity::OnDraw()
{
	Graphics *g = GetGraphics();
	int x = Position.X, y = Position.Y;
	// The background shows the chosen transparency.
	g->fillrect(x - 2, y - 2, Size.X + 3, Size.Y + 3, 0, 0, 0, currentAlpha);
	g->drawrect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
	g->drawrect(x + 4, y + 4, 258, 130, 180, 180, 180, 255);
	g->drawrect(x + 4, y + 136, 258, 12, 180, 180, 180, 255);

	// 360 hues squeezed into 256 columns: the first hue to reach a column paints it.
	int r, gr, b;
	for (int i = 0; i <= 254; i += 2)
	{
		// i = 0 is saturation 255 on the top row and i = 254 is saturation 1 on row 127.
		int row = y + FieldTop + i / 2;
		int previous = -1;
		for (int h = 0; h <= MaxHue; h++)
		{
			int column = clamp_flt(h, 0, MaxHue);
			// Painting a column twice would blend it twice and make it denser than its neighbours
			// whenever alpha is below 255.
			if (column == previous)
				continue;
			previous = column;
			HSV_to_RGB(h, 255 - i, currentValue, &r, &gr, &b);
			g->blendpixel(x + FieldLeft + column, row, r, gr, b, currentAlpha);
		}
	}
	for (int v = 0; v <= 255; v++)
	{
		HSV_to_RGB(currentHue, currentSaturation, v, &r, &gr, &b);
		for (int j = 0; j < ValueBarHeight; j++)
			g->blendpixel(x + FieldLeft + v, y + ValueBarTop + j, r, gr, b, currentAlpha);
	}

	// A cross with a one-pixel gap, so the chosen pixel itself stays visible.
	int cx = x + FieldLeft + clamp_flt(currentHue, 0, MaxHue);
	// The reverse of the drag's sum: saturation 255 lands on row 0, 155 on row 50 and 0 on row
	// 127.
	int cy = y + FieldTop + (255 - currentSaturation) / 2;
	g->xor_line(cx, cy - 5, cx, cy - 1);
	g->xor_line(cx, cy + 1, cx, cy + 5);
	g->xor_line(cx - 5, cy, cx - 1, cy);
	g->xor_line(cx + 1, cy, cx + 5, cy);

	// The marker is two pixels wide, so stopping at 254 keeps its right half on the bar's last
	// column, 255.
	int vx = x + FieldLeft + (int)restrict_flt(currentValue, 0, 254);
	int bottom = y + ValueBarTop + ValueBarHeight - 1;
	g->xor_line(vx, y + ValueBarTop, vx, bottom);
	g->xor_line(vx + 1, y + ValueBarTop, vx + 1, bottom);
}
