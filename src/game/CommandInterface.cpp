// The command hook's base behaviour and the particle field table that the console writes through.
#include "game/CommandInterface.h"

#include <cstddef>

#include "game/GameModel.h"
#include "simulation/Particle.h"

// Gives every input hook an answer that lets the game carry on, so an interpreter overrides just
// the events it cares about. Command and GetLastError work as a pair: a call to Command leaves its
// text in lastError for the caller to fetch afterwards. GetPropertyOffset turns a field name into
// a byte offset and a format, and the caller then does the reading or writing on a Particle
// itself. Both pointers are borrowed, so the model must outlive this object for Log to work.
CommandInterface::CommandInterface(GameController *controller, GameModel *model) :
	gameModel(model), gameController(controller)
{
}

bool CommandInterface::OnActiveToolChanged(int, Tool *) { return true; }
bool CommandInterface::OnMouseMove(int, int, int, int) { return true; }
bool CommandInterface::OnMouseDown(int, int, unsigned) { return true; }
bool CommandInterface::OnMouseUp(int, int, unsigned, char) { return true; }
bool CommandInterface::OnMouseWheel(int, int, int) { return true; }
bool CommandInterface::OnKeyPress(int, unsigned short, bool, bool, bool) { return true; }
bool CommandInterface::OnKeyRelease(int, unsigned short, bool, bool, bool) { return true; }
bool CommandInterface::OnMouseTick() { return true; }
void CommandInterface::OnTick() {}

int CommandInterface::Command(std::string)
{
	// The text has to be set before the failing return, because GetLastError is how a caller
	// learns the reason for the -1.
	lastError = "No interpreter";
	return -1;
}

std::string CommandInterface::FormatCommand(std::string line)
{
	// The line comes back unchanged, so without an interpreter it gets no colouring.
	return line;
}

int CommandInterface::GetPropertyOffset(std::string name, FormatType &format)
{
	struct Field
	{
		const char *name;
		size_t offset;
		FormatType format;
	};
	// flags has no name: it is the simulation's own bookkeeping.
	static const Field fields[] = {
		{"type", offsetof(Particle, type), FormatElement},
		{"life", offsetof(Particle, life), FormatInt},
		{"ctype", offsetof(Particle, ctype), FormatInt},
		{"x", offsetof(Particle, x), FormatFloat},
		{"y", offsetof(Particle, y), FormatFloat},
		{"vx", offsetof(Particle, vx), FormatFloat},
		{"vy", offsetof(Particle, vy), FormatFloat},
		{"temp", offsetof(Particle, temp), FormatFloat},
		{"pavg0", offsetof(Particle, pavg), FormatFloat},
		{"pavg1", offsetof(Particle, pavg) + sizeof(float), FormatFloat},
		{"tmp", offsetof(Particle, tmp), FormatInt},
		{"tmp2", offsetof(Particle, tmp2), FormatInt},
		{"dcolor", offsetof(Particle, dcolour), FormatInt},
		{"dcolour", offsetof(Particle, dcolour), FormatInt},
	};
	// The scan stops at the first exact match. "dcolor" and "dcolour" lead to the same field, and
	// "pavg1" lies one float after "pavg0".
	for (const Field &field : fields)
		if (name == field.name)
		{
			// The format is written just on a match, so check the result before using it. Compare
			// that result with -1, since 0 can be a real offset.
			format = field.format;
			return (int)field.offset;
		}
	return -1;
}

void CommandInterface::Log(LogType type, std::string message)
{
	// The flag is true for errors and notices and false for warnings.
	gameModel->Log(message, type == LogError || type == LogNotice);
}
