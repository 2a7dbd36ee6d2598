// ui::Button: the push and toggle button used across the interface, with a text or an icon,
// an optional tool tip, a left-click action and a right-click alternate action, coloured by
// state from its appearance. Screens attach behaviour with an owned ui::ButtonAction.
#pragma once
#include "ui/Component.h"

#include <string>

namespace ui
{

class Button;

// Button callbacks; each is empty by default, so an action overrides only what it needs.
class ButtonAction
{
public:
	virtual void ActionCallback(Button *sender);
	virtual void AltActionCallback(Button *sender);
	virtual void MouseEnterCallback(Button *sender);
	virtual ~ButtonAction();
};

class Button : public Component
{
protected:
	std::string ButtonText;
	std::string toolTip;
	std::string buttonDisplayText; // the text as drawn, shortened with "..." when too wide
	bool isButtonDown;             // left button pressed on it, not yet released
	bool isAltButtonDown;          // right button pressed on it, not yet released
	bool isMouseInside;
	bool isTogglable;
	bool toggle;
	ButtonAction *actionCallback; // owned

public:
	Button(Point position = Point(0, 0), Point size = Point(0, 0), std::string buttonText = "",
		   std::string toolTip = "");
	~Button() override;

	virtual void DoAction();
	virtual void DoAltAction();

	void TextPosition(std::string text) override;
	void Draw(const Point &screenPos) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseUnclick(int x, int y, unsigned button) override;

	void SetText(std::string text);
	std::string GetText() const { return ButtonText; }
	std::string GetDisplayText() const { return buttonDisplayText; }
	void SetIcon(Icon icon);
	void SetToolTip(std::string text) { toolTip = text; }
	std::string GetToolTip() const { return toolTip; }

	// Also turns the toggle state off.
	void SetTogglable(bool togglable);
	bool GetTogglable() const { return isTogglable; }
	// Runs no action.
	void SetToggleState(bool state) { toggle = state; }
	bool GetToggleState() const { return toggle; }

	// The button owns the action; a new one deletes the previous one.
	void SetActionCallback(ButtonAction *action);
	ButtonAction *GetActionCallback() const { return actionCallback; }

	bool GetState() const { return isButtonDown; }
	bool IsMouseInside() const { return isMouseInside; }
};

}
