// ui::Component: parenting, screen position and the base text layout shared by every widget.
#include "ui/Component.h"

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "ui/ContextMenu.h"
#include "ui/Engine.h"
#include "ui/Panel.h"
#include "ui/Window.h"

#include <algorithm>

namespace ui
{

// Gives widgets their place in a window or panel, their frame position and a shared layout for
// text and icon. A component is listed either by its window or by its panel, and SetParent moves
// it between the two. TextPosition stores offsets relative to the component, which a widget's Draw
// adds to the frame position it receives. The event handlers do nothing, so a widget overrides
// just those it needs.
Component::Component(Window *parentWindow)
	: parentWindow(parentWindow), parentPanel(nullptr), textPositionValid(false), menu(nullptr),
	  Position(0, 0), Size(0, 0), Enabled(true), Visible(true)
{
}

Component::Component(Point position, Point size)
	: parentWindow(nullptr), parentPanel(nullptr), textPositionValid(false), menu(nullptr),
	  Position(position), Size(size), Enabled(true), Visible(true)
{
}

Component::Component() : Component(nullptr)
{
}

// Only the menu is owned. The parents' lists are not touched here, so whoever deletes a component
// must take it out of them.
Component::~Component()
{
	delete menu;
}

void Component::SetParent(Panel *panel)
{
	if (panel)
	{
		// Leaving the window's list first keeps the component from being listed by both the window
		// and the panel.
		if (parentWindow)
			parentWindow->RemoveComponent(this);
		panel->children.push_back(this);
		parentPanel = panel;
		return;
	}
	if (!parentPanel)
		return;
	std::vector<Component *> &siblings = parentPanel->children;
	// Closes the gap and keeps the order of the remaining siblings.
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	// The component goes to the end of the window's list, not to an earlier place. Without a
	// window it just leaves the panel.
	if (parentWindow)
		parentWindow->components.push_back(this);
	parentPanel = nullptr;
}

bool Component::IsFocused() const
{
	return parentWindow && parentWindow->IsFocused(this);
}

// With the window at (100, 50), the panel at (10, 20), its viewport at (0, -30) and the component
// at (5, 40), the result is (115, 80). A missing window counts as (0, 0).
Point Component::GetScreenPos()
{
	Point position = parentWindow ? parentWindow->Position : Point(0, 0);
	if (parentPanel)
		position += parentPanel->Position + parentPanel->ViewportPosition;
	return position + Position;
}

Graphics *Component::GetGraphics()
{
	return Singleton<Engine>::Ref().g;
}

void Component::TextPosition(std::string text)
{
	// Starting from zero matters because the alignments are plain ints: a value outside the enum
	// matches no case and leaves that coordinate at 0.
	textPosition = Point(0, 0);
	int textWidth = 0, textHeight = 0;
	Graphics::textsize(text.c_str(), textWidth, textHeight);
	textSize = Point(textWidth, textHeight);
	// An icon takes a glyph's room left of the text.
	int effectiveWidth = Appearance.icon ? textWidth + 12 : textWidth - 1;

	const Border &inset = Appearance.Inset;
	switch (Appearance.VerticalAlign)
	{
	case ui::Appearance::AlignTop:
		textPosition.Y = inset.Top + 2;
		break;
	case ui::Appearance::AlignMiddle:
		textPosition.Y = inset.Top + (Size.Y + 3 - textHeight - inset.Top - inset.Bottom) / 2;
		break;
	case ui::Appearance::AlignBottom:
		textPosition.Y = Size.Y + 3 - textHeight - inset.Bottom;
		break;
	}
	switch (Appearance.HorizontalAlign)
	{
	case ui::Appearance::AlignLeft:
		textPosition.X = inset.Left;
		break;
	case ui::Appearance::AlignCentre:
		// With a width of 100, side insets of 4 and a text 41 wide, the effective width is 40 and
		// the text starts at 4 + 52 / 2 = 30. A text wider than the room can give a negative
		// start.
		textPosition.X = inset.Left + (Size.X - inset.Right - inset.Left - effectiveWidth) / 2;
		break;
	case ui::Appearance::AlignRight:
		textPosition.X = Size.X - inset.Right - effectiveWidth;
		break;
	}
	if (Appearance.icon)
	{
		// The icon takes the place computed for the text, and the text moves 15 to the right. In
		// the centred example an icon would stand at 23 and the text at 38.
		iconPosition = Point(textPosition.X, textPosition.Y - 1);
		textPosition.X += 15;
	}
}

void Component::OnContextMenuAction(int) {}
void Component::Tick(float) {}

void Component::Draw(const Point &)
{
	// Marks the layout as valid without computing it, so a widget that relies on the cached
	// positions must lay out its text before calling this.
	textPositionValid = true;
}

void Component::OnMouseHover(int, int) {}
void Component::OnMouseMoved(int, int, int, int) {}
void Component::OnMouseMovedInside(int, int, int, int) {}
void Component::OnMouseEnter(int, int) {}
void Component::OnMouseLeave(int, int) {}
void Component::OnMouseDown(int, int, unsigned) {}
void Component::OnMouseUp(int, int, unsigned) {}
void Component::OnMouseClick(int, int, unsigned) {}
void Component::OnMouseUnclick(int, int, unsigned) {}
void Component::OnMouseWheel(int, int, int) {}
void Component::OnMouseWheelInside(int, int, int) {}
void Component::OnKeyPress(int, unsigned short, bool, bool, bool) {}
void Component::OnKeyRelease(int, unsigned short, bool, bool, bool) {}

}
