// The author record between its JSON form and its BSON form. A record links to the records of
// the saves it was derived from; the conversions bound how deep and wide that tree may grow
// and fold what exceeds the bounds into a flat, sorted list of save ids.
#include "client/GameSave.h"

#include <climits>
#include <map>
#include <cstring>

namespace
{
constexpr int MaxLinkDepth = 4;       // deepest record whose links keep nested records
constexpr int MaxLinksRead = 51;      // elements of a BSON links array that are read
// How deep the save-id collection follows nested records. The reader never builds a record more
// than 6 levels deep; one made elsewhere may nest without end, and must neither exhaust the stack
// nor cost more than its size.
constexpr int MaxNestingFollowed = 16;

// Nested records kept in a links array at this depth: 41, 11, 5, 3, 2 for depths 0 to 4.
int NestedRecordLimit(int depth)
{
	return 40 / ((depth + 1) * (depth + 1));
}

// An integer (not a float) that fits a save id.
bool IsSaveId(const Json::Value &value)
{
	return (value.type() == Json::intValue || value.type() == Json::uintValue) && value.isInt();
}


void CollectSaveIds(const Json::Value &record, int depth, std::set<int> &ids)
{
	if (!record.isObject())
		return;
	for (auto member = record.begin(); member != record.end(); ++member)
	{
		if (member.name() == "id" && IsSaveId(*member))
		{
			ids.insert(member->asInt());
		}
		else if (member->isArray())
		{
			for (const Json::Value &element : *member)
			{
				if (IsSaveId(element))
					ids.insert(element.asInt());
				else if (element.isObject() && depth < MaxNestingFollowed)
					CollectSaveIds(element, depth + 1, ids);
			}
		}
	}
}
}

std::set<int> GetNestedSaveIDs(const Json::Value &record)
{
	std::set<int> ids;
	CollectSaveIds(record, 0, ids);
	return ids;
}

void GameSave::ConvertBsonToJson(bson_iterator *iterator, Json::Value *record, int depth)
{
	Json::Value &target = *record;
	bson_iterator members;
	bson_iterator_subiterator(iterator, &members);
	while (bson_iterator_next(&members))
	{
		std::string key = bson_iterator_key(&members);
		switch (bson_iterator_type(&members))
		{
		case BSON_STRING:
			target[key] = bson_iterator_string(&members);
			break;
		case BSON_BOOL:
			target[key] = (bool)bson_iterator_bool(&members);
			break;
		case BSON_INT:
			target[key] = bson_iterator_int(&members);
			break;
		case BSON_LONG:
			target[key] = (Json::UInt64)bson_iterator_long(&members);
			break;
		case BSON_ARRAY:
		{
			if (depth > MaxLinkDepth)
				break;
			// A "links" member of another kind is replaced, never appended to.
			if (!target["links"].isArray())
				target["links"] = Json::Value(Json::arrayValue);
			int parts = 0, elements = 0;
			bson_iterator links;
			bson_iterator_subiterator(&members, &links);
			while (bson_iterator_next(&links))
			{
				const char *linkKey = bson_iterator_key(&links);
				bson_type linkType = bson_iterator_type(&links);
				if (linkType == BSON_OBJECT && !strcmp(linkKey, "part"))
				{
					// Records past the limit are skipped, but the save ids that the writer
					// puts after the last record it keeps are still read.
					if (parts <= NestedRecordLimit(depth))
					{
						Json::Value nested(Json::objectValue);
						ConvertBsonToJson(&links, &nested, depth + 1);
						target["links"].append(nested);
						parts++;
					}
				}
				else if (linkType == BSON_INT && !strcmp(linkKey, "saveID"))
				{
					target["links"].append(bson_iterator_int(&links));
				}
				if (++elements >= MaxLinksRead)
					break;
			}
			break;
		}
		default:
			break;
		}
	}
}

void GameSave::ConvertJsonToBson(bson *builder, const Json::Value &record, int depth)
{
	if (!record.isObject())
		return;
	// Keys and strings must be valid UTF-8 for the builder to accept the document. Members go in
	// the order of their written keys, and of names that clean to the same key only the last (the
	// one a reader keeps) is written, so writing a record read back gives the same bytes.
	std::map<std::string, std::string> keys;
	for (const std::string &name : record.getMemberNames())
		keys[bson_make_valid_utf8(name)] = name;
	for (const auto &entry : keys)
	{
		const std::string &key = entry.first;
		const Json::Value &member = record[entry.second];
		switch (member.type())
		{
		case Json::stringValue:
			bson_append_string(builder, key.c_str(), bson_make_valid_utf8(member.asString()).c_str());
			break;
		case Json::booleanValue:
			bson_append_bool(builder, key.c_str(), member.asBool());
			break;
		case Json::intValue:
			// Numbers beyond 32 bits keep all their bits as an int64.
			if (member.isInt())
				bson_append_int(builder, key.c_str(), member.asInt());
			else
				bson_append_long(builder, key.c_str(), member.asInt64());
			break;
		case Json::uintValue:
			bson_append_long(builder, key.c_str(), (long long)member.asUInt64());
			break;
		case Json::arrayValue:
		{
			bson_append_start_array(builder, key.c_str());
			std::set<int> saveIds;
			int objects = 0;
			for (const Json::Value &element : member)
			{
				if (IsSaveId(element))
				{
					saveIds.insert(element.asInt());
				}
				else if (element.isObject())
				{
					if (depth <= MaxLinkDepth && objects <= NestedRecordLimit(depth))
					{
						bson_append_start_object(builder, "part");
						ConvertJsonToBson(builder, element, depth + 1);
						bson_append_finish_object(builder);
					}
					else
					{
						std::set<int> nested = GetNestedSaveIDs(element);
						saveIds.insert(nested.begin(), nested.end());
					}
					objects++;
				}
			}
			for (int id : saveIds)
				bson_append_int(builder, "saveID", id);
			bson_append_finish_array(builder);
			break;
		}
		default:
			break;
		}
	}
}
