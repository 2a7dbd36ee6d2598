// ConsoleModel: the console's history of at most 25 lines, read from the preference
// "Console.History" when made and written back when destroyed, and the position the player
// browses it at.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "screens/local/console/ConsoleCommand.h"

class ConsoleView;

class ConsoleModel
{
	size_t currentCommandIndex; // 0 the oldest entry; the history size is the fresh line
	std::vector<ConsoleView *> observers; // not owned
	std::deque<ConsoleCommand> previousCommands; // oldest first

	void notifyPreviousCommandsChanged();
	void notifyCurrentCommandChanged();

public:
	static constexpr size_t HistorySize = 25;

	ConsoleModel();
	virtual ~ConsoleModel();
	ConsoleModel(const ConsoleModel &) = delete;
	ConsoleModel &operator=(const ConsoleModel &) = delete;

	void AddObserver(ConsoleView *view);
	size_t GetCurrentCommandIndex() const { return currentCommandIndex; }
	void SetCurrentCommandIndex(size_t index);
	// The entry being browsed; an empty one on the fresh line.
	ConsoleCommand GetCurrentCommand() const;
	void AddLastCommand(ConsoleCommand command);
	std::deque<ConsoleCommand> GetPreviousCommands() const { return previousCommands; }
};
