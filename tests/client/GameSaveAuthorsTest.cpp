/*
 * Checks how the author record of a save, a JSON tree of ids and links, becomes BSON and returns,
 * and what is sorted, folded into bare ids or dropped on the way. Several tests build a record
 * with Parse or Chain, write it under "authors" and then either print the stored elements as text
 * or convert them back to JSON. Both routes run through AtAuthors, which owns the bytes while the
 * iterator points into them. Others pass a record through a whole save with Serialise and Load, or
 * collect ids from the JSON directly.
 */
#include "client/GameSave.h"

#include <gtest/gtest.h>

#include "SaveTestUtil.h"

using namespace savetest;

namespace
{
// Malformed text marks the test as failed but does not stop it, since the fatal ASSERT macros
// cannot be used in a function that returns a value.
Json::Value Parse(const std::string &text)
{
	Json::Value value;
	Json::CharReaderBuilder builder;
	std::string errors;
	std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
	return value;
}

// The author record written into a document, as the keys and values of its BSON form, one per
// line, nested elements indented.
std::string Describe(bson_iterator *it, int indent)
{
	std::string out;
	bson_iterator sub;
	bson_iterator_subiterator(it, &sub);
	// A fresh subiterator stands before the first element, so it has to be advanced once before a
	// key or type is read.
	while (bson_iterator_next(&sub))
	{
		out += std::string(indent, ' ') + bson_iterator_key(&sub) + ":";
		switch (bson_iterator_type(&sub))
		{
		case BSON_INT: out += "int " + std::to_string(bson_iterator_int(&sub)) + "\n"; break;
		case BSON_LONG: out += "long " + std::to_string(bson_iterator_long(&sub)) + "\n"; break;
		case BSON_BOOL: out += std::string("bool ") + (bson_iterator_bool(&sub) ? "true" : "false") + "\n"; break;
		case BSON_STRING: out += std::string("string ") + bson_iterator_string(&sub) + "\n"; break;
		case BSON_OBJECT:
		// The line break ends the line of the container's own key, and its elements follow one
		// space deeper.
		case BSON_ARRAY: out += "\n" + Describe(&sub, indent + 1); break;
		default: out += "other\n"; break;
		}
	}
	return out;
}

// The conversion only adds elements to whatever object is open, so the surrounding "authors"
// object is started and finished here.
Bytes AuthorsDocument(const Json::Value &record)
{
	return Document([&](bson *b) {
		bson_append_start_object(b, "authors");
		GameSave::ConvertJsonToBson(b, record, 0);
		bson_append_finish_object(b);
	});
}

// Writes the record as an "authors" document and hands `use` an iterator at that element while
// the document is still alive.
template<class Use>
auto AtAuthors(const Json::Value &record, Use use)
{
	Bytes doc = AuthorsDocument(record);
	// The added zero lies just behind the document and is left out of the size passed on, which
	// remains the document's true length.
	doc.push_back(0);
	bson b;
	bson_init_data_size(&b, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it;
	bson_find(&it, &b, "authors");
	// The bytes die when this function returns, so `use` must hand back a value of its own and
	// never the iterator or a pointer into the document.
	return use(&it);
}

std::string DescribeAuthors(const Json::Value &record)
{
	return AtAuthors(record, [](bson_iterator *it) { return Describe(it, 0); });
}

Json::Value ReadBack(const Json::Value &record)
{
	return AtAuthors(record, [](bson_iterator *it) {
		Json::Value out;
		GameSave::ConvertBsonToJson(it, &out, 0);
		return out;
	});
}

// A record with n nested records below it, each holding the next.
Json::Value Chain(int depth, int id)
{
	// Chain(1, 5) gives {"id": 5, "links": [{"id": 6}]}: ids rise by one per level, and the
	// innermost record has no "links" member at all.
	Json::Value record(Json::objectValue);
	record["id"] = id;
	if (depth > 0)
	{
		record["links"] = Json::Value(Json::arrayValue);
		record["links"].append(Chain(depth - 1, id + 1));
	}
	return record;
}
}

TEST(GameSaveAuthorsTest, NestedRecordsComeFirstThenSortedIds)
{
	// The nested record is written first as "part". The bare ids 9, 9, 3 pass through a sorted set
	// without duplicates and come out as 3, 9, so reading back does not restore the original list.
	EXPECT_EQ(DescribeAuthors(Parse(R"({"id": 5, "links": [ {"id": 7}, 9, 9, 3 ]})")),
	          "id:int 5\n"
	          "links:\n"
	          " part:\n"
	          "  id:int 7\n"
	          " saveID:int 3\n"
	          " saveID:int 9\n");
	EXPECT_EQ(ReadBack(Parse(R"({"id": 5, "links": [ {"id": 7}, 9, 9, 3 ]})")), Parse(R"({"id": 5, "links": [ {"id": 7}, 3, 9 ]})"));
}

TEST(GameSaveAuthorsTest, WideLinksFoldIntoSaveIds)
{
	Json::Value record(Json::objectValue);
	record["links"] = Json::Value(Json::arrayValue);
	for (int k = 0; k < 50; k++)
	{
		Json::Value nested(Json::objectValue);
		nested["id"] = 1000 + k;
		// Only the last record has a link of its own, which shows that folding a record also
		// gathers the ids below it.
		if (k == 49)
			nested["links"].append(5);
		record["links"].append(nested);
	}
	Json::Value back = ReadBack(record);
	// Records 1000 to 1040 stay whole. The nine from 1041 to 1049 shrink to ids and join the 5
	// found inside the last one; sorting puts that 5 at index 41, ahead of 1041 at index 42.
	ASSERT_EQ(back["links"].size(), 41u + 9u + 1u);
	for (int k = 0; k < 41; k++)
		EXPECT_EQ(back["links"][k]["id"].asInt(), 1000 + k);
	EXPECT_EQ(back["links"][41].asInt(), 5);
	for (int k = 0; k < 9; k++)
		EXPECT_EQ(back["links"][42 + k].asInt(), 1041 + k);
}

TEST(GameSaveAuthorsTest, DeepRecordsKeepOnlyTheirIds)
{
	// Depths 0 to 5: the record at depth 5 writes its link as a save id, and reading skips
	// the array of a depth-5 record.
	Json::Value record = Chain(6, 1);
	std::string described = DescribeAuthors(record);
	// Each level of records adds two spaces, one for the array and one for the record, so the keys
	// at depth 5 are indented by 10 and its array entries by 11.
	EXPECT_NE(described.find(std::string(10, ' ') + "links:\n" + std::string(11, ' ') + "saveID:int 7\n"), std::string::npos) << described;
	Json::Value back = ReadBack(record);
	Json::Value depth5 = back["links"][0]["links"][0]["links"][0]["links"][0]["links"][0];
	EXPECT_EQ(depth5["id"].asInt(), 6);
	EXPECT_FALSE(depth5.isMember("links"));
}

// A record from outside may nest without end: it is written in time proportional to its size,
// its ids collected 16 levels below the deepest record kept.
TEST(GameSaveAuthorsTest, RecordsNestedThousandsDeepAreWrittenWithinBounds)
{
	Json::Value record = Chain(2000, 1);
	std::string described = DescribeAuthors(record);
	const std::string deepest = std::string(10, ' ') + "links:\n";
	size_t links = described.find(deepest);
	ASSERT_NE(links, std::string::npos) << described;
	// Everything up to the end of the text is compared, so nothing may follow the collected ids.
	std::string ids = described.substr(links + deepest.size());
	std::string expected;
	// The record with id 6 is the deepest one kept. Its link has id 7, and going 16 levels further
	// ends at 23, which makes 17 ids.
	for (int id = 7; id <= 23; id++)
		expected += std::string(11, ' ') + "saveID:int " + std::to_string(id) + "\n";
	EXPECT_EQ(ids, expected);
	// Called on the outermost record, the collector stops at the same distance and also returns 17
	// ids out of 2001.
	EXPECT_EQ(GetNestedSaveIDs(record).size(), 17u);

	GameSave save(1, 1);
	save.authors = record;
	GameSave back = Load(save.Serialise());
	EXPECT_EQ(back.authors["links"][0]["links"][0]["links"][0]["links"][0]["links"][0]["id"].asInt(), 6);
}

TEST(GameSaveAuthorsTest, ReaderKeepsTheFirst51Elements)
{
	// The document is built with BSON calls so that the array holds 60 entries, more than the
	// reader takes. It keeps the values 0 to 50.
	Bytes doc = Document([](bson *b) {
		bson_append_start_object(b, "authors");
		bson_append_start_array(b, "links");
		for (int k = 0; k < 60; k++)
			bson_append_int(b, "saveID", k);
		bson_append_finish_array(b);
		bson_append_finish_object(b);
	});
	doc.push_back(0);
	bson b;
	bson_init_data_size(&b, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it;
	bson_find(&it, &b, "authors");
	Json::Value out;
	GameSave::ConvertBsonToJson(&it, &out, 0);
	ASSERT_EQ(out["links"].size(), 51u);
	EXPECT_EQ(out["links"][50].asInt(), 50);
}

TEST(GameSaveAuthorsTest, ScalarKindsSurvive)
{
	Json::Value record(Json::objectValue);
	record["flag"] = true;
	record["big"] = (Json::UInt64)1234567890123ULL;
	record["name"] = "someone";
	record["negative"] = -4;
	// A value too wide for an int is stored in 64 bits and read back as unsigned, so -5000000000
	// returns as 18446744068709551616, whereas -4 keeps its sign.
	record["wide"] = (Json::Int64)-5000000000LL;
	record["huge"] = (Json::UInt64)18446744073709551615ULL;
	record["float"] = 1.5;
	record["object"] = Parse(R"({"a": 1})");
	record["nothing"] = Json::Value();
	Json::Value back = ReadBack(record);
	EXPECT_TRUE(back["flag"].isBool());
	EXPECT_TRUE(back["flag"].asBool());
	EXPECT_EQ(back["big"].asUInt64(), 1234567890123ULL);
	EXPECT_EQ(back["name"].asString(), "someone");
	EXPECT_EQ(back["negative"].asInt(), -4);
	EXPECT_EQ(back["wide"].asUInt64(), (Json::UInt64)-5000000000LL);
	EXPECT_EQ(back["huge"].asUInt64(), 18446744073709551615ULL);
	// Fractions, objects and nulls have no stored form here and vanish without an error.
	EXPECT_FALSE(back.isMember("float"));
	EXPECT_FALSE(back.isMember("object"));
	EXPECT_FALSE(back.isMember("nothing"));
}

TEST(GameSaveAuthorsTest, NestedSaveIdsAreCollected)
{
	EXPECT_EQ(GetNestedSaveIDs(Parse(R"({"id": 1, "links": [2, {"id": 2, "links": [4]}]})")), (std::set<int>{1, 2, 4}));
	// Only whole numbers that fit an int count: 2.5 is a fraction and 3000000000 exceeds
	// 2147483647, which leaves 8.
	EXPECT_EQ(GetNestedSaveIDs(Parse(R"({"id": "x", "links": [2.5, 3000000000, 8]})")), (std::set<int>{8}));
	EXPECT_TRUE(GetNestedSaveIDs(Parse("[1, 2]")).empty());
}

// Keys that are not valid UTF-8 are written cleaned, in the order of the cleaned keys, so that a
// record read back writes the very same bytes.
TEST(GameSaveAuthorsTest, CleanedKeysWriteTheSameBytesAgain)
{
	GameSave save(1, 1);
	// The literal is split because b is a hexadecimal digit and would otherwise be taken into the
	// \x escape.
	save.authors["\xFF" "b"] = 1;
	save.authors["\xFE" "a"] = 2;
	save.authors["c"] = 3;
	std::vector<char> first = save.Serialise();
	GameSave back = Load(first);
	EXPECT_EQ(back.authors["\xEF\xBF\xBD" "a"].asInt(), 2);
	EXPECT_EQ(back.authors["\xEF\xBF\xBD" "b"].asInt(), 1);
	EXPECT_EQ(back.Serialise(), first);
}

TEST(GameSaveAuthorsTest, RecordTravelsThroughASave)
{
	GameSave save(1, 1);
	// The nested record already stands before the bare id, the order the writer produces, so the
	// result can be compared for plain equality.
	save.authors = Parse(R"({"username": "a", "id": 3, "links": [{"username": "b", "id": 2}, 1]})");
	GameSave back = Load(save.Serialise());
	EXPECT_EQ(back.authors, save.authors);

	GameSave none(1, 1);
	// A record that is null or an array instead of an object leaves the key out entirely.
	EXPECT_FALSE(DocumentView(none.Serialise()).Has("authors"));
	none.authors = Json::Value(Json::arrayValue);
	EXPECT_FALSE(DocumentView(none.Serialise()).Has("authors"));
}
