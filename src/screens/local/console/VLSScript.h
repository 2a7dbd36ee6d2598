// VLSScript: the console's small prefix-notation command language over one world. A line is
// split at blanks into words; each word is a value or a command that takes its arguments from
// the words after it (set, create, delete/kill, load, reset, bubble, quit). The console's
// interpreter (VLSScriptInterface) runs its lines here; what the language asks of the game
// screen beyond the world comes in through Hooks.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "screens/local/console/AnyType.h"

class Simulation;

class VLSScript
{
public:
	using Words = std::deque<std::string>;

	struct Hooks
	{
		// The byte offset of a particle field by name and its format (0 integer, 3 float,
		// 4 element type); -1 for a name that is no settable field.
		std::function<int(const std::string &name, int &format)> propertyOffset;
		std::function<void(int saveID)> openSave; // load: the online preview of a save
		std::function<void()> resetSpark;         // reset sparks
		std::function<void()> quit;
	};

	VLSScript(Simulation *sim, Hooks hooks);

	// Runs a line: 0 with the first value as text in result, or -1 with the error text.
	int Command(const std::string &line, std::string &result);
	// The line with each word preceded by the colour code of its kind and followed by a blank.
	std::string FormatCommand(const std::string &line);

	static Words SplitWords(const std::string &line);
	static ValueType testType(const std::string &word);
	static int parseNumber(const char *text);

	AnyType eval(Words &words);

private:
	Simulation *sim; // not owned
	Hooks hooks;

	AnyType vlsS_set(Words &words);
	AnyType vlsS_create(Words &words);
	AnyType vlsS_delete(Words &words);
	AnyType vlsS_load(Words &words);
	AnyType vlsS_reset(Words &words);
	AnyType vlsS_bubble(Words &words);
	AnyType vlsS_quit(Words &words);

	struct CommandWord
	{
		const char *word;
		AnyType (VLSScript::*handler)(Words &);
	};
	static const CommandWord commands[8];

	// The element id of a name; -1 when no element has it.
	int ElementByName(const std::string &name);
};
