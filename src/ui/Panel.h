// ui::Panel: a component that holds other components. It draws its children into a private
// frame-sized buffer shifted by a viewport offset and copies its own rectangle of that buffer
// to the frame, so children are clipped to the panel and can be scrolled. Pointer events reach
// the children in panel coordinates; the X operations are the hooks for a derived panel's own
// behaviour (ui::ScrollPanel). Children receive keys straight from the window once a click has
// focused them.
#pragma once
#include "graphics/Pixel.h"
#include "ui/Component.h"

#include <vector>

namespace ui
{

class Panel : public Component
{
	friend class Component;

protected:
	pixel *myVid; // frame-sized drawing target of the children; owned

	// Children added before the panel joined a window learn their window here.
	void adoptChildren();
	// The child under a panel point, topmost first, among the enabled ones; null for none.
	Component *childAt(int x, int y);

public:
	Point InnerSize;        // the scrollable content's size
	Point ViewportPosition; // added to every child position; scrolling down makes y negative
	std::vector<Component *> children; // owned, in drawing order
	bool mouseInside;

	Panel(Point position, Point size);
	~Panel() override;

	// Moves a component into the panel (out of its window's list, if it was in one).
	void AddChild(Component *child);
	unsigned GetChildCount() const { return (unsigned)children.size(); }
	Component *GetChild(unsigned index) { return children[index]; }
	// Takes a child out without deleting it.
	void RemoveChild(Component *child);
	void RemoveChild(unsigned index, bool freeMem);

	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseMovedInside(int x, int y, int dx, int dy) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;
	void OnMouseWheel(int x, int y, int delta) override;
	void OnMouseWheelInside(int x, int y, int delta) override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;

	// A derived panel's own handlers; each gets the panel's event arguments unchanged.
	virtual void XTick(float dt);
	virtual void XDraw(const Point &screenPos);
	virtual void XOnMouseHover(int x, int y);
	virtual void XOnMouseMoved(int x, int y, int dx, int dy);
	virtual void XOnMouseMovedInside(int x, int y, int dx, int dy);
	virtual void XOnMouseEnter(int x, int y);
	virtual void XOnMouseLeave(int x, int y);
	virtual void XOnMouseDown(int x, int y, unsigned button);
	virtual void XOnMouseUp(int x, int y, unsigned button);
	virtual void XOnMouseClick(int x, int y, unsigned button);
	virtual void XOnMouseUnclick(int x, int y, unsigned button);
	virtual void XOnMouseWheel(int x, int y, int delta);
	virtual void XOnMouseWheelInside(int x, int y, int delta);
	virtual void XOnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual void XOnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
};

}
