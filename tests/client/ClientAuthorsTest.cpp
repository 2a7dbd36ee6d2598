// Client's save-author history: merging placed stamps and passing it on to saves.
#include <gtest/gtest.h>

#include <sstream>

#include "client/Client.h"
#include "client/SaveDirFixture.h"

namespace
{
// Lets the tests spell records as raw JSON text. Json values compare by content, so the order of
// the keys in that text does not matter.
Json::Value Parse(const std::string& text)
{
	Json::Value value;
	Json::CharReaderBuilder builder;
	std::string errors;
	std::istringstream stream(text);
	Json::parseFromStream(builder, stream, &value, &errors);
	return value;
}

class ClientAuthorsTest : public ::testing::Test
{
protected:
	// Members are built in this order and destroyed in reverse, so the temporary folder exists
	// before the client is constructed and outlives it.
	TempSaveDir folder;
	Client client;
};
}

TEST_F(ClientAuthorsTest, PlacedStampsMergeIntoTheHistory)
{
	Json::Value a = Parse(R"({"type":"save","username":"ann","title":"A"})");
	// There is no history yet, so the first record becomes the history itself instead of a link in
	// it.
	client.MergeStampAuthorInfo(a);
	EXPECT_EQ(client.authors, a);

	// Another user's stamp is linked whole, once.
	Json::Value b = Parse(R"({"type":"stamp","username":"bob","name":"x.stm"})");
	client.MergeStampAuthorInfo(b);
	client.MergeStampAuthorInfo(b);
	EXPECT_EQ(client.authors["links"], Parse(R"([{"type":"stamp","username":"bob","name":"x.stm"}])"));

	// The user's own stamp brings only its links.
	Json::Value own = Parse(R"({"type":"stamp","username":"ann","links":[{"username":"cid"}]})");
	// The stamp's user is the history's own user, ann, so no entry for ann is added: cid joins bob
	// in the list, which makes two links.
	client.MergeStampAuthorInfo(own);
	EXPECT_EQ(client.authors["links"].size(), 2u);
	EXPECT_EQ(client.authors["links"][1], Parse(R"({"username":"cid"})"));

	// A stamp taken from the field as it is adds nothing.
	Json::Value copy(Json::objectValue);
	copy["username"] = "dan";
	// The only link of dan's record equals the whole current history. Merging it would put the
	// history inside itself, so nothing is added, not even dan.
	copy["links"].append(client.authors);
	Json::Value before = client.authors;
	client.MergeStampAuthorInfo(copy);
	EXPECT_EQ(client.authors, before);
	client.MergeStampAuthorInfo(Json::Value());
	EXPECT_EQ(client.authors, before);
}

TEST_F(ClientAuthorsTest, MergingStopsAtTheHistoryAsItWasBeforeTheMerge)
{
	// [X, H, Y] with H the history: X is added, and H, though the history has changed by
	// then, still stops the merge before Y.
	client.authors = Parse(R"({"type":"save","username":"ann","title":"H"})");
	// The copy is taken first because adding xan gives client.authors a links member, after which
	// it no longer equals the second element.
	Json::Value history = client.authors;
	Json::Value links(Json::arrayValue);
	links.append(Parse(R"({"username":"xan"})"));
	links.append(history);
	links.append(Parse(R"({"username":"yve"})"));
	client.MergeAuthorInfo(links);
	EXPECT_EQ(client.authors["links"], Parse(R"([{"username":"xan"}])"));
	// With the new links put into the old copy the two must be equal, which shows that the merge
	// touched no other member.
	history["links"] = client.authors["links"];
	EXPECT_EQ(client.authors, history);
}

TEST_F(ClientAuthorsTest, SavesTakeTheHistoryByUser)
{
	Json::Value record = Parse(R"({"type":"localsave","username":"ann"})");
	// An empty history leaves the record without a links member, not with an empty list.
	client.SaveAuthorInfo(&record);
	EXPECT_EQ(record, Parse(R"({"type":"localsave","username":"ann"})"));

	client.authors = Parse(R"({"username":"bob","links":[{"username":"cid"}]})");
	Json::Value other = Parse(R"({"username":"ann"})");
	// The history is bob's and the save ann's, so the history goes in whole, as a single link.
	client.SaveAuthorInfo(&other);
	EXPECT_EQ(other["links"], Parse(R"([{"username":"bob","links":[{"username":"cid"}]}])"));
	Json::Value same = Parse(R"({"username":"bob","links":[{"old":1}]})");
	// Here both are bob's: the save takes the history's links in place of its own, and the old
	// entry is gone.
	client.SaveAuthorInfo(&same);
	EXPECT_EQ(same["links"], Parse(R"([{"username":"cid"}])"));
}

TEST_F(ClientAuthorsTest, MalformedRecordsChangeNothingAndNeverThrow)
{
	client.authors = Parse(R"({"username":"ann","links":"not a list"})");
	EXPECT_NO_THROW(client.MergeStampAuthorInfo(Parse(R"({"username":"bob"})")));
	// The text that stood in links gave way to a fresh list holding just the new stamp.
	EXPECT_EQ(client.authors["links"], Parse(R"([{"username":"bob"}])"));
	EXPECT_NO_THROW(client.MergeStampAuthorInfo(Parse(R"([1, 2, 3])")));
	EXPECT_NO_THROW(client.MergeStampAuthorInfo(Parse(R"({"username":"ann","links":{"a":1}})")));
	// A history that is an array has no user to compare, so the record must come back as it went
	// in.
	client.authors = Parse(R"([1, 2])");
	Json::Value record = Parse(R"({"username":"ann"})");
	EXPECT_NO_THROW(client.SaveAuthorInfo(&record));
	EXPECT_EQ(record, Parse(R"({"username":"ann"})"));
}
