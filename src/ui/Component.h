// ui::Component: the base of every widget. It holds the widget's rectangle, enabled and
// visible state, look, parent window and optional parent panel, an optional context menu and
// the cached layout of its text and icon, and declares the event handlers that windows
// (Window.cpp) and panels (Panel.cpp) call, all empty here. Screens read and write the
// public fields directly.
#pragma once
#include "ui/Appearance.h"
#include "ui/Point.h"

#include <string>

class Graphics;

namespace ui
{

class Window;
class Panel;
class ContextMenu;

class Component
{
public:
	Window *parentWindow; // not owned
	Panel *parentPanel;   // not owned

	bool textPositionValid; // the layout below belongs to the current text
	Point textPosition;     // where the text starts, relative to the component
	Point textSize;         // the text as measured
	Point iconPosition;     // relative to the component

	ContextMenu *menu; // owned

	Point Position; // relative to the window, or to the panel's content
	Point Size;
	bool Enabled; // a disabled component gets no pointer or key events
	bool Visible; // an invisible one is neither drawn nor fed, but still ticks
	ui::Appearance Appearance;

	explicit Component(Window *parentWindow);
	Component(Point position, Point size);
	Component();
	virtual ~Component();
	Component(const Component &) = delete;
	Component &operator=(const Component &) = delete;

	void SetParentWindow(Window *window) { parentWindow = window; }
	Window *GetParentWindow() const { return parentWindow; }
	// Moves the component into a panel, or with null back out of its panel into its window.
	void SetParent(Panel *panel);
	Panel *GetParent() const { return parentPanel; }

	bool IsFocused() const;
	// Frame position: the window's, plus one panel level's position and viewport, plus our own.
	Point GetScreenPos();
	Graphics *GetGraphics();
	// The next draw lays the text out again.
	void Refresh() { textPositionValid = false; }

	// Lays out text and icon inside the component by the appearance's alignment and inset.
	virtual void TextPosition(std::string text);
	virtual void OnContextMenuAction(int item);
	virtual void Tick(float dt);
	// Draws at a frame position; the base draws nothing.
	virtual void Draw(const Point &screenPos);

	virtual void OnMouseHover(int x, int y);
	virtual void OnMouseMoved(int x, int y, int dx, int dy);
	virtual void OnMouseMovedInside(int x, int y, int dx, int dy);
	virtual void OnMouseEnter(int x, int y);
	virtual void OnMouseLeave(int x, int y);
	virtual void OnMouseDown(int x, int y, unsigned button);
	virtual void OnMouseUp(int x, int y, unsigned button);
	virtual void OnMouseClick(int x, int y, unsigned button);
	virtual void OnMouseUnclick(int x, int y, unsigned button);
	virtual void OnMouseWheel(int x, int y, int delta);
	virtual void OnMouseWheelInside(int x, int y, int delta);
	virtual void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
};

}
