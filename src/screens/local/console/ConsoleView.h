// ConsoleView: the console's 629 x 150 strip over the top of the game screen, with the command
// box along its bottom edge and the newest eight lines with their results above it.
#pragma once

#include <vector>

#include "ui/Window.h"

class ConsoleController;
class ConsoleModel;

namespace ui
{
class Label;
class Textbox;
}

class ConsoleView : public ui::Window
{
	ConsoleController *controller; // not owned
	ui::Textbox *commandField;     // a component of the window
	std::vector<ui::Label *> commandList; // the history rows, components of the window

	class CommandHighlighter;

public:
	ConsoleView();

	void AttachController(ConsoleController *c) { controller = c; }
	ui::Textbox *GetCommandField() { return commandField; }
	const std::vector<ui::Label *> &GetCommandList() const { return commandList; }

	void DoKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt) override;
	void NotifyPreviousCommandsChanged(ConsoleModel *model);
	void NotifyCurrentCommandChanged(ConsoleModel *model);
	void OnDraw() override;
};
