// The console's controller: runs lines through the game's interpreter and records them.
#include "screens/local/console/ConsoleController.h"

#include "game/CommandInterface.h"
#include "screens/local/console/ConsoleModel.h"
#include "screens/local/console/ConsoleView.h"
#include "ui/ControllerCallback.h"

// Joins the history model, the window and the game's interpreter, owning the first two. The view
// passes its keys here as calls. A line goes to the interpreter, its status and text go into the
// model as a new entry, and the model then tells the view to rebuild its rows.
ConsoleController::ConsoleController(ControllerCallback *callback, CommandInterface *commandInterface) :
	callback(callback), consoleView(nullptr), consoleModel(new ConsoleModel()), commandInterface(commandInterface),
	HasExited(false)
{
	consoleView = new ConsoleView();
	consoleView->AttachController(this);
	consoleModel->AddObserver(consoleView);
}

ConsoleController::~ConsoleController()
{
	// The window is closed first, while the view still exists.
	consoleView->CloseActiveWindow();
	delete callback;
	delete consoleModel; // writes the history back
	delete consoleView;
}

void ConsoleController::EvaluateCommand(std::string line)
{
	if (line.empty())
	{
		CloseConsole();
		return;
	}
	// Loading a save opens its preview, which must come up over the game, not over the console.
	if (line.compare(0, 6, "!load ") == 0)
		CloseConsole();
	// The line must run before GetLastError is read, since that text is stored as its result.
	int status = commandInterface->Command(line);
	consoleModel->AddLastCommand(ConsoleCommand(line, status, commandInterface->GetLastError()));
}

void ConsoleController::CloseConsole()
{
	consoleView->CloseActiveWindow();
}

std::string ConsoleController::FormatCommand(std::string line)
{
	return commandInterface->FormatCommand(line);
}

void ConsoleController::PreviousCommand()
{
	size_t index = consoleModel->GetCurrentCommandIndex();
	if (index > 0)
		consoleModel->SetCurrentCommandIndex(index - 1);
}

void ConsoleController::NextCommand()
{
	size_t index = consoleModel->GetCurrentCommandIndex();
	// The index may reach the history size, one past the newest entry: with three entries it stops
	// at 3, the fresh line.
	if (index < consoleModel->GetPreviousCommands().size())
		consoleModel->SetCurrentCommandIndex(index + 1);
}

void ConsoleController::Exit()
{
	consoleView->CloseActiveWindow();
	if (callback)
		callback->ControllerExit();
	HasExited = true;
}

ui::Window *ConsoleController::GetView()
{
	return consoleView;
}
