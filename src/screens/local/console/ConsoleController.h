// ConsoleController: the console over the game screen. The game controller makes one the first
// time the console is asked for, with its interpreter, and keeps it for reuse; closing the
// console only takes its window off the engine's stack.
#pragma once

#include <string>

class CommandInterface;
class ConsoleModel;
class ConsoleView;
class ControllerCallback;

namespace ui
{
class Window;
}

class ConsoleController
{
	ControllerCallback *callback;       // owned; may be null
	ConsoleView *consoleView;           // owned
	ConsoleModel *consoleModel;         // owned
	CommandInterface *commandInterface; // not owned

public:
	bool HasExited;

	ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface);
	virtual ~ConsoleController();
	ConsoleController(const ConsoleController &) = delete;
	ConsoleController &operator=(const ConsoleController &) = delete;

	void EvaluateCommand(std::string line);
	void CloseConsole();
	std::string FormatCommand(std::string line);
	void PreviousCommand();
	void NextCommand();
	void Exit();
	ui::Window *GetView();
	ConsoleModel *GetModel() { return consoleModel; }
};
