// The readers of a save's information record and of one comment of the save server.
#include "client/ServerRecords.h"

#include <list>
#include <memory>
#include <string>

#include "client/CommentEntry.h"
#include "client/SaveInfo.h"
#include "client/ServerReplies.h"
#include "common/Format.h"

namespace serverrecord
{
using serverreply::Member;

// Throws on the first value that cannot be converted, so the caller gets either a complete record
// or none.
SaveInfo* ReadSaveInfo(const Json::Value& reply)
{
	std::list<std::string> tags;
	for (auto& tag : serverreply::ArrayOf(Member(reply, "Tags")))
	{
		// Numbers and nulls pass and are turned into text, a null into an empty one.
		if (tag.isArray() || tag.isObject())
			throw Json::LogicError("a tag that is not a text");
		tags.push_back(tag.asString());
	}
	// Held by a unique_ptr because the conversions further down can still throw; ownership goes to
	// the caller only at release.
	std::unique_ptr<SaveInfo> save(new SaveInfo(
		Member(reply, "ID").asInt(), Member(reply, "DateCreated").asInt(), Member(reply, "Date").asInt(),
		Member(reply, "ScoreUp").asInt(), Member(reply, "ScoreDown").asInt(), Member(reply, "ScoreMine").asInt(),
		Member(reply, "Username").asString(), Member(reply, "Name").asString(), Member(reply, "Description").asString(),
		Member(reply, "Published").asBool(), tags));
	save->favourite = Member(reply, "Favourite").asBool();
	save->commentCount = Member(reply, "Comments").asInt();
	save->viewCount = Member(reply, "Views").asInt();
	save->SetVersion(Member(reply, "Version").asInt());
	return save.release();
}

CommentEntry ReadCommentEntry(const Json::Value& item)
{
	// Going through text lets a number and a numeric text take the same path.
	int id = format::StringToNumber<int>(Member(item, "UserID").asString());
	std::string name = Member(item, "Username").asString();
	std::string formatted = Member(item, "FormattedUsername").asString();
	// The site's own bot is shown in its colour (colour code 0x08 't').
	formatted = formatted == "sitebot" ? "\x08t" + formatted : ShownText(formatted);
	return CommentEntry(id, name, formatted, ShownText(Member(item, "Text").asString()));
}

std::string ShownText(const std::string& text)
{
	// Colour codes have to go first, as a whole: the loop below would drop only the 0x08 byte and
	// leave its letter in the text.
	std::string cleaned = format::CleanString(text, false, true, false, false);
	std::string shown;
	shown.reserve(cleaned.size());
	for (char c : cleaned)
	{
		// Where char is signed, bytes from 128 up are negative and would fail the test against 32,
		// which would strip every non-ASCII UTF-8 character.
		unsigned char byte = (unsigned char)c;
		if ((byte >= 32 && byte != 127) || c == '\n')
			shown += c;
	}
	return shown;
}
}
