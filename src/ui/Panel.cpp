// ui::Panel: child ownership, off-screen drawing with the clipped copy to the frame, and the
// forwarding of pointer events in panel coordinates.
#include "ui/Panel.h"

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "ui/Engine.h"
#include "ui/Window.h"

#include <algorithm>
#include <cstring>

namespace ui
{

namespace
{
// Draws child components into an off-screen buffer and copies the visible part of the panel's
// rectangle to the frame. Each child is placed at its own position plus ViewportPosition, and
// drawing, hit tests and most pointer forwarding use that same sum, so scrolling moves what is
// seen and what is clicked together. Clicks and releases over a child go to that child in place of
// the panel's own hook, while the other pointer events also run the hook. The window pointer is
// handed down to the children again on every tick and click.
constexpr int BufferWidth = Graphics::FrameWidth;
constexpr int BufferHeight = Graphics::FrameHeight;

// The right and bottom edges are excluded: a width of 10 accepts x from 0 to 9.
bool Inside(int x, int y, Point size)
{
	return x >= 0 && x < size.X && y >= 0 && y < size.Y;
}
}

Panel::Panel(Point position, Point size)
	: Component(position, size), myVid(new pixel[BufferWidth * BufferHeight]()), InnerSize(size),
	  ViewportPosition(0, 0), mouseInside(false)
{
}

Panel::~Panel()
{
	for (Component *child : children)
		delete child;
	delete[] myVid;
}

void Panel::adoptChildren()
{
	for (Component *child : children)
		child->SetParentWindow(GetParentWindow());
}

Component *Panel::childAt(int x, int y)
{
	// Later children are drawn over earlier ones, so the search runs backwards to find the one on
	// top.
	for (int i = (int)children.size() - 1; i >= 0; i--)
	{
		Component *child = children[i];
		Point shown = child->Position + ViewportPosition;
		if (child->Enabled && Inside(x - shown.X, y - shown.Y, child->Size))
			return child;
	}
	return nullptr;
}

void Panel::AddChild(Component *child)
{
	child->SetParent(this);
	child->SetParentWindow(GetParentWindow());
}

void Panel::RemoveChild(Component *child)
{
	auto found = std::find(children.begin(), children.end(), child);
	if (found == children.end())
		return;
	children.erase(found);
	// Drops the window's focus on the removed child, so the window does not go on sending keys to
	// a component the caller may delete next.
	if (GetParentWindow() && GetParentWindow()->IsFocused(child))
		GetParentWindow()->FocusComponent(nullptr);
}

void Panel::RemoveChild(unsigned index, bool freeMem)
{
	// The index must be below GetChildCount, as nothing checks it. The pointer is read before the
	// removal because erasing shifts the list. Without freeMem the child is no longer owned by the
	// panel.
	Component *child = children[index];
	RemoveChild(child);
	if (freeMem)
		delete child;
}

void Panel::Tick(float dt)
{
	adoptChildren();
	XTick(dt);
	// The index and the fresh size check keep the loop valid if a child's tick adds to the list,
	// which could invalidate an iterator.
	for (size_t i = 0; i < children.size(); i++)
		children[i]->Tick(dt);
}

void Panel::Draw(const Point &screenPos)
{
	XDraw(screenPos);
	Graphics *g = GetGraphics();
	Engine &engine = Singleton<Engine>::Ref();
	pixel *frame = g->frame;
	// Children draw through the shared Graphics, so its target is swapped for the buffer and put
	// back after the loop. A nested panel saves this buffer as its own frame and copies into it,
	// which clips it to both panels.
	g->frame = myVid;
	std::memset(myVid, 0, sizeof(pixel) * BufferWidth * BufferHeight);
	for (Component *child : children)
	{
		if (!child->Visible)
			continue;
		Point shown = child->Position + ViewportPosition;
		// Skips children wholly outside the screen area. One at y 5 and 12 high under an offset of
		// -20 sits at -15 and ends at -3, so it is not drawn.
		if (shown.X + child->Size.X >= 0 && shown.Y + child->Size.Y >= 0 && shown.X < engine.GetWidth() &&
			shown.Y < engine.GetHeight())
			child->Draw(shown);
	}
	g->frame = frame;

	// The copy is clipped to the frame and to the buffer, so a panel partly off-screen writes
	// only what is visible.
	int firstColumn = std::max(0, -screenPos.X);
	// For a panel 200 wide at x = -30, firstColumn is 30 and endColumn at most 200, so the first
	// pixel copied lands in frame column 0.
	int endColumn = std::min({Size.X, BufferWidth, Graphics::FrameWidth - screenPos.X});
	int firstRow = std::max(0, -screenPos.Y);
	int endRow = std::min({Size.Y, BufferHeight, Graphics::FrameHeight - screenPos.Y});
	// A negative width would turn into a huge unsigned byte count in memcpy. Rows need no such
	// test, since their loop simply does not run.
	if (firstColumn >= endColumn)
		return;
	for (int row = firstRow; row < endRow; row++)
		std::memcpy(frame + (screenPos.Y + row) * Graphics::FrameWidth + screenPos.X + firstColumn,
					myVid + row * BufferWidth + firstColumn, sizeof(pixel) * (endColumn - firstColumn));
}

void Panel::OnMouseClick(int x, int y, unsigned button)
{
	adoptChildren();
	Window *window = GetParentWindow();
	if (Component *child = childAt(x, y))
	{
		// The focus is set before the click is passed on. If the child is itself a panel, its
		// handler can then move the focus to a component deeper inside, and that choice stands.
		if (window)
			window->FocusComponent(child);
		Point shown = child->Position + ViewportPosition;
		child->OnMouseClick(x - shown.X, y - shown.Y, button);
		return;
	}
	XOnMouseClick(x, y, button);
	if (window)
		window->FocusComponent(this);
}

void Panel::OnMouseUnclick(int x, int y, unsigned button)
{
	if (Component *child = childAt(x, y))
	{
		Point shown = child->Position + ViewportPosition;
		child->OnMouseUnclick(x - shown.X, y - shown.Y, button);
		return;
	}
	XOnMouseUnclick(x, y, button);
}

void Panel::OnMouseWheelInside(int x, int y, int delta)
{
	// The hook runs before the hit test, so if it scrolls the panel, the child is looked up at the
	// new offset.
	XOnMouseWheelInside(x, y, delta);
	if (Component *child = childAt(x, y))
	{
		Point shown = child->Position + ViewportPosition;
		child->OnMouseWheelInside(x - shown.X, y - shown.Y, delta);
	}
}

// Presses and releases anywhere reach every child, in window coordinates as the window gives them.
void Panel::OnMouseDown(int x, int y, unsigned button)
{
	XOnMouseDown(x, y, button);
	for (size_t i = 0; i < children.size(); i++)
		if (children[i]->Enabled)
			children[i]->OnMouseDown(x, y, button);
}

void Panel::OnMouseUp(int x, int y, unsigned button)
{
	XOnMouseUp(x, y, button);
	for (size_t i = 0; i < children.size(); i++)
		if (children[i]->Enabled)
			children[i]->OnMouseUp(x, y, button);
}

void Panel::OnMouseWheel(int x, int y, int delta)
{
	XOnMouseWheel(x, y, delta);
	for (size_t i = 0; i < children.size(); i++)
	{
		Component *child = children[i];
		if (!child->Enabled)
			continue;
		Point shown = child->Position + ViewportPosition;
		child->OnMouseWheel(x - shown.X, y - shown.Y, delta);
	}
}

void Panel::OnMouseMoved(int x, int y, int dx, int dy)
{
	XOnMouseMoved(x, y, dx, dy);
	for (size_t i = 0; i < children.size(); i++)
	{
		Component *child = children[i];
		if (!child->Enabled)
			continue;
		Point shown = child->Position + ViewportPosition;
		child->OnMouseMoved(x - shown.X, y - shown.Y, dx, dy);
	}
}

void Panel::OnMouseMovedInside(int x, int y, int dx, int dy)
{
	mouseInside = true;
	for (size_t i = 0; i < children.size(); i++)
	{
		Component *child = children[i];
		if (!child->Enabled)
			continue;
		Point shown = child->Position + ViewportPosition;
		int localX = x - shown.X, localY = y - shown.Y;
		bool inside = Inside(localX, localY, child->Size);
		// Subtracting the movement gives the previous pointer position. For a child 20 wide,
		// localX 15 with dx -10 means it was at 25, outside, so the child gets its move event and
		// then OnMouseEnter.
		bool wasInside = Inside(localX - dx, localY - dy, child->Size);
		if (inside)
		{
			child->OnMouseMovedInside(localX, localY, dx, dy);
			if (!wasInside)
				child->OnMouseEnter(localX, localY);
		}
		else if (wasInside)
			child->OnMouseLeave(localX, localY);
	}
	XOnMouseMovedInside(x, y, dx, dy);
}

void Panel::OnMouseEnter(int x, int y)
{
	mouseInside = true;
	XOnMouseEnter(x, y);
}

void Panel::OnMouseLeave(int x, int y)
{
	mouseInside = false;
	XOnMouseLeave(x, y);
}

void Panel::OnMouseHover(int x, int y)
{
	if (Component *child = childAt(x, y))
	{
		Point shown = child->Position + ViewportPosition;
		child->OnMouseHover(x - shown.X, y - shown.Y);
	}
	XOnMouseHover(x, y);
}

void Panel::OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	XOnKeyPress(key, character, shift, ctrl, alt);
}

void Panel::OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	XOnKeyRelease(key, character, shift, ctrl, alt);
}

// The default hooks do nothing, so a derived panel overrides just those it needs and the
// forwarding above stays in place.
void Panel::XTick(float) {}
void Panel::XDraw(const Point &) {}
void Panel::XOnMouseHover(int, int) {}
void Panel::XOnMouseMoved(int, int, int, int) {}
void Panel::XOnMouseMovedInside(int, int, int, int) {}
void Panel::XOnMouseEnter(int, int) {}
void Panel::XOnMouseLeave(int, int) {}
void Panel::XOnMouseDown(int, int, unsigned) {}
void Panel::XOnMouseUp(int, int, unsigned) {}
void Panel::XOnMouseClick(int, int, unsigned) {}
void Panel::XOnMouseUnclick(int, int, unsigned) {}
void Panel::XOnMouseWheel(int, int, int) {}
void Panel::XOnMouseWheelInside(int, int, int) {}
void Panel::XOnKeyPress(int, unsigned short, bool, bool, bool) {}
void Panel::XOnKeyRelease(int, unsigned short, bool, bool, bool) {}

}
