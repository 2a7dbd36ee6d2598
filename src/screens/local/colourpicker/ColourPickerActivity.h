// ColourPickerActivity: the small window in which the player chooses the decoration colour, with
// a hue and saturation field, a value bar, number boxes for red, green, blue and alpha and the
// colour in hexadecimal. The game screen opens it with the current colour; it shows itself,
// reports the colour through its callback only when Done is pressed, and deletes itself on close.
#pragma once

#include "ui/Colour.h"
#include "ui/WindowActivity.h"

namespace ui
{
class Label;
class Textbox;
}

// What the picker reports to whoever opened it; the picker owns and deletes it.
class ColourPickedCallback
{
public:
	virtual ~ColourPickedCallback() = default;
	virtual void ColourPicked(ui::Colour colour) = 0;
};

class ColourPickerActivity : public WindowActivity
{
	int currentHue = 0;        // 0 to 359
	int currentSaturation = 0; // 0 to 255
	int currentValue = 0;      // 0 to 255
	int currentAlpha = 0;      // 0 to 255
	bool mouseDown = false;      // a drag in the hue and saturation field is under way
	bool valueMouseDown = false; // a drag in the value bar is under way

	ui::Textbox *rValue, *gValue, *bValue, *aValue; // components of the window
	ui::Label *hexValue;                            // a component of the window
	ColourPickedCallback *callback;                 // owned; may be null

	class ColourChange;
	class OkayAction;

	// Hue and saturation from a pointer position relative to the field's top-left pixel.
	void setHueSaturation(int lx, int ly);
	// The boxes and the label from the current hue, saturation and value.
	void updateFromHSV();
	// The boxes' numbers after an edit: limited to 255 and taken as the new colour.
	void boxesChanged();
	void pick();

public:
	ColourPickerActivity(ui::Colour initial, ColourPickedCallback *callback);
	~ColourPickerActivity() override;

	void UpdateTextboxes(int r, int g, int b, int a);

	int GetHue() const { return currentHue; }
	int GetSaturation() const { return currentSaturation; }
	int GetValue() const { return currentValue; }
	int GetAlpha() const { return currentAlpha; }

	void OnMouseMove(int x, int y, int dx, int dy) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnTryExit(ExitMethod method) override;
	void OnDraw() override;
};
