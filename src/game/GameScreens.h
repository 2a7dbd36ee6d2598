// GameScreens: the screens that the game screen opens but that live in the screens layer above
// it (the console and its interpreter, the option screens, the colour picker, ...). The screens
// layer installs a maker with GameController::SetScreensFactory before the host makes a game
// controller; each controller then makes its own GameScreens, which keeps the sub-screens it
// must keep or delete. An opener that returns false has no screen here yet, and the controller
// says so in its log.
#pragma once

#include <functional>

class CommandInterface;
class GameController;
class GameModel;

class GameScreens
{
public:
	virtual ~GameScreens() = default;

	// The interpreter the game offers every event to and the console runs its lines through;
	// the game controller owns it. Null keeps the base hook, which runs nothing.
	virtual CommandInterface *MakeInterpreter(GameController *, GameModel *) { return nullptr; }
	// Once per tick of the game window: deletes the sub-screens that have exited.
	virtual void Tick() {}

	virtual bool ShowConsole() { return false; }
	virtual void HideConsole() {}
	virtual bool OpenOptions() { return false; }
	virtual bool OpenRenderOptions() { return false; }
	virtual bool OpenColourPicker() { return false; }
	virtual bool OpenElementSearch() { return false; }
};

using GameScreensFactory = std::function<GameScreens *(GameController *)>;
