// ToolButton: slot colours, the press and release rule and the drawing of a tool strip button.
#include "game/ToolButton.h"

#include "common/Singleton.h"
#include "game/Favorite.h"
#include "graphics/Graphics.h"

namespace
{
constexpr int LabelLength = 7; // the strip's buttons show at most this many characters

ui::Colour SlotColour(int state)
{
	switch (state)
	{
	case 0: return ui::Colour(255, 0, 0);
	case 1: return ui::Colour(0, 0, 255);
	case 2: return ui::Colour(0, 255, 0);
	case 3: return ui::Colour(0, 255, 255);
	default: return ui::Colour(0, 0, 0);
	}
}
}

ToolButton::ToolButton(ui::Point position, ui::Point size, std::string label, std::string identifier,
	std::string toolTip) :
	ui::Button(position, size, label, toolTip), toolIdentifier(identifier)
{
	Appearance.BorderInactive = ui::Colour(0, 0, 0);
	Appearance.BorderActive = ui::Colour(255, 0, 0);
	Appearance.BorderExtra = ui::Colour(255, 255, 0); // the favourite star
	TextPosition(ButtonText);
}

void ToolButton::SetSelectionState(int state)
{
	selectionState = state;
	Appearance.BorderInactive = SlotColour(state);
}

void ToolButton::TextPosition(std::string text)
{
	// Cut short without an ellipsis: the strip's buttons are too narrow for one.
	buttonDisplayText = text.substr(0, LabelLength);
	Component::TextPosition(buttonDisplayText);
}

void ToolButton::OnMouseClick(int, int, unsigned)
{
	isButtonDown = true;
}

void ToolButton::OnMouseUnclick(int, int, unsigned button)
{
	if (!isButtonDown)
		return;
	isButtonDown = false;
	// Left picks slot 0, right slot 1, middle slot 2.
	if (button == 1)
		SetSelectionState(0);
	else if (button == 2)
		SetSelectionState(2);
	else if (button == 3)
		SetSelectionState(1);
	DoAction();
}

void ToolButton::OnMouseUp(int, int, unsigned)
{
	isButtonDown = false;
}

void ToolButton::Draw(const ui::Point &screenPos)
{
	if (!textPositionValid)
	{
		TextPosition(ButtonText);
		textPositionValid = true;
	}
	Graphics *g = GetGraphics();
	int x = screenPos.X, y = screenPos.Y, w = Size.X, h = Size.Y;
	const ui::Colour &fill = Appearance.BackgroundInactive;
	if (VideoBuffer *icon = Appearance.GetTexture())
		g->draw_image(icon, x + 2, y + 2, 255);
	else
		g->fillrect(x + 2, y + 2, w - 4, h - 4, fill.Red, fill.Green, fill.Blue, fill.Alpha);

	const ui::Colour &border = isMouseInside && selectionState == -1 ? Appearance.BorderActive : Appearance.BorderInactive;
	g->drawrect(x, y, w, h, border.Red, border.Green, border.Blue, border.Alpha);

	if (Singleton<Favorite>::Ref().IsFavorite(toolIdentifier))
	{
		const ui::Colour &star = Appearance.BorderExtra;
		g->drawchar(x, y, 0xE8, star.Red, star.Green, star.Blue, star.Alpha);
	}

	// Dark text on light tools, white on dark ones.
	int text = 2 * fill.Red + 3 * fill.Green + fill.Blue > 543 ? 0 : 255;
	g->drawtext(x + textPosition.X, y + textPosition.Y, buttonDisplayText, text, text, text, 255);
}
