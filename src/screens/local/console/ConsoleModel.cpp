// The console's history: loading, saving, adding and browsing.
#include "screens/local/console/ConsoleModel.h"

#include <json/json.h>
#include <string>

#include "client/Client.h"
#include "common/Singleton.h"
#include "screens/local/console/ConsoleView.h"

namespace
{
// Keeps a bounded list of console lines and a browsing position, filled from a preference and
// written back on destruction. Changes to either are announced to the observing views, which then
// read the model. Only the command text is stored, so statuses and results do not survive.
const char *const HistoryKey = "Console.History";
}

ConsoleModel::ConsoleModel()
{
	// The newest stored lines survive, in their stored order.
	std::vector<std::string> stored = Singleton<Client>::Ref().GetPrefStringArray(HistoryKey);
	// Walking backwards and pushing to the front drops the oldest: of 30 stored lines the first 5
	// go.
	for (auto line = stored.rbegin(); line != stored.rend() && previousCommands.size() < HistorySize; ++line)
		previousCommands.push_front(ConsoleCommand(*line, 0, ""));
	currentCommandIndex = previousCommands.size();
}

ConsoleModel::~ConsoleModel()
{
	std::vector<Json::Value> lines;
	for (const ConsoleCommand &command : previousCommands)
		lines.push_back(Json::Value((std::string)command));
	Singleton<Client>::Ref().SetPref(HistoryKey, lines);
}

void ConsoleModel::AddObserver(ConsoleView *view)
{
	observers.push_back(view);
	// The new view is told at once, so it shows the loaded lines before any command runs.
	view->NotifyPreviousCommandsChanged(this);
}

void ConsoleModel::SetCurrentCommandIndex(size_t index)
{
	currentCommandIndex = index;
	notifyCurrentCommandChanged();
}

ConsoleCommand ConsoleModel::GetCurrentCommand() const
{
	if (currentCommandIndex >= previousCommands.size())
		return ConsoleCommand();
	return previousCommands[currentCommandIndex];
}

void ConsoleModel::AddLastCommand(ConsoleCommand command)
{
	previousCommands.push_back(std::move(command));
	if (previousCommands.size() > HistorySize)
		previousCommands.pop_front();
	// Each added line ends browsing and returns the position to the fresh line.
	currentCommandIndex = previousCommands.size();
	notifyPreviousCommandsChanged();
}

void ConsoleModel::notifyPreviousCommandsChanged()
{
	for (ConsoleView *view : observers)
		view->NotifyPreviousCommandsChanged(this);
}

void ConsoleModel::notifyCurrentCommandChanged()
{
	for (ConsoleView *view : observers)
		view->NotifyCurrentCommandChanged(this);
}
