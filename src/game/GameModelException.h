// GameModelException: a failure of a game model operation that the user is told about (a vote the
// server refused). The game controller catches it and shows its message.
#pragma once

#include <exception>
#include <string>

class GameModelException : public std::exception
{
	std::string message;

public:
	explicit GameModelException(std::string message) : message(std::move(message)) {}
	const char *what() const noexcept override { return message.c_str(); }
};
