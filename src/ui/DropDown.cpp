// ui::DropDown and ui::DropDownWindow: options, selection, drawing and the pop-up list.
#include "ui/DropDown.h"

#include "graphics/Graphics.h"

#include <algorithm>

namespace ui
{

namespace
{
// Shows one pair chosen from a list and lets the user change it through a pop-up window of
// buttons. A click creates a DropDownWindow, which builds its buttons from the options at that
// moment; a button passes its text to setOption, which closes the list, selects the option, tells
// the callback and has the list deleted. The selection is an index into a public vector, so it is
// checked against the size before use. The list holds a plain pointer to its drop-down, which must
// outlive it.
constexpr int OptionHeight = 16;
}

DropDown::DropDown(Point position, Point size)
	: Component(position, size), isMouseInside(false), optionIndex(-1), callback(nullptr)
{
}

DropDown::~DropDown()
{
	delete callback;
}

void DropDown::SetActionCallback(DropDownAction *action)
{
	// Without this test, setting the same action again would delete it and then keep the dead
	// pointer.
	if (action == callback)
		return;
	delete callback;
	callback = action;
}

void DropDown::AddOption(std::pair<std::string, int> option)
{
	// Text and value are compared together, so ("A", 1) and ("A", 2) can both be present; a lookup
	// by text then finds the first.
	if (std::find(options.begin(), options.end(), option) == options.end())
		options.push_back(option);
}

void DropDown::RemoveOption(std::string option)
{
	// The index advances only when nothing is erased, because an erase moves the next option into
	// the same place.
	for (size_t i = 0; i < options.size();)
	{
		if (options[i].first != option)
		{
			i++;
			continue;
		}
		if ((int)i == optionIndex)
			optionIndex = -1;
		options.erase(options.begin() + i);
	}
}

void DropDown::SetOptions(std::vector<std::pair<std::string, int>> newOptions)
{
	options = newOptions;
}

void DropDown::SetOption(std::string option)
{
	for (size_t i = 0; i < options.size(); i++)
		if (options[i].first == option)
		{
			optionIndex = (int)i;
			TextPosition(options[i].first);
			return;
		}
}

void DropDown::SetOption(int option)
{
	for (size_t i = 0; i < options.size(); i++)
		if (options[i].second == option)
		{
			optionIndex = (int)i;
			TextPosition(options[i].first);
			return;
		}
}

std::pair<std::string, int> DropDown::GetOption()
{
	// An index left beyond the end after the list got shorter counts as no selection: index 4 with
	// two options gives ("", -1).
	if (optionIndex >= 0 && optionIndex < (int)options.size())
		return options[optionIndex];
	return std::pair<std::string, int>("", -1);
}

void DropDown::Draw(const Point &screenPos)
{
	bool selected = optionIndex >= 0 && optionIndex < (int)options.size();
	// The text is measured again only when its position was marked invalid, not on every draw.
	if (!textPositionValid)
	{
		if (selected)
			TextPosition(options[optionIndex].first);
		textPositionValid = true;
	}
	Graphics *g = GetGraphics();
	const Colour &background = isMouseInside ? Appearance.BackgroundHover : Appearance.BackgroundInactive;
	const Colour &border = isMouseInside ? Appearance.BorderHover : Appearance.BorderInactive;
	const Colour &text = isMouseInside ? Appearance.TextHover : Appearance.TextInactive;
	g->fillrect(screenPos.X - 1, screenPos.Y - 1, Size.X + 2, Size.Y + 2, background.Red, background.Green,
				background.Blue, background.Alpha);
	g->drawrect(screenPos.X, screenPos.Y, Size.X, Size.Y, border.Red, border.Green, border.Blue, border.Alpha);
	if (selected)
		g->drawtext(screenPos.X + textPosition.X, screenPos.Y + textPosition.Y, options[optionIndex].first, text.Red,
					text.Green, text.Blue, text.Alpha);
}

void DropDown::OnMouseClick(int, int, unsigned)
{
	// The list deletes itself once it is done.
	DropDownWindow *list = new DropDownWindow(this);
	list->MakeActiveWindow();
}

void DropDown::OnMouseEnter(int, int)
{
	isMouseInside = true;
}

void DropDown::OnMouseLeave(int, int)
{
	isMouseInside = false;
}

class DropDownWindow::ItemSelectedAction : public ButtonAction
{
	DropDownWindow *window;
	std::string option;

public:
	ItemSelectedAction(DropDownWindow *window, std::string option) : window(window), option(option) {}
	void ActionCallback(Button *) override { window->setOption(option); }
};

DropDownWindow::DropDownWindow(DropDown *dropDown)
	: Window(Point(0, 0), Point(0, 0)), dropDown(dropDown), appearance(dropDown->Appearance)
{
	appearance.SetTexture(nullptr);
	// A component's position is relative to its window, so the window's is added: a drop-down at
	// (20, 30) in a window at (100, 50) opens its list at (115, 77).
	Point parent = dropDown->GetParentWindow() ? dropDown->GetParentWindow()->Position : Point(0, 0);
	int count = (int)dropDown->options.size();
	Position = Point(dropDown->Position.X + parent.X - 5, dropDown->Position.Y + parent.Y - 3);
	// Three options give a height of 49: the buttons start at 1, 17 and 33, and the last ends at
	// 49.
	Size = Point(dropDown->Size.X + 10, OptionHeight * count + 1);
	for (int i = 0; i < count; i++)
	{
		const std::string &text = dropDown->options[i].first;
		Button *button = new Button(Point(1, 1 + OptionHeight * i), Point(Size.X - 2, OptionHeight), text, "");
		button->Appearance = appearance;
		// Neighbouring buttons share one line.
		if (i)
			button->Appearance.Border = ui::Border(0, 1, 1, 1);
		button->SetActionCallback(new ItemSelectedAction(this, text));
		button->Refresh();
		AddComponent(button);
	}
}

void DropDownWindow::setOption(std::string option)
{
	CloseActiveWindow();
	dropDown->SetOption(option);
	if (dropDown->callback)
	{
		// This finds the first match by text, as SetOption does, so the action hears of the option
		// just selected. The break leaves the loop right after the call, so the action may change
		// the options.
		for (const auto &candidate : dropDown->options)
			if (candidate.first == option)
			{
				dropDown->callback->OptionChanged(dropDown, candidate);
				break;
			}
	}
	// Comes last, since the steps above still use this window's members.
	SelfDestruct();
}

void DropDownWindow::OnDraw()
{
	GetGraphics()->clearrect(Position.X, Position.Y, Size.X, Size.Y);
}

// Leaving without a choice neither changes the selection nor tells the action.
void DropDownWindow::OnTryExit(ExitMethod)
{
	CloseActiveWindow();
	SelfDestruct();
}

}
