// ui::Button: layout with shortening, state colours, and the press and release rules.
#include "ui/Button.h"

#include "graphics/Graphics.h"
#include "ui/Window.h"

namespace ui
{

// Turns pointer events into button actions and draws the button by its state. A press sets a flag,
// a release on the button checks that flag, and only then does the matching action run. Text goes
// through TextPosition, which shortens it for display and leaves ButtonText whole, so the layout
// can be redone from the full text at any time. Drawing repeats the layout when textPositionValid
// has been cleared.
void ButtonAction::ActionCallback(Button *) {}
void ButtonAction::AltActionCallback(Button *) {}
void ButtonAction::MouseEnterCallback(Button *) {}
ButtonAction::~ButtonAction() {}

Button::Button(Point position, Point size, std::string buttonText, std::string toolTip)
	: Component(position, size), ButtonText(buttonText), toolTip(toolTip), isButtonDown(false),
	  isAltButtonDown(false), isMouseInside(false), isTogglable(false), toggle(false), actionCallback(nullptr)
{
	// Gives the button a display text before its first draw. That draw lays it out again, so
	// appearance changes made in between still count.
	TextPosition(ButtonText);
}

Button::~Button()
{
	delete actionCallback;
}

void Button::TextPosition(std::string text)
{
	buttonDisplayText = text;
	if (!buttonDisplayText.empty())
	{
		// A too-wide text keeps what fits in the room left by an icon and the ellipsis.
		int room = Appearance.icon ? Size.X - 22 : Size.X;
		// For a button 100 wide without an icon, a text of 120 is cut to what fits in 78 and gets
		// the dots; with an icon the limit is 78 and the cut is at 62.
		if (Graphics::textwidth(buttonDisplayText.c_str()) > room)
		{
			int fits = Graphics::textwidthx(buttonDisplayText.c_str(), Appearance.icon ? Size.X - 38 : Size.X - 22);
			buttonDisplayText = buttonDisplayText.substr(0, fits) + "...";
		}
	}
	// The base class measures the shortened text, so alignment follows what is drawn.
	Component::TextPosition(buttonDisplayText);
}

void Button::SetText(std::string text)
{
	ButtonText = text;
	TextPosition(ButtonText);
}

void Button::SetIcon(Icon icon)
{
	Appearance.icon = icon;
	// An icon narrows the room for text, so the full text is shortened afresh.
	TextPosition(ButtonText);
}

void Button::SetTogglable(bool togglable)
{
	toggle = false;
	isTogglable = togglable;
}

void Button::SetActionCallback(ButtonAction *action)
{
	// Handing over the action already held keeps it.
	if (action == actionCallback)
		return;
	delete actionCallback;
	actionCallback = action;
}

// Checks Enabled itself, so a direct call on a disabled button does nothing either.
void Button::DoAction()
{
	if (Enabled && actionCallback)
		actionCallback->ActionCallback(this);
}

void Button::DoAltAction()
{
	if (Enabled && actionCallback)
		actionCallback->AltActionCallback(this);
}

void Button::Draw(const Point &screenPos)
{
	if (!textPositionValid)
	{
		TextPosition(ButtonText);
		textPositionValid = true;
	}
	Graphics *g = GetGraphics();
	Colour background, text, border;
	// The first matching state wins: disabled, then pressed or toggled on, then hovered. A toggled
	// button therefore shows no hover colours.
	if (!Enabled)
	{
		background = Appearance.BackgroundDisabled;
		text = Appearance.TextDisabled;
		border = Appearance.BorderDisabled;
	}
	else if (isButtonDown || (isTogglable && toggle))
	{
		background = Appearance.BackgroundActive;
		text = Appearance.TextActive;
		border = Appearance.BorderActive;
	}
	else if (isMouseInside)
	{
		background = Appearance.BackgroundHover;
		text = Appearance.TextHover;
		border = Appearance.BorderHover;
	}
	else
	{
		background = Appearance.BackgroundInactive;
		text = Appearance.TextInactive;
		border = Appearance.BorderInactive;
	}

	int x = screenPos.X, y = screenPos.Y, w = Size.X, h = Size.Y;
	// The fill stops one pixel short of each edge, which leaves that ring to the border lines.
	g->fillrect(x + 1, y + 1, w - 2, h - 2, background.Red, background.Green, background.Blue, background.Alpha);
	const ui::Border &lines = Appearance.Border;
	// Equal widths of 1 are drawn as one rectangle. Otherwise each non-zero side gets a single
	// line, whatever its width.
	if (lines == ui::Border(1))
		g->drawrect(x, y, w, h, border.Red, border.Green, border.Blue, border.Alpha);
	else
	{
		if (lines.Top)
			g->draw_line(x, y, x + w - 1, y, border.Red, border.Green, border.Blue, border.Alpha);
		if (lines.Bottom)
			g->draw_line(x, y + h - 1, x + w - 1, y + h - 1, border.Red, border.Green, border.Blue, border.Alpha);
		if (lines.Left)
			g->draw_line(x, y, x, y + h - 1, border.Red, border.Green, border.Blue, border.Alpha);
		if (lines.Right)
			g->draw_line(x + w - 1, y, x + w - 1, y + h - 1, border.Red, border.Green, border.Blue, border.Alpha);
	}
	g->drawtext(x + textPosition.X, y + textPosition.Y, buttonDisplayText, text.Red, text.Green, text.Blue, text.Alpha);
	if (Appearance.icon)
	{
		// A light background takes the icon inverted so that it stays visible.
		bool inverted = 2 * background.Red + 3 * background.Green + background.Blue > 544;
		// With the default colours, active white sums to 1530 and inverts the icon, while hover
		// grey 20 sums to 120 and does not. For an even grey the change comes at 91.
		g->draw_icon(x + iconPosition.X, y + iconPosition.Y, Appearance.icon, Enabled ? 255 : 180, inverted);
	}
}

void Button::OnMouseHover(int, int)
{
	if (Enabled && !toolTip.empty() && GetParentWindow())
		GetParentWindow()->ToolTip(Position, toolTip);
}

void Button::OnMouseEnter(int, int)
{
	// Recorded even while disabled, so a button enabled under the pointer shows its hover colours
	// at once.
	isMouseInside = true;
	if (Enabled && actionCallback)
		actionCallback->MouseEnterCallback(this);
}

// Leaving forgets a left press, so dragging off and back on and releasing does nothing.
void Button::OnMouseLeave(int, int)
{
	isMouseInside = false;
	isButtonDown = false;
}

// Clears both presses whichever button was released. OnMouseUnclick needs the flag still set, so
// it has to be called before this for an action to run.
void Button::OnMouseUp(int, int, unsigned)
{
	isButtonDown = false;
	isAltButtonDown = false;
}

void Button::OnMouseClick(int, int, unsigned button)
{
	if (!Enabled)
		return;
	if (button == 1)
		isButtonDown = true;
	else if (button == 3)
		isAltButtonDown = true;
}

void Button::OnMouseUnclick(int, int, unsigned button)
{
	if (button == 1 && isButtonDown)
	{
		// The toggle flips before the action runs, so the callback reads the new state from
		// GetToggleState.
		if (isTogglable)
			toggle = !toggle;
		isButtonDown = false;
		// Kept as the last step, so no member is touched after the callback returns.
		DoAction();
	}
	else if (button == 3 && isAltButtonDown)
	{
		isAltButtonDown = false;
		DoAltAction();
	}
}

}
