// TagsView: the tag editor's window, a small centred dialog listing the save's tags with a
// delete button beside each for those who may remove them, an input line with an Add button
// and a Close button. Built by TagsController; it shows the errors of refused changes itself.
#pragma once

#include <string>
#include <vector>

#include "ui/Window.h"

class TagsController;
class TagsModel;

namespace ui
{
class Button;
class Component;
class Label;
class Textbox;
}

class TagsView : public ui::Window
{
	TagsController *controller; // not owned
	ui::Button *addButton;
	ui::Button *closeButton;
	ui::Label *titleLabel;
	ui::Textbox *tagInput;
	std::vector<ui::Component *> tagRows; // labels and delete buttons of the current list

public:
	TagsView();

	void AttachController(TagsController *c) { controller = c; }
	TagsController *GetController() { return controller; }
	void NotifyTagsChanged(TagsModel *model);
	// Sends the typed tag when it is long enough; see the .cpp.
	void addTag();

	ui::Button *GetAddButton() { return addButton; }
	ui::Textbox *GetTagInput() { return tagInput; }
	const std::vector<ui::Component *> &GetTagRows() const { return tagRows; }

	void OnDraw() override;
	void OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
};
