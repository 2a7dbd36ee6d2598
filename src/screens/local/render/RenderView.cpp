// The render options window: its layout, the check boxes' and buttons' actions, the preset keys,
// the tool tip fade and the drawing of the field under the panel.
#include "screens/local/render/RenderView.h"

#include <algorithm>

#include "graphics/Graphics.h"
#include "graphics/Icons.h"
#include "graphics/Renderer.h"
#include "screens/local/ToolTipFade.h"
#include "screens/local/render/RenderController.h"
#include "screens/local/render/RenderModel.h"
#include "simulation/SimulationConfig.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"

namespace
{

// Builds the boxes and buttons from constant tables and ties each to an action object that calls
// the controller. The model answers through the Notify methods, which recompute every box of a
// group from the renderer's current modes, so a box shows what the renderer holds rather than what
// was clicked. Presets take the same path from the buttons and the number keys. OnDraw renders the
// field with those modes, and OnTick moves the tool tip's presence, which OnDraw turns into an
// alpha.
struct ModeBox
{
	int x, y;
	const char *text;
	Icon icon;
	// Render and display values are bit masks, tested as a whole; a colour value is compared for
	// equality.
	unsigned mode;
	const char *toolTip;
};

// Several of these masks share bits: Glow 0xF388 and Blur 0xF384 differ only in 8 and 4, so a
// shared bit alone does not identify a box.
const ModeBox renderBoxes[] = {
	{1, 388, "Effects", IconEffect, 0xFF00F270, "Adds Special flare effects to some elements"},
	{1, 406, "Fire", IconFire, 0x3F380, "Fire effect for gasses"},
	{33, 388, "Glow", IconGlow, 0xF388, "Glow effect on some elements"},
	{33, 406, "Blur", IconBlur, 0xF384, "Blur effect for liquids"},
	{65, 388, "Blob", IconBlob, 0xF382, "Makes everything be drawn like a blob"},
	{65, 406, "Point", IconBasic, 0x400F381, "Basic rendering, without this, most things will be invisible"},
	{97, 388, "Spark", IconEffect, 0x4F380, "Glow effect on sparks"},
};

const ModeBox displayBoxes[] = {
	{135, 388, "Alt. Air", IconAltAir, 1, "Displays pressure as red and blue, and velocity as white"},
	{135, 406, "Pressure", IconPressure, 2, "Displays pressure, red is positive and blue is negative"},
	{167, 388, "Velocity", IconVelocity, 4,
	 "Displays velocity and positive pressure: up/down adds blue, right/left adds red, still pressure adds green"},
	{167, 406, "Air-heat", IconHeat, 8, "Displays the temperature of the air like heat display does"},
	{205, 406, "Warp", IconWarp, 16, "Gravity lensing, Newtonian Gravity bends light with this on"},
	{205, 388, "Effect", IconEffect, 64, "Enables moving solids, stickmen guns, and premium(tm) graphics"},
	{237, 388, "Persistent", IconPersistent, 32, "Element paths persist on the screen for a while"},
};

const ModeBox colourBoxes[] = {
	{275, 388, "Heat", IconHeat, 1, "Displays temperatures of the elements, dark blue is coldest, pink is hottest"},
	{275, 406, "Life", IconLife, 2, "Displays the life value of elements in greyscale gradients"},
	{307, 406, "H-Gradient", IconGradient, 4, "Changes colors of elements slightly to show heat diffusing through them"},
	{307, 388, "Basic", IconBasic, 8, "No special effects at all for anything, overrides all other options and deco"},
};

struct PresetButton
{
	int x, y;
	Icon icon;
	const char *toolTip;
	int preset;
};

// The last field, not the position in the table, picks the preset: the tenth button loads 0 and
// the eleventh 10.
const PresetButton presetButtons[] = {
	{575, 390, IconVelocity, "Velocity display mode preset", 1},
	{575, 408, IconPressure, "Pressure display mode preset", 2},
	{536, 390, IconPersistent, "Persistent display mode preset", 3},
	{536, 408, IconFire, "Fire display mode preset", 4},
	{497, 390, IconBlob, "Blob display mode preset", 5},
	{497, 408, IconHeat, "Heat display mode preset", 6},
	{458, 390, IconBlur, "Fancy display mode preset", 7},
	{458, 408, IconBasic, "Nothing display mode preset", 8},
	{419, 390, IconGradient, "Heat gradient display mode preset", 9},
	{419, 408, IconAltAir, "Alternative Velocity display mode preset", 0},
	{380, 390, IconLife, "Life display mode preset", 10},
};

// The preset that the shifted 1 key loads.
constexpr int ShiftOnePreset = 10;

} // namespace

// A mode box: checking it sets its mode, unchecking it unsets it; a colour box unchecked goes
// back to no colour mode.
class RenderView::ModeAction : public ui::CheckboxAction
{
public:
	enum Group
	{
		Render,
		Display,
		Colour,
	};

private:
	RenderView *v;
	unsigned mode;
	Group group;

public:
	ModeAction(RenderView *v, unsigned mode, Group group) : v(v), mode(mode), group(group) {}
	void ActionCallback(ui::Checkbox *sender) override
	{
		bool on = sender->checked;
		switch (group)
		{
		case Render: on ? v->c->SetRenderMode(mode) : v->c->UnsetRenderMode(mode); break;
		case Display: on ? v->c->SetDisplayMode(mode) : v->c->UnsetDisplayMode(mode); break;
		// A colour mode is replaced, not combined, so checking Life while Heat is on passes 2
		// alone, and the notification then clears Heat.
		case Colour: v->c->SetColourMode(on ? mode : 0); break;
		}
	}
};

class RenderView::RenderModeAction : public ModeAction
{
public:
	RenderModeAction(RenderView *v, unsigned mode) : ModeAction(v, mode, Render) {}
};

class RenderView::DisplayModeAction : public ModeAction
{
public:
	DisplayModeAction(RenderView *v, unsigned mode) : ModeAction(v, mode, Display) {}
};

class RenderView::ColourModeAction : public ModeAction
{
public:
	ColourModeAction(RenderView *v, unsigned mode) : ModeAction(v, mode, Colour) {}
};

class RenderView::RenderPresetAction : public ui::ButtonAction
{
	RenderView *v;
	int preset;

public:
	RenderPresetAction(RenderView *v, int preset) : v(v), preset(preset) {}
	void ActionCallback(ui::Button *) override { v->c->LoadRenderPreset(preset); }
};

// Both c and ren stay null until AttachController and the first renderer notification. The input
// handlers use c unchecked, so the controller must be attached before the window takes input.
RenderView::RenderView() :
	ui::Window(ui::Point(0, 0), ui::Point(FieldWidth, FieldHeight + 40)), c(nullptr), ren(nullptr),
	toolTipPresence(0), isToolTipFadingIn(false), line1(130), line2(200), line3(270), line4(340)
{
	for (const PresetButton &p : presetButtons)
	{
		ui::Button *button = new ui::Button(ui::Point(p.x, p.y), ui::Point(30, 13), "", p.toolTip);
		button->SetIcon(p.icon);
		button->SetActionCallback(new RenderPresetAction(this, p.preset));
		AddComponent(button);
	}
	// Takes the table by reference so that its array size survives for the range loop, and the
	// factory as a parameter because each group makes a different action type.
	auto addBoxes = [this](const auto &boxes, std::vector<ui::Checkbox *> &group, auto makeAction) {
		for (const ModeBox &b : boxes)
		{
			ui::Checkbox *box = new ui::Checkbox(ui::Point(b.x, b.y), ui::Point(30, 16), b.text, b.toolTip);
			box->SetIcon(b.icon);
			box->SetActionCallback(makeAction(b.mode));
			group.push_back(box);
			AddComponent(box);
		}
	};
	addBoxes(renderBoxes, renderModes, [this](unsigned mode) { return new RenderModeAction(this, mode); });
	addBoxes(displayBoxes, displayModes, [this](unsigned mode) { return new DisplayModeAction(this, mode); });
	addBoxes(colourBoxes, colourModes, [this](unsigned mode) { return new ColourModeAction(this, mode); });
}

// The boxes are built from the tables above, in their order, so a box's index names its mode.
void RenderView::NotifyRendererChanged(RenderModel *model)
{
	ren = model->GetRenderer();
}

void RenderView::NotifyRenderChanged(RenderModel *model)
{
	unsigned word = model->GetRenderMode();
	// Every bit of the mask must be present: with the word 0xF388 Glow is checked, while Fire,
	// 0x3F380, is not, as 0x30000 is missing. A plain non-zero test would check both.
	for (size_t i = 0; i < renderModes.size(); i++)
		renderModes[i]->checked = (renderBoxes[i].mode & word) == renderBoxes[i].mode;
}

void RenderView::NotifyDisplayChanged(RenderModel *model)
{
	unsigned word = model->GetDisplayMode();
	for (size_t i = 0; i < displayModes.size(); i++)
		displayModes[i]->checked = (displayBoxes[i].mode & word) == displayBoxes[i].mode;
}

void RenderView::NotifyColourChanged(RenderModel *model)
{
	unsigned mode = model->GetColourMode();
	// Equality lets at most one box be checked; mode 0 matches none of the table's values 1, 2, 4
	// and 8, so all are cleared.
	for (size_t i = 0; i < colourModes.size(); i++)
		colourModes[i]->checked = colourBoxes[i].mode == mode;
}

void RenderView::OnMouseDown(int x, int y, unsigned)
{
	// A click on the field or right of it closes the screen; the panel below the field does not.
	if (x > FieldWidth || y < FieldHeight)
		c->Exit();
}

void RenderView::OnTryExit(ExitMethod)
{
	c->Exit();
}

void RenderView::OnKeyPress(int key, unsigned short, bool shift, bool, bool)
{
	// The shift test comes first, since '1' would otherwise fall into the digit range and load
	// preset 1. Other digits ignore shift, and '7' - '0' gives preset 7.
	if (shift && key == '1')
		c->LoadRenderPreset(ShiftOnePreset);
	else if (key >= '0' && key <= '9')
		c->LoadRenderPreset(key - '0');
}

void RenderView::ToolTip(ui::Point, std::string text)
{
	// The flag lasts for one tick, as OnTick clears it, so the tip keeps its presence only while
	// this method keeps being called.
	toolTip = text;
	isToolTipFadingIn = true;
}

void RenderView::OnTick(float dt)
{
	// A dt below 1 truncates to 0, so the minimums keep the fade moving: dt 0.5 gives 2 up and 1
	// down.
	int up = std::max(2, int(2 * dt));
	int down = std::max(1, int(dt));
	if (isToolTipFadingIn)
	{
		isToolTipFadingIn = false;
		if (toolTipPresence <= 119)
		{
			// Both steps apply in one tick: from 0 with dt 1 the presence goes to 2 and then 1,
			// and at 119 it is capped at 120 and falls back to 119, where it holds.
			toolTipPresence = std::min(120, toolTipPresence + up);
			if (toolTipPresence >= 1)
				toolTipPresence = std::max(0, toolTipPresence - down);
		}
		else
			toolTipPresence -= down;
	}
	else if (toolTipPresence > 0)
		toolTipPresence = std::max(0, toolTipPresence - down);
}

void RenderView::OnDraw()
{
	Graphics *g = GetGraphics();
	g->clearrect(-1, -1, 630, 425);
	if (ren)
	{
		ren->clearScreen(1.0f);
		ren->RenderBegin();
		ren->RenderEnd();
	}
	g->draw_line(0, FieldHeight, FieldWidth - 1, FieldHeight, 200, 200, 200, 255);
	for (int line : {line1, line2, line3, line4})
		g->draw_line(line, FieldHeight, line, Size.Y, 200, 200, 200, 255);
	g->draw_line(FieldWidth, 0, FieldWidth, Size.Y, 255, 255, 255, 255);
	// Size.Y is FieldHeight + 40, so the text is placed 12 pixels above the panel's top line, over
	// the field already drawn.
	if (toolTipPresence > 0 && !toolTip.empty())
		g->drawtext(6, Size.Y - 52, toolTip, 255, 255, 255, ToolTipAlpha(toolTipPresence));
}
