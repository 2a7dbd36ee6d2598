// CommentEntry: one comment on an online save, as the save server's comment pages give it.
// Made by Client::GetCommentsAsync and by the save preview's own comment downloads.
#pragma once

#include <string>

class CommentEntry
{
public:
	int authorId;
	std::string authorName;
	std::string formattedName; // the name as shown; the site's bot gets a colour code in front
	std::string text;

	CommentEntry(int id, std::string name, std::string formatted, std::string text) :
		authorId(id), authorName(name), formattedName(formatted), text(text)
	{
	}
};
