// The game screen's hook for a command language. The game controller offers it every input
// event before handling the event itself and calls its tick hook every frame; the console runs
// the player's lines through Command and colours them through FormatCommand. The base runs
// nothing: the console's interpreter derives from it.
#pragma once

#include <string>

class GameController;
class GameModel;
class Tool;

class CommandInterface
{
public:
	// How a particle field named by GetPropertyOffset is read and written.
	enum FormatType
	{
		FormatInt = 0,
		FormatFloat = 3,
		FormatElement = 4,
	};
	enum LogType
	{
		LogError = 0,
		LogWarning = 1,
		LogNotice = 2,
	};

	CommandInterface(GameController *controller, GameModel *model);
	virtual ~CommandInterface() = default;
	CommandInterface(const CommandInterface &) = delete;
	CommandInterface &operator=(const CommandInterface &) = delete;

	// Each returns whether the game goes on handling the event.
	virtual bool OnActiveToolChanged(int toolSlot, Tool *tool);
	virtual bool OnMouseMove(int x, int y, int dx, int dy);
	virtual bool OnMouseDown(int x, int y, unsigned button);
	virtual bool OnMouseUp(int x, int y, unsigned button, char reason);
	virtual bool OnMouseWheel(int x, int y, int delta);
	virtual bool OnKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual bool OnKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	virtual bool OnMouseTick();
	virtual void OnTick();
	// Runs one line; the result or error text is left in lastError.
	virtual int Command(std::string line);
	virtual std::string FormatCommand(std::string line);

	// The byte offset of the named field inside a Particle, and how it is written; -1 (format
	// unchanged) for a name that is not a settable field. Names compare case-sensitively.
	int GetPropertyOffset(std::string name, FormatType &format);
	std::string GetLastError() const { return lastError; }
	void Log(LogType type, std::string message);

protected:
	std::string lastError;
	GameModel *gameModel;           // not owned
	GameController *gameController; // not owned
};
