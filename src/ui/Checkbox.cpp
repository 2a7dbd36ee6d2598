// ui::Checkbox: the click that flips it and its fixed white drawing.
#include "ui/Checkbox.h"

#include "graphics/Graphics.h"
#include "ui/Window.h"

namespace ui
{

// Keeps an on/off state that a click flips and reports to the action. Drawing uses fixed offsets
// and white at two strengths instead of the appearance's colours and alignment. Changing the state
// from code runs no action.
Checkbox::Checkbox(Point position, Point size, std::string text, std::string toolTip)
	: Component(position, size), text(text), toolTip(toolTip), isMouseOver(false), actionCallback(nullptr),
	  checked(false)
{
}

Checkbox::~Checkbox()
{
	delete actionCallback;
}

void Checkbox::SetIcon(Icon icon)
{
	Appearance.icon = icon;
	// Set by hand because this class never runs the base text layout; 16 is just right of the box,
	// which ends at 14.
	iconPosition = Point(16, 3);
}

void Checkbox::SetActionCallback(CheckboxAction *action)
{
	// Without this check, passing the current action again would delete it and keep a dangling
	// pointer.
	if (action == actionCallback)
		return;
	delete actionCallback;
	actionCallback = action;
}

// Flips on the press, with any mouse button, and before the callback, which therefore sees the new
// value.
void Checkbox::OnMouseClick(int, int, unsigned)
{
	checked = !checked;
	if (actionCallback)
		actionCallback->ActionCallback(this);
}

void Checkbox::OnMouseUp(int, int, unsigned) {}

void Checkbox::OnMouseEnter(int, int)
{
	isMouseOver = true;
}

void Checkbox::OnMouseLeave(int, int)
{
	isMouseOver = false;
}

void Checkbox::OnMouseHover(int, int)
{
	if (!toolTip.empty() && GetParentWindow())
		GetParentWindow()->ToolTip(Position, toolTip);
}

void Checkbox::Draw(const Point &screenPos)
{
	Graphics *g = GetGraphics();
	int x = screenPos.X, y = screenPos.Y;
	if (checked)
		g->fillrect(x + 5, y + 5, 6, 6, 255, 255, 255, 255);
	int alpha = isMouseOver ? 255 : 200;
	if (isMouseOver)
	{
		g->drawrect(x + 2, y + 2, 12, 12, 255, 255, 255, 255);
		// Hovering fills the box faintly even when it is unchecked.
		g->fillrect(x + 5, y + 5, 6, 6, 255, 255, 255, 170);
	}
	else
		g->drawrect(x + 2, y + 2, 12, 12, 255, 255, 255, 200);
	if (Appearance.icon)
		g->draw_icon(x + iconPosition.X, y + iconPosition.Y, Appearance.icon, alpha);
	else
		g->drawtext(x + 18, y + 4, text, 255, 255, 255, alpha);
}

}
