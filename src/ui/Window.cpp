// ui::Window: component ownership, focus and hover, and the routing of the engine's events to
// the components and the window's own handlers.
//
// Pointer and key loops run from the last component to the first, so the one drawn on top
// answers first; only the tick loop runs in list order. Each loop ends as soon as a handler
// sets stop (RemoveComponent, Halt, SelfDestruct), and stop and halt stay set until the next
// tick, so the rest of the frame's events skip the components as well.
#include "ui/Window.h"

#include "common/Singleton.h"

#include <unordered_set>
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Engine.h"

#include <algorithm>

namespace ui
{

namespace
{
bool Takes(const Component *component)
{
	return component->Enabled && component->Visible;
}

bool Inside(int x, int y, Point size)
{
	return x >= 0 && x < size.X && y >= 0 && y < size.Y;
}
}

// Every window that exists, so the host can tell the windows it took off the stack that no
// controller deleted. Only the frontend's thread makes and deletes windows.
std::unordered_set<Window *> &Window::LiveWindows()
{
	static std::unordered_set<Window *> windows;
	return windows;
}

bool Window::IsAlive(Window *window)
{
	return LiveWindows().count(window) != 0;
}

Window::Window(Point position, Point size)
	: Position(position), Size(size), UnculledDrawing(true), OkayButton(nullptr), CancelButton(nullptr),
	  focused(nullptr), hovered(nullptr), stop(false), destruct(false), halt(false)
{
	LiveWindows().insert(this);
}

Window::~Window()
{
	LiveWindows().erase(this);
	for (Component *component : components)
		delete component;
}

bool Window::Hits(const Component *component, int x, int y) const
{
	return Inside(x - component->Position.X, y - component->Position.Y, component->Size);
}

void Window::AddComponent(Component *component)
{
	if (component->GetParentWindow())
		return;
	component->SetParentWindow(this);
	components.push_back(component);
	// A component that appears under a resting pointer must learn of it now: no move may follow.
	Engine &engine = Singleton<Engine>::Ref();
	int left = Position.X + component->Position.X, top = Position.Y + component->Position.Y;
	if (engine.mousex > left && engine.mousex < left + component->Size.X && engine.mousey > top &&
		engine.mousey < top + component->Size.Y)
		component->OnMouseEnter(engine.mousex - left, engine.mousey - top);
}

void Window::RemoveComponent(Component *component)
{
	auto found = std::find(components.begin(), components.end(), component);
	if (found == components.end())
		return;
	stop = true;
	if (focused == component)
		focused = nullptr;
	if (hovered == component)
		hovered = nullptr;
	components.erase(found);
}

void Window::RemoveComponent(unsigned index)
{
	Component *component = components[index];
	RemoveComponent(component);
	delete component;
}

void Window::MakeActiveWindow()
{
	Engine &engine = Singleton<Engine>::Ref();
	if (engine.GetWindow() != this)
		engine.ShowWindow(this);
}

bool Window::CloseActiveWindow()
{
	Engine &engine = Singleton<Engine>::Ref();
	if (engine.GetWindow() != this)
		return false;
	engine.CloseWindow();
	return true;
}

void Window::SelfDestruct()
{
	stop = true;
	destruct = true;
	halt = true;
}

void Window::Halt()
{
	halt = true;
	stop = true;
}

void Window::finalise()
{
	delete this;
}

Graphics *Window::GetGraphics()
{
	return Singleton<Engine>::Ref().g;
}

bool Window::FinishEvent()
{
	if (!destruct)
		return false;
	delete this;
	return true;
}

void Window::ToolTip(Point, std::string) {}

void Window::OnTryExit(ExitMethod method)
{
	if (method == Escape && CancelButton)
		CancelButton->DoAction();
}

void Window::OnTryOkay(OkayMethod)
{
	if (OkayButton)
		OkayButton->DoAction();
}

void Window::DoInitialized()
{
	OnInitialized();
}

void Window::DoExit()
{
	OnExit();
}

void Window::DoFocus()
{
	OnFocus();
}

void Window::DoBlur()
{
	OnBlur();
}

void Window::DoTick(float dt)
{
	Engine &engine = Singleton<Engine>::Ref();
	for (int i = (int)components.size() - 1; i >= 0 && !stop; i--)
	{
		Component *component = components[i];
		// Hover asks for enabled only, so a hidden component can still show its tool tip.
		if (component->Enabled &&
			Inside(engine.mousex - Position.X - component->Position.X, engine.mousey - Position.Y - component->Position.Y,
				   component->Size))
		{
			component->OnMouseHover(engine.mousex - component->Position.X - Position.X,
									engine.mousey - component->Position.Y - Position.Y);
			break;
		}
	}
	for (size_t i = 0; i < components.size() && !stop; i++)
		components[i]->Tick(dt);
	stop = false;
	halt = false;
	OnTick(dt);
	FinishEvent();
}

void Window::DoDraw()
{
	OnDraw();
	Engine &engine = Singleton<Engine>::Ref();
	auto draw = [&](Component *component) {
		Point at = Position + component->Position;
		if (!UnculledDrawing && !(at.X + component->Size.X >= 0 && at.Y + component->Size.Y >= 0 &&
								  at.X < engine.GetWidth() && at.Y < engine.GetHeight()))
			return;
		component->Draw(at);
	};
	// The hovered and then the focused component are drawn last, over their neighbours.
	for (size_t i = 0; i < components.size(); i++)
	{
		Component *component = components[i];
		if (!component->Visible)
			continue;
		if ((component == focused || component == hovered) && !component->GetParent())
			continue;
		draw(component);
	}
	if (hovered && hovered->Visible && !hovered->GetParent())
		draw(hovered);
	if (focused && focused != hovered && focused->Visible && !focused->GetParent())
		draw(focused);
}

void Window::DoMouseMove(int x, int y, int dx, int dy)
{
	for (int i = (int)components.size() - 1; i >= 0 && !stop; i--)
	{
		if (i >= (int)components.size())
			continue;
		Component *component = components[i];
		if (!Takes(component))
			continue;
		int localX = x - Position.X - component->Position.X, localY = y - Position.Y - component->Position.Y;
		bool inside = Inside(localX, localY, component->Size);
		bool wasInside = Inside(localX - dx, localY - dy, component->Size);
		component->OnMouseMoved(localX, localY, dx, dy);
		if (inside && !stop)
		{
			component->OnMouseMovedInside(localX, localY, dx, dy);
			if (!wasInside)
				component->OnMouseEnter(localX, localY);
			if (component->Enabled)
				hovered = component;
		}
		else if (!inside && wasInside && !stop)
			component->OnMouseLeave(localX, localY);
	}
	if (!halt)
		OnMouseMove(x, y, dx, dy);
	FinishEvent();
}

void Window::DoMouseDown(int x, int y, unsigned button)
{
	int px = x - Position.X, py = y - Position.Y;
	bool hit = false;
	if (!components.empty() && !stop)
	{
		for (int i = (int)components.size() - 1; i >= 0; i--)
		{
			Component *component = components[i];
			if (Takes(component) && Hits(component, px, py))
			{
				focused = component;
				hit = true;
				component->OnMouseClick(px - component->Position.X, py - component->Position.Y, button);
				break;
			}
		}
	}
	if (!hit)
		focused = nullptr;
	for (int i = (int)components.size() - 1; i >= 0 && !stop; i--)
	{
		if (i >= (int)components.size())
			continue;
		if (Takes(components[i]))
			components[i]->OnMouseDown(px, py, button);
	}
	if (!halt)
		OnMouseDown(x, y, button);
	// The right and bottom edges count as inside.
	if (!hit && (x < Position.X || y < Position.Y || x > Position.X + Size.X || y > Position.Y + Size.Y))
		OnTryExit(MouseOutside);
	FinishEvent();
}

void Window::DoMouseUp(int x, int y, unsigned button)
{
	int px = x - Position.X, py = y - Position.Y;
	if (!stop)
	{
		for (int i = (int)components.size() - 1; i >= 0; i--)
		{
			Component *component = components[i];
			if (Takes(component) && Hits(component, px, py))
			{
				component->OnMouseUnclick(px - component->Position.X, py - component->Position.Y, button);
				break;
			}
		}
	}
	for (int i = (int)components.size() - 1; i >= 0 && !stop; i--)
	{
		if (i >= (int)components.size())
			continue;
		if (Takes(components[i]))
			components[i]->OnMouseUp(px, py, button);
	}
	if (!halt)
		OnMouseUp(x, y, button);
	FinishEvent();
}

void Window::DoMouseWheel(int x, int y, int delta)
{
	int px = x - Position.X, py = y - Position.Y;
	if (!stop)
	{
		// The topmost component under the pointer takes the wheel, or shields those below it.
		for (int i = (int)components.size() - 1; i >= 0; i--)
		{
			Component *component = components[i];
			if (!Hits(component, px, py))
				continue;
			if (Takes(component))
				component->OnMouseWheelInside(px - component->Position.X, py - component->Position.Y, delta);
			break;
		}
	}
	for (int i = (int)components.size() - 1; i >= 0 && !stop; i--)
	{
		if (i >= (int)components.size())
			continue;
		Component *component = components[i];
		if (Takes(component))
			component->OnMouseWheel(px - component->Position.X, py - component->Position.Y, delta);
	}
	if (!halt)
		OnMouseWheel(x, y, delta);
	FinishEvent();
}

void Window::DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (focused && Takes(focused))
		focused->OnKeyPress(key, character, shift, ctrl, alt);
	if (!halt)
		OnKeyPress(key, character, shift, ctrl, alt);
	// Enter and Escape reach the okay and cancel buttons even after a halt.
	if (key == 13 || key == 271)
		OnTryOkay(Enter);
	if (key == 27)
		OnTryExit(Escape);
	FinishEvent();
}

void Window::DoKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (focused && Takes(focused))
		focused->OnKeyRelease(key, character, shift, ctrl, alt);
	if (!halt)
		OnKeyRelease(key, character, shift, ctrl, alt);
	FinishEvent();
}

}
