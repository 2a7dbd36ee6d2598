// ui::Window: the base of every screen and dialog. A window has a rectangle on the frame,
// owns its components, tracks the focused and the hovered one, and turns the engine's events
// into calls on its components (topmost first) and then on its own On handlers, which derived
// screens override. A handler ends its own window with SelfDestruct: the window deletes itself
// when the event being handled is done.
#pragma once
#include "ui/Point.h"

#include <string>
#include <unordered_set>
#include <vector>

class Graphics;

namespace ui
{

class Button;
class Component;

class Window
{
public:
	// Why OnTryExit is asked.
	enum ExitMethod
	{
		MouseOutside = 0,
		Escape = 1,
	};
	// Why OnTryOkay is asked.
	enum OkayMethod
	{
		Enter = 0,
	};

	Point Position; // a coordinate of -1 is centred when the engine shows the window
	Point Size;
	bool UnculledDrawing; // draw every visible component, on the frame or not
	Button *OkayButton;   // pressed by Enter; owned through the component list
	Button *CancelButton; // pressed by Escape; owned through the component list

	Window(Point position, Point size);
	virtual ~Window();
	Window(const Window &) = delete;
	Window &operator=(const Window &) = delete;

	// Takes ownership unless the component already belongs to a window.
	void AddComponent(Component *component);
	unsigned GetComponentCount() const { return (unsigned)components.size(); }
	Component *GetComponent(unsigned index) { return components[index]; }
	// Takes the component out without deleting it; the current event goes no further.
	void RemoveComponent(Component *component);
	// Takes out and deletes the component at the index.
	void RemoveComponent(unsigned index);

	void FocusComponent(Component *component) { focused = component; }
	bool IsFocused(const Component *component) const { return component == focused; }
	Component *GetFocused() const { return focused; }
	Component *GetHovered() const { return hovered; }

	// Shows the window on top unless it already is the top window.
	void MakeActiveWindow();
	// Closes the window when it is the top window; false (and nothing done) otherwise.
	bool CloseActiveWindow();
	// The window deletes itself when the current event ends; nothing else of the event
	// reaches its components or its own handler.
	void SelfDestruct();
	// The rest of the current event reaches neither the other components nor our handler.
	void Halt();
	// Deletes the window at once.
	void finalise();
	Graphics *GetGraphics();

	// Asked by hovered buttons and check boxes for their tool tip.
	virtual void ToolTip(Point position, std::string text);

	// Whether the window still exists (it has not been deleted).
	static bool IsAlive(Window *window);

	// Whether the window's draw begins by clearing the whole surface itself, so that the engine
	// need not clear it first.
	virtual bool ClearsSurface() { return false; }

	virtual void DoInitialized();
	virtual void DoExit();
	virtual void DoTick(float dt);
	virtual void DoDraw();
	virtual void DoFocus();
	virtual void DoBlur();
	virtual void DoMouseMove(int x, int y, int dx, int dy);
	virtual void DoMouseDown(int x, int y, unsigned button);
	virtual void DoMouseUp(int x, int y, unsigned button);
	virtual void DoMouseWheel(int x, int y, int delta);
	virtual void DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual void DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);

	virtual void OnInitialized() {}
	virtual void OnExit() {}
	virtual void OnTick(float) {}
	virtual void OnDraw() {}
	virtual void OnFocus() {}
	virtual void OnBlur() {}
	// Escape presses the cancel button; a click outside does nothing by default.
	virtual void OnTryExit(ExitMethod method);
	// Enter presses the okay button.
	virtual void OnTryOkay(OkayMethod method);
	// The On handlers get the event in frame coordinates.
	virtual void OnMouseMove(int, int, int, int) {}
	virtual void OnMouseDown(int, int, unsigned) {}
	virtual void OnMouseUp(int, int, unsigned) {}
	virtual void OnMouseWheel(int, int, int) {}
	virtual void OnKeyPress(int, unsigned short, bool, bool, bool) {}
	virtual void OnKeyRelease(int, unsigned short, bool, bool, bool) {}

protected:
	std::vector<Component *> components; // owned; drawing order
	Component *focused;
	Component *hovered;
	bool stop;     // the component loops of the current event end early
	bool destruct; // delete the window when the current Do operation ends
	bool halt;     // skip the window's own handler for the current event

private:
	static std::unordered_set<Window *> &LiveWindows();
	friend class Component;
	// Ends a Do operation: deletes the window when SelfDestruct asked for it. Returns true
	// when the window is gone and must not be touched.
	bool FinishEvent();
	bool Hits(const Component *component, int x, int y) const;
};

}
