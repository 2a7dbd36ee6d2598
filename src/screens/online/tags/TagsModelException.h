// TagsModelException: a tag change the save server refused. It carries the client's last-error
// text of the failed call; the tag editor's view catches it and shows it in a dialog. It is not
// a std::exception on purpose: nothing but the tag editor's view is meant to catch it.
#pragma once

#include <string>

class TagsModelException
{
public:
	std::string message;

	explicit TagsModelException(std::string message) : message(std::move(message)) {}
	const char *what() const { return message.c_str(); }
};
