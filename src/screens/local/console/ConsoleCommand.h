// ConsoleCommand: one entry of the console's history, a line with the status and result text
// that running it gave.
#pragma once

#include <string>

class ConsoleCommand
{
public:
	std::string Command;
	int ReturnStatus;        // 0 success, -1 failure; 0 for lines read from the preferences
	std::string ReturnValue; // the result or error text

	ConsoleCommand(std::string command = "", int returnStatus = 0, std::string returnValue = "") :
		Command(std::move(command)), ReturnStatus(returnStatus), ReturnValue(std::move(returnValue))
	{
	}
	// The history is stored as its lines.
	operator std::string() const { return Command; }
};
