// CommentEntry: one comment on an online save, as Client::GetCommentsAsync delivers it
// to the save preview.
#pragma once

#include <string>

class CommentEntry
{
public:
	int authorID;
	std::string authorName;
	std::string authorNameFormatted; // with a colour code in front for the site's bot
	std::string comment;

	CommentEntry(int id, std::string name, std::string formatted, std::string text) :
		authorID(id), authorName(name), authorNameFormatted(formatted), comment(text)
	{
	}
};
