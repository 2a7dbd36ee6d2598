// Reading the records the save server sends about one save: its information record
// ("/Browse/View.json") and the entries of a comment page ("/Browse/Comments.json").
// Used by Client's queries and by the save preview, which fetches both itself, and by the
// online screens for every server text they draw.
//
// A member that is absent or null reads as 0, false, "" or no tags; a value of a type
// that cannot be converted, or a record that is not an object, throws a std::exception.
#pragma once

#include <json/json.h>

#include <string>

class CommentEntry;
class SaveInfo;

namespace serverrecord
{
// A new record (the caller owns it) with the favourite flag, comment and view counts
// and version filled in; the tags in the record's sorted order.
SaveInfo* ReadSaveInfo(const Json::Value& reply);
// One entry of a comment page: "UserID" (a number or a numeric text; anything else
// gives 0), "Username", "FormattedUsername" and "Text". The formatted name and the text
// are only ever drawn, so they come cleaned by ShownText, but for a formatted name that is
// exactly "sitebot", which gets the light blue colour code in front.
CommentEntry ReadCommentEntry(const Json::Value& item);
// A server text as the screens draw it: the font's colour codes and every other control
// byte taken out (line feeds stay), so that a name or a comment cannot steer the font.
std::string ShownText(const std::string& text);
}
