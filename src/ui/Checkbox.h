// ui::Checkbox: a small on/off box with a text or an icon. Screens read and set `checked`
// directly; a click by the user flips it and tells the owned ui::CheckboxAction.
#pragma once
#include "ui/Component.h"

#include <string>

namespace ui
{

class Checkbox;

class CheckboxAction
{
public:
	virtual void ActionCallback(Checkbox *sender) = 0;
	virtual ~CheckboxAction() {}
};

class Checkbox : public Component
{
	std::string text;
	std::string toolTip;
	bool isMouseOver;
	CheckboxAction *actionCallback; // owned

public:
	bool checked;

	Checkbox(Point position, Point size, std::string text, std::string toolTip = "");
	~Checkbox() override;

	void SetText(std::string newText) { text = newText; }
	std::string GetText() const { return text; }
	// The icon stands where the text would.
	void SetIcon(Icon icon);
	bool GetChecked() const { return checked; }
	void SetChecked(bool value) { checked = value; }
	void SetActionCallback(CheckboxAction *action);

	void Draw(const Point &screenPos) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseClick(int x, int y, unsigned button) override;
};

}
