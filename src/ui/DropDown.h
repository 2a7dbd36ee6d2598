// ui::DropDown: a component showing one option of a list of (text, value) pairs. A click opens
// a ui::DropDownWindow over everything that lists the options as buttons; choosing one selects
// it and tells the owned ui::DropDownAction, a click outside closes the list unchanged.
#pragma once
#include "ui/Appearance.h"
#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Window.h"

#include <string>
#include <utility>
#include <vector>

namespace ui
{

class DropDown;

class DropDownAction
{
public:
	virtual void OptionChanged(DropDown *sender, std::pair<std::string, int> option) = 0;
	virtual ~DropDownAction() {}
};

class DropDown : public Component
{
	bool isMouseInside;
	int optionIndex; // -1 for none

public:
	DropDownAction *callback; // owned; screens may set it directly
	std::vector<std::pair<std::string, int>> options;

	DropDown(Point position, Point size);
	~DropDown() override;

	// Appended unless an option with the same text and value exists.
	void AddOption(std::pair<std::string, int> option);
	// Removes every option with the text; removing the selected one leaves nothing selected.
	void RemoveOption(std::string option);
	// The selection index is kept.
	void SetOptions(std::vector<std::pair<std::string, int>> newOptions);
	// Select the first option with the text or value, without telling the action; an unknown
	// one changes nothing.
	void SetOption(std::string option);
	void SetOption(int option);
	// The selected option, or ("", -1).
	std::pair<std::string, int> GetOption();
	int GetOptionIndex() const { return optionIndex; }
	void SetActionCallback(DropDownAction *action);

	void Draw(const Point &screenPos) override;
	void OnMouseClick(int x, int y, unsigned button) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
};

// The list a drop-down opens: one button per option, placed over the drop-down.
class DropDownWindow : public Window
{
	DropDown *dropDown; // not owned
	ui::Appearance appearance;

public:
	class ItemSelectedAction;

	explicit DropDownWindow(DropDown *dropDown);

	// A button's choice: the list closes, the drop-down selects the option and tells its
	// action, and the list deletes itself.
	void setOption(std::string option);

	void OnDraw() override;
	void OnTryExit(ExitMethod method) override;
};

}
