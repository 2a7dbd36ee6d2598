// Client's save-author history: how the record of the field now shown (authors) takes
// in the records of placed stamps, and how it is passed on to a save about to be
// written or uploaded. The game screen assigns and clears the history itself.
// Frontend's thread only.
//
// Author records come from save files, so any of them may be malformed: a record that
// is not an object counts as empty, and a "links" member that is not an array is
// replaced by an empty one before anything is added to it.
#include "client/Client.h"

namespace
{
Json::ArrayIndex RecordSize(const Json::Value& record)
{
	return record.isObject() ? record.size() : 0;
}

Json::Value Member(const Json::Value& record, const char* name)
{
	return record.isObject() ? record.get(name, Json::Value()) : Json::Value();
}

Json::Value LinksOf(const Json::Value& record)
{
	Json::Value links = Member(record, "links");
	return links.isArray() ? links : Json::Value(Json::arrayValue);
}

Json::Value& WritableLinks(Json::Value& record)
{
	Json::Value& links = record["links"];
	if (!links.isArray())
		links = Json::Value(Json::arrayValue);
	return links;
}
}

void Client::MergeStampAuthorInfo(Json::Value stampAuthors)
{
	if (RecordSize(stampAuthors) == 0)
		return;
	if (RecordSize(authors) == 0)
	{
		authors = stampAuthors;
		return;
	}
	Json::Value stampLinks = LinksOf(stampAuthors);
	// A stamp taken from the field as it is now adds nothing.
	if (stampLinks.size() == 1 && stampLinks[0] == authors)
		return;
	if (Member(authors, "username") != Member(stampAuthors, "username"))
	{
		Json::Value links(Json::arrayValue);
		links.append(stampAuthors);
		MergeAuthorInfo(links);
	}
	else if (stampLinks.size() > 0)
		MergeAuthorInfo(stampLinks);
}

void Client::MergeAuthorInfo(Json::Value linksToAdd)
{
	if (!linksToAdd.isArray() || !authors.isObject())
		return;
	// Each link is compared with the history as it was before this merge: once the first
	// link has been added, the history no longer equals itself as the stamp recorded it.
	const Json::Value before = authors;
	for (auto& link : linksToAdd)
	{
		if (link == before)
			return;
		Json::Value& links = WritableLinks(authors);
		bool known = false;
		for (auto& existing : links)
			known = known || existing == link;
		if (!known)
			links.append(link);
	}
}

void Client::SaveAuthorInfo(Json::Value* saveAuthors)
{
	if (RecordSize(authors) == 0 || !saveAuthors || !saveAuthors->isObject())
		return;
	if (Member(authors, "username") != Member(*saveAuthors, "username"))
		WritableLinks(*saveAuthors).append(authors);
	else if (LinksOf(authors).size() > 0)
		(*saveAuthors)["links"] = LinksOf(authors);
}
