// Client's blocking save server calls against the development save server on
// loopback: the exact requests they send, the results they read and every refusal.
#include <gtest/gtest.h>

#include <memory>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "client/SaveServerProcess.h"

namespace
{
// Gives each test a running save server with two accounts and a client that points at it but isn't
// logged in. Tests log in through LogIn, clear the server's log, make one call and then inspect
// the logged request with OnlyRequest.
class ClientServerTest : public ::testing::Test
{
protected:
	// The accounts are registered before the server starts. The order of the two matters as well:
	// alice comes first, and the login test expects her to have user id 1. A failed start is fatal
	// here, so the test body doesn't run against a missing server.
	void SetUp() override
	{
		server.AddUser("alice", "secret");
		server.AddUser("bob", "hunter2");
		ASSERT_TRUE(server.Start());
		client.Initialise("");
		// Both hosts lead to the same process, so save data requests land in the same log as the
		// other calls.
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
	}

	// Login only fills the User it is given; SetAuthUser is what makes later calls carry the
	// session. The check is an EXPECT because the fatal ASSERT macros can't be used in a function
	// that returns a value.
	User LogIn(const std::string& name, const std::string& password)
	{
		User user;
		EXPECT_EQ(client.Login(name, password, user), 0) << client.GetLastError();
		client.SetAuthUser(user);
		return user;
	}

	// Uploads a small save as the current user and returns the id that UploadSave stored in the
	// info. LogIn must come first, or the upload is refused as not authenticated. The description
	// is derived from the name, "about Lamp" for "Lamp", and the details test relies on that.
	int Upload(const std::string& name, bool published = true)
	{
		SaveInfo info(0, 0, 0, 0, 0, "", name);
		info.SetDescription("about " + name);
		info.SetPublished(published);
		info.SetGameSave(new GameSave(4, 4));
		EXPECT_EQ(client.UploadSave(info), 0) << client.GetLastError();
		return info.GetID();
	}

	// The one request the last call made.
	Json::Value OnlyRequest()
	{
		// The log must be cleared right before the call under test, since requests of an earlier
		// login or upload would be counted too. An empty log gives a null value, so the caller's
		// checks fail without reading past the end.
		std::vector<Json::Value> requests = server.Requests();
		EXPECT_EQ(requests.size(), 1u);
		return requests.empty() ? Json::Value() : requests.back();
	}

	// Destruction runs in reverse order: first the client, then the server it talks to, then the
	// folder.
	TempSaveDir folder;
	SaveServerProcess server;
	Client client;
};
}

// Feeds ParseServerReturn directly, so no server is needed.
TEST(ParseServerReturnTest, StatusesAndBodiesBecomeResultsAndErrors)
{
	TempSaveDir folder;
	Client client;
	struct Case
	{
		// Null stands for a reply without a body, which is not the same as an empty text.
		const char* body;
		int status;
		// Chooses how the body is judged: as a JSON document, or as plain text that must begin
		// with "OK".
		bool json;
		int result;
		std::string error; // a trailing '*' matches any rest
	};
	// The status is judged first: "OK" with 302 still fails, and a missing body is reported as 603
	// only when the status is 200. In JSON, a missing Status counts as success even beside an
	// Error text, but a Status of the wrong type or a root that isn't an object is unreadable. A
	// body "Error: 401" under status 200 is treated as that HTTP error, with extra spaces and
	// trailing text ignored and a non-number read as 0. In plain text "OK" is case-sensitive, and
	// a body without it becomes the error message itself.
	const Case cases[] = {
		{ nullptr, 200, true, 1, "HTTP Error 603: Malformed Response" },
		{ nullptr, 302, true, 1, "HTTP Error 302: Found" },
		{ "OK", 302, false, 1, "HTTP Error 302: Found" },
		{ nullptr, 0, true, 1, "HTTP Error 0: Status code 0 (bug?)" },
		{ "whatever", 404, true, 1, "HTTP Error 404: Not Found" },
		{ nullptr, 605, false, 1, "HTTP Error 605: Request Timed Out" },
		{ "{}", 200, true, 0, "" },
		{ "{\"Status\":1}", 200, true, 0, "" },
		{ "{\"Error\":\"ignored\"}", 200, true, 0, "" },
		{ "{\"Status\":0}", 200, true, 1, "Unspecified Error" },
		{ "{\"Status\":0,\"Error\":\"Save is locked\"}", 200, true, 1, "Save is locked" },
		{ "{\"Status\":\"1\"}", 200, true, 1, "Could not read response: *" },
		{ "[]", 200, true, 1, "Could not read response: *" },
		{ "[1,2]", 200, true, 1, "Could not read response: *" },
		{ "null", 200, true, 1, "Could not read response: *" },
		{ "true", 200, true, 1, "Could not read response: *" },
		{ "<html><body>Oops</body></html>", 200, true, 1, "Could not read response: *" },
		{ "Error: 401", 200, true, 1, "HTTP Error 401: Unauthorized" },
		{ "Error:  404 more", 200, true, 1, "HTTP Error 404: Not Found" },
		{ "Error: abc", 200, true, 1, "HTTP Error 0: Status code 0 (bug?)" },
		{ "OK", 200, false, 0, "" },
		{ "OK 123 and more", 200, false, 0, "" },
		{ "ok", 200, false, 1, "ok" },
		{ "You cannot vote", 200, false, 1, "You cannot vote" },
	};
	for (auto& c : cases)
	{
		// A leftover message shows that a successful parse clears the last error: the rows with an
		// empty error would otherwise still read "stale".
		client.SetLastError("stale");
		// The table holds constant text, so each body is copied to get a writable, null-terminated
		// buffer to pass on.
		std::string body = c.body ? c.body : "";
		int result = client.ParseServerReturn(c.body ? &body[0] : nullptr, c.status, c.json);
		std::string label = std::string(c.body ? c.body : "(null)") + " " + std::to_string(c.status);
		EXPECT_EQ(result, c.result) << label;
		std::string error = client.GetLastError();
		if (!c.error.empty() && c.error.back() == '*')
		{
			// Compares only the part before the '*'. The check after it demands at least one more
			// character, so the message must also give a detail of what went wrong.
			EXPECT_EQ(error.compare(0, c.error.size() - 1, c.error, 0, c.error.size() - 1), 0) << label << ": " << error;
			EXPECT_GT(error.size(), c.error.size() - 1) << label;
		}
		else
			EXPECT_EQ(error, c.error) << label;
	}
}

TEST_F(ClientServerTest, LoginSendsTheNameAndHashAndFillsTheUser)
{
	server.Notify("alice", "First", "http%3A%2F%2Fone");
	server.Notify("alice", "Second", "http%3A%2F%2Ftwo");
	// OnlyRequest accepts exactly one entry, so the log starts empty.
	server.ClearLog();
	User user;
	// Starts from the highest rank to show that Login overwrites the field even when the account
	// has no rank.
	user.UserElevation = User::ElevationAdmin;
	ASSERT_EQ(client.Login("alice", "secret", user), 0) << client.GetLastError();
	EXPECT_EQ(user.UserID, 1);
	EXPECT_EQ(user.Username, "alice");
	EXPECT_EQ(user.SessionID.size(), 32u);
	EXPECT_FALSE(user.SessionKey.empty());
	EXPECT_EQ(user.UserElevation, User::ElevationNone);
	// Logging in does not change the session by itself.
	EXPECT_EQ(client.GetAuthUser().UserID, 0);

	// Taken before the refused login below, which would add a second request to the log.
	Json::Value request = OnlyRequest();
	EXPECT_EQ(request["Method"].asString(), "POST");
	EXPECT_EQ(request["Target"].asString(), "/Login.json");
	// The log never holds the hash; the refused login below shows that the server checks it.
	EXPECT_EQ(FormOf(request), (std::vector<std::pair<std::string, std::string>>{
	                               { "Username", "alice" }, { "Hash", "[redacted]" } }));
	EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-User-Id"));
	EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-User"));
	EXPECT_EQ(client.GetServerNotifications(),
	          (std::vector<std::pair<std::string, std::string>>{ { "First", "http://one" }, { "Second", "http://two" } }));

	// The same User is passed again on purpose: a refused login must wipe the id and session left
	// from the successful one, so a caller can't go on with stale values.
	EXPECT_EQ(client.Login("alice", "wrong", user), 1);
	EXPECT_EQ(client.GetLastError(), "Username or password incorrect");
	EXPECT_EQ(user.UserID, 0);
	EXPECT_EQ(user.SessionID, "");
}

// Replaces the login reply with broken or unusual ones. The first row shows that a reply can
// succeed and still leave the user id at 0; the last one shows that a rank the client doesn't know
// is read as none and doesn't fail the login.
TEST_F(ClientServerTest, LoginRepliesThatCannotBeUsedFail)
{
	struct Case
	{
		std::string mode, query;
		int result;
		std::string error;
		int userID;
	};
	const Case cases[] = {
		{ "body", "Body=%7B%22Status%22%3A1%7D", 0, "", 0 },
		{ "status", "Status=302", 1, "HTTP Error 302: Found", 0 },
		{ "error401", "", 1, "HTTP Error 401: Unauthorized", 0 },
		{ "badjson", "", 1, "Could not read response: ", 0 },
		{ "body", "Body=%7B%22Status%22%3A1%2C%22UserID%22%3A%5B%5D%7D", 1, "Could not read response: ", 0 },
		{ "body", "Body=%7B%22Status%22%3A1%2C%22UserID%22%3A7%2C%22Elevation%22%3A%22Modern%22%7D", 0, "", 7 },
	};
	for (auto& c : cases)
	{
		// Each row arms its own fault for a single login request. The query is appended only when
		// there is one, so no stray '&' ends the parameters.
		server.SetFault(c.mode, "Match=/Login.json&Times=1" + (c.query.empty() ? "" : "&" + c.query));
		User user;
		EXPECT_EQ(client.Login("alice", "secret", user), c.result) << c.query;
		// Only the beginning is compared, because the parser's own detail follows "Could not read
		// response: ".
		EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error) << c.query;
		EXPECT_EQ(user.UserID, c.userID) << c.query;
		EXPECT_EQ(user.UserElevation, User::ElevationNone) << c.query;
	}
}

// Alice owns the save, but the first table runs as bob, so it covers what another user may do and
// the second what the owner may do. Both compare the address, form and session of each request
// with the exact expected text.
TEST_F(ClientServerTest, SaveActionsSendTheirRequestsWithTheSession)
{
	User alice = LogIn("alice", "secret");
	int id = Upload("Bridge");
	User bob = LogIn("bob", "hunter2");
	std::string idText = std::to_string(id);
	struct Case
	{
		// The call is kept as a function and made inside the loop, so that the log can be cleared
		// just before it.
		std::function<int()> call;
		std::string method, target;
		std::vector<std::pair<std::string, std::string>> form;
	};
	// The log shows where the session key went, never the key itself.
	const std::string key = "[redacted]";
	// The calls differ in where the session goes: voting and commenting send it in the headers
	// alone, while reporting and favouriting also put the key in the address. Removing a favourite
	// is the same request as adding one, plus Mode=Remove.
	const Case cases[] = {
		{ [&] { return client.ExecVote(id, 1); }, "POST", "/Vote.api", { { "ID", idText }, { "Action", "Up" } } },
		{ [&] { return client.AddComment(id, "Nice & neat"); }, "POST", "/Browse/Comments.json?ID=" + idText,
		  { { "Comment", "Nice & neat" } } },
		{ [&] { return client.ReportSave(id, "Spam"); }, "POST", "/Browse/Report.json?ID=" + idText + "&Key=" + key,
		  { { "Reason", "Spam" } } },
		{ [&] { return client.FavouriteSave(id, true); }, "GET", "/Browse/Favourite.json?ID=" + idText + "&Key=" + key,
		  {} },
		{ [&] { return client.FavouriteSave(id, false); }, "GET",
		  "/Browse/Favourite.json?ID=" + idText + "&Key=" + key + "&Mode=Remove", {} },
	};
	for (auto& c : cases)
	{
		server.ClearLog();
		EXPECT_EQ(c.call(), 0) << c.target << ": " << client.GetLastError();
		EXPECT_EQ(client.GetLastError(), "") << c.target;
		Json::Value request = OnlyRequest();
		EXPECT_EQ(request["Method"].asString(), c.method) << c.target;
		EXPECT_EQ(request["Target"].asString(), c.target);
		EXPECT_EQ(FormOf(request), c.form) << c.target;
		EXPECT_EQ(LoggedHeader(request, "X-Auth-User-Id"), std::to_string(bob.UserID)) << c.target;
		EXPECT_EQ(request["SessionUser"].asInt(), bob.UserID) << c.target;
		// KeyMatches must be true exactly when the address has a Key: false for the vote, true for
		// the report. A wrong key in the address would break the equality although the log hides
		// its value.
		EXPECT_EQ(request["KeyMatches"].asBool(), request["Query"].isMember("Key")) << c.target;
	}
	// Refusals come back as the server's own text.
	EXPECT_EQ(client.ExecVote(id, -1), 1);
	EXPECT_EQ(client.GetLastError(), "You have already voted on this save");
	// Bob isn't the owner. The refusal also leaves the save in place for the owner's calls below.
	EXPECT_EQ(client.DeleteSave(id), 1);
	EXPECT_EQ(client.GetLastError(), "You cannot change this save");

	// Uses the User from alice's first login again, so her session must have outlived bob's login.
	client.SetAuthUser(alice);
	struct OwnerCase
	{
		std::function<int()> call;
		std::string target;
		std::vector<std::pair<std::string, std::string>> form;
	};
	// The order matters: the save is unpublished, published again and deleted last, as nothing
	// could be done with it afterwards. The ActionPublish value is one zero byte, built with a
	// length because a string made from the literal "\0" would be empty.
	const OwnerCase ownerCases[] = {
		{ [&] { return client.UnpublishSave(id); },
		  "/Browse/Delete.json?ID=" + idText + "&Mode=Unpublish&Key=" + key, {} },
		{ [&] { return client.PublishSave(id); }, "/Browse/View.json?ID=" + idText + "&Key=" + key,
		  { { "ActionPublish", std::string(1, '\0') } } },
		{ [&] { return client.DeleteSave(id); },
		  "/Browse/Delete.json?ID=" + idText + "&Mode=Delete&Key=" + key, {} },
	};
	for (auto& c : ownerCases)
	{
		server.ClearLog();
		EXPECT_EQ(c.call(), 0) << c.target << ": " << client.GetLastError();
		Json::Value request = OnlyRequest();
		EXPECT_EQ(request["Target"].asString(), c.target);
		EXPECT_EQ(FormOf(request), c.form) << c.target;
	}
	// Shows that the deletion took effect on the server and wasn't merely answered with success.
	EXPECT_EQ(client.GetSave(id, 0), nullptr);
}

// Only 1 is sent as "Up" in these tests; 0 and 2 show that neither the sign nor a non-zero value
// decides it.
TEST_F(ClientServerTest, VotesOtherThanUpAreDown)
{
	LogIn("alice", "secret");
	for (int direction : { -1, 0, 2 })
	{
		// The canned reply lets each vote succeed although no save was uploaded and the same user
		// votes three times, which the server would otherwise refuse.
		server.SetFault("body", "Match=/Vote.api&Times=1&Body=OK");
		server.ClearLog();
		EXPECT_EQ(client.ExecVote(5, direction), 0);
		// The form keeps the order in which it was sent: ID first, Action second.
		EXPECT_EQ(FormOf(OnlyRequest())[1], std::make_pair(std::string("Action"), std::string("Down")));
	}
}

TEST_F(ClientServerTest, LoggedOutCallsFailWithoutConnecting)
{
	server.ClearLog();
	SaveInfo info(0, 0, 0, 0, 0, "", "x");
	// The save has content, so the upload is refused for the missing login and not with "Empty
	// game save".
	info.SetGameSave(new GameSave(4, 4));
	// Each entry makes one call and returns true if it failed in its own way: a result of 1, or a
	// null list for the tag calls. Those lists belong to the caller, so they go into a unique_ptr
	// even though null is expected.
	const std::function<bool()> calls[] = {
		[&] { return client.ExecVote(1, 1) == 1; },
		[&] { return client.AddComment(1, "x") == 1; },
		[&] { return client.ReportSave(1, "x") == 1; },
		[&] { return client.PublishSave(1) == 1; },
		[&] { return client.UnpublishSave(1) == 1; },
		[&] { return client.DeleteSave(1) == 1; },
		[&] { return client.FavouriteSave(1, true) == 1; },
		[&] { return client.UploadSave(info) == 1; },
		[&] {
			std::unique_ptr<std::list<std::string>> tags(client.AddTag(1, "x"));
			return !tags;
		},
		[&] {
			std::unique_ptr<std::list<std::string>> tags(client.RemoveTag(1, "x"));
			return !tags;
		},
	};
	for (auto& call : calls)
	{
		// Cleared before every call, so the message can't be left over from the one before.
		client.SetLastError("");
		EXPECT_TRUE(call());
		EXPECT_EQ(client.GetLastError(), "Not authenticated");
	}
	// The refusal has to come from the client itself: not one of the calls may have reached the
	// server.
	EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ClientServerTest, SearchSendsAnEncodedQueryAndReadsTheSaves)
{
	struct Case
	{
		std::string query, sort, category, target;
	};
	// "votes" adds no sort text, yet Search_Query is still sent, empty. "date" is appended to the
	// query as "sort:date", with a space between only if there is a query. With both empty the
	// parameter is left out. The '&' in "a&Count=9" is sent as %26, so it stays part of the search
	// and can't override Count.
	const Case cases[] = {
		{ "", "votes", "", "/Browse.json?Start=0&Count=20&Search_Query=" },
		{ "lava lamp", "date", "", "/Browse.json?Start=0&Count=20&Search_Query=lava%20lamp%20sort%3Adate" },
		{ "", "date", "", "/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate" },
		{ "", "", "", "/Browse.json?Start=0&Count=20" },
		{ "a&Count=9", "", "by:abc", "/Browse.json?Start=0&Count=20&Search_Query=a%26Count%3D9&Category=by%3Aabc" },
	};
	for (auto& c : cases)
	{
		server.ClearLog();
		// Starts at an impossible value, so the 0 below must have been set by the call.
		int total = -1;
		std::unique_ptr<std::vector<SaveInfo*>> saves(client.SearchSaves(0, 20, c.query, c.sort, c.category, total));
		ASSERT_NE(saves, nullptr) << client.GetLastError();
		EXPECT_TRUE(saves->empty());
		EXPECT_EQ(total, 0);
		Json::Value request = OnlyRequest();
		EXPECT_EQ(request["Target"].asString(), c.target);
		// Nobody has logged in yet, so the search must work without a session.
		EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-User-Id"));
	}

	User alice = LogIn("alice", "secret");
	int first = Upload("Lava lamp");
	int second = Upload("Water wheel");
	// Unpublished, so it must be missing from both the list and the total below, even though its
	// owner is the one searching.
	Upload("Hidden", false);
	server.ClearLog();
	int total = 0;
	std::unique_ptr<std::vector<SaveInfo*>> saves(client.SearchSaves(0, 20, "", "date", "", total));
	ASSERT_NE(saves, nullptr) << client.GetLastError();
	EXPECT_EQ(total, 2);
	ASSERT_EQ(saves->size(), 2u);
	// Sorted by date with the newest first, so the second upload leads.
	EXPECT_EQ((*saves)[0]->GetID(), second);
	EXPECT_EQ((*saves)[1]->GetID(), first);
	EXPECT_EQ((*saves)[1]->GetName(), "Lava lamp");
	EXPECT_EQ((*saves)[1]->GetSaveUserName(), "alice");
	EXPECT_TRUE((*saves)[1]->GetPublished());
	EXPECT_GT((*saves)[1]->dateCreated, 0);
	// The unique_ptr frees only the vector; the saves in it belong to the caller and are deleted
	// one by one.
	for (SaveInfo* save : *saves)
		delete save;
	EXPECT_EQ(OnlyRequest()["SessionUser"].asInt(), alice.UserID);
}

// A failed search gives a null list, unlike one that finds nothing, which gives an empty list. The
// rows cover an HTTP error, a refusal in the server's own words and replies that can't be read;
// one bad entry is enough to reject the whole list.
TEST_F(ClientServerTest, SearchFailuresGiveNullAndTheReason)
{
	struct Case
	{
		std::string mode, query, error;
	};
	const Case cases[] = {
		{ "status", "Status=500", "HTTP Error 500: Internal Server Error" },
		{ "body", "Body=%7B%22Status%22%3A0%2C%22Error%22%3A%22Search%20is%20off%22%7D", "Search is off" },
		{ "error401", "", "HTTP Error 401: Unauthorized" },
		{ "badjson", "", "Could not read response: " },
		// The third save is a number, not a record.
		{ "body", "Body=%7B%22Count%22%3A3%2C%22Saves%22%3A%5B%7B%7D%2C%7B%7D%2C5%5D%7D", "Could not read response: " },
	};
	for (auto& c : cases)
	{
		server.SetFault(c.mode, "Match=/Browse.json&Times=1" + (c.query.empty() ? "" : "&" + c.query));
		int total = -1;
		std::unique_ptr<std::vector<SaveInfo*>> saves(client.SearchSaves(0, 20, "", "", "", total));
		EXPECT_EQ(saves, nullptr) << c.query;
		EXPECT_EQ(client.GetLastError().substr(0, c.error.size()), c.error) << c.query;
		EXPECT_FALSE(client.GetLastError().empty());
	}
	// A save without a name is still a save.
	server.SetFault("body", "Match=/Browse.json&Times=1&Body=%7B%22Count%22%3A3%2C%22Saves%22%3A%5B%7B%7D%2Cnull%2C%7B%22ID%22%3A9%7D%5D%7D");
	int total = 0;
	// A null entry is accepted where a number was rejected above, and still takes its place in the
	// list, so the size agrees with the total of 3.
	std::unique_ptr<std::vector<SaveInfo*>> saves(client.SearchSaves(0, 20, "", "", "", total));
	ASSERT_NE(saves, nullptr);
	EXPECT_EQ(saves->size(), 3u);
	EXPECT_EQ(total, 3);
	for (SaveInfo* save : *saves)
		delete save;
}

// Follows one tag through adding, listing and removing, then replaces replies to tell an empty
// list from a failure. AddTag and RemoveTag return the tags the save has afterwards, owned by the
// caller.
TEST_F(ClientServerTest, TagsAreListedWithoutTheSessionAndEditedWithIt)
{
	User alice = LogIn("alice", "secret");
	int id = Upload("Reactor");
	std::string idText = std::to_string(id);

	server.ClearLog();
	std::unique_ptr<std::list<std::string>> tags(client.AddTag(id, "nuclear"));
	ASSERT_NE(tags, nullptr) << client.GetLastError();
	EXPECT_EQ(*tags, std::list<std::string>({ "nuclear" }));
	Json::Value request = OnlyRequest();
	EXPECT_EQ(request["Target"].asString(), "/Browse/EditTag.json?Op=add&ID=" + idText + "&Tag=nuclear&Key=[redacted]");
	EXPECT_TRUE(request["KeyMatches"].asBool());
	EXPECT_EQ(LoggedHeader(request, "X-Auth-User-Id"), std::to_string(alice.UserID));

	// A tag cannot add parameters to the address.
	server.ClearLog();
	tags.reset(client.AddTag(id, "a&Op=delete b"));
	EXPECT_EQ(tags, nullptr);
	EXPECT_EQ(client.GetLastError(), "Invalid tag");
	// The server's parsed view of the address holds the whole text as one value, so the '&' and
	// '=' arrived encoded and "Op" stayed "add".
	EXPECT_EQ(OnlyRequest()["Query"]["Tag"].asString(), "a&Op=delete b");

	server.ClearLog();
	int total = 0;
	// With no search text the Search_Query parameter is left out altogether, as the address
	// checked below shows. The session headers are absent although alice is logged in.
	std::unique_ptr<std::vector<std::pair<std::string, int>>> listed(client.GetTags(0, 24, "", total));
	ASSERT_NE(listed, nullptr) << client.GetLastError();
	EXPECT_EQ(total, 1);
	EXPECT_EQ(*listed, (std::vector<std::pair<std::string, int>>{ { "nuclear", 1 } }));
	request = OnlyRequest();
	EXPECT_EQ(request["Target"].asString(), "/Browse/Tags.json?Start=0&Count=24");
	EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-User-Id"));
	server.ClearLog();
	listed.reset(client.GetTags(0, 24, "nu cl", total));
	EXPECT_EQ(OnlyRequest()["Target"].asString(), "/Browse/Tags.json?Start=0&Count=24&Search_Query=nu%20cl");

	tags.reset(client.RemoveTag(id, "nuclear"));
	ASSERT_NE(tags, nullptr) << client.GetLastError();
	// An empty list means that the last tag is gone; null would mean that the call failed.
	EXPECT_TRUE(tags->empty());

	// A refusal that arrives as status 200 is not read as an error by the tag list.
	server.SetFault("body", "Match=/Browse/Tags.json&Times=1&Body=%7B%22Status%22%3A0%2C%22Error%22%3A%22Off%22%7D");
	listed.reset(client.GetTags(0, 24, "", total));
	ASSERT_NE(listed, nullptr);
	EXPECT_TRUE(listed->empty());
	EXPECT_EQ(client.GetLastError(), "");
	server.SetFault("status", "Match=/Browse/Tags.json&Times=1&Status=404");
	listed.reset(client.GetTags(0, 24, "", total));
	EXPECT_EQ(listed, nullptr);
	// The tag list reports the bare reason, without the "HTTP Error 404: " prefix that the edit
	// calls put before theirs, as the 302 at the end of this test shows.
	EXPECT_EQ(client.GetLastError(), "Not Found");

	server.SetFault("body", "Match=/Browse/EditTag.json&Times=1&Body=%7B%22Status%22%3A1%7D");
	tags.reset(client.AddTag(id, "x"));
	// A successful reply that lists no tags gives an empty list and not null.
	ASSERT_NE(tags, nullptr);
	EXPECT_TRUE(tags->empty());
	server.SetFault("status", "Match=/Browse/EditTag.json&Times=1&Status=302");
	tags.reset(client.AddTag(id, "x"));
	EXPECT_EQ(tags, nullptr);
	EXPECT_EQ(client.GetLastError(), "HTTP Error 302: Found");
}

TEST_F(ClientServerTest, UploadSendsFourPartsAndReadsTheNewId)
{
	User alice = LogIn("alice", "secret");
	server.ClearLog();
	// The save starts with an id of its own, as one loaded earlier would. It isn't among the four
	// form fields, and UploadSave replaces it with the id from the reply.
	SaveInfo info(77, 0, 0, 0, 0, "", "Clock");
	info.SetDescription("Ticks");
	info.SetPublished(false);
	info.SetGameSave(new GameSave(4, 4));
	ASSERT_EQ(client.UploadSave(info), 0) << client.GetLastError();
	EXPECT_GT(info.GetID(), 0);
	Json::Value request = OnlyRequest();
	EXPECT_EQ(request["Target"].asString(), "/Save.api");
	EXPECT_EQ(FormOf(request), (std::vector<std::pair<std::string, std::string>>{
	                               { "Name", "Clock" }, { "Description", "Ticks" }, { "Data", "<file save.bin>" }, { "Publish", "Private" } }));
	EXPECT_EQ(request["SessionUser"].asInt(), alice.UserID);
	std::vector<unsigned char> stored = client.GetSaveData(info.GetID(), 0);
	// Compared through iterator ranges, so zero bytes inside the data don't cut the comparison
	// short.
	std::vector<char> sent = info.GetGameSave()->Serialise();
	EXPECT_EQ(std::string(stored.begin(), stored.end()), std::string(sent.begin(), sent.end()));

	struct Case
	{
		std::string body;
		int result, id;
		std::string error;
	};
	// The id is read from the fourth character on, whatever the third one is: "OK 123456" and
	// "OK:42" give 123456 and 42, but "OK42" loses its 4 and gives 2. An id of 0 or no number
	// counts as a failure, though the reply began with "OK".
	const Case cases[] = {
		{ "OK%20123456", 0, 123456, "" },
		{ "OK%3A42", 0, 42, "" },
		{ "OK42", 0, 2, "" },
		{ "OK%200", 1, 0, "Server did not return Save ID" },
		{ "OK", 1, 0, "Server did not return Save ID" },
		{ "Save%20name%20taken", 1, 0, "Save name taken" },
	};
	for (auto& c : cases)
	{
		server.SetFault("body", "Match=/Save.api&Times=1&Body=" + c.body);
		// Reset for every row, so a 0 after a failure shows that the client cleared the id and
		// didn't just leave it alone.
		info.SetID(9);
		EXPECT_EQ(client.UploadSave(info), c.result) << c.body;
		EXPECT_EQ(info.GetID(), c.id) << c.body;
		EXPECT_EQ(client.GetLastError(), c.error) << c.body;
	}
	server.SetFault("status", "Match=/Save.api&Times=1&Status=302");
	EXPECT_EQ(client.UploadSave(info), 1);
	EXPECT_EQ(client.GetLastError(), "HTTP Error 302: Found");

	// No game save was set. This is refused with the old id 5 intact, whereas the failed replies
	// above reset it to 0.
	SaveInfo empty(5, 0, 0, 0, 0, "", "Nothing");
	EXPECT_EQ(client.UploadSave(empty), 1);
	EXPECT_EQ(client.GetLastError(), "Empty game save");
	EXPECT_EQ(empty.GetID(), 5);
}

TEST_F(ClientServerTest, SaveDetailsAndDataComeBackOrSayWhyNot)
{
	LogIn("alice", "secret");
	int id = Upload("Lamp");
	// AddTag hands its list to the caller, so the unused results are deleted at once. The tags are
	// added as b, a and expected back as a, b, which shows that they don't come in order of
	// adding.
	delete client.AddTag(id, "b");
	delete client.AddTag(id, "a");
	server.ClearLog();
	std::unique_ptr<SaveInfo> save(client.GetSave(id, 0));
	ASSERT_NE(save, nullptr) << client.GetLastError();
	EXPECT_EQ(save->GetID(), id);
	EXPECT_EQ(save->GetName(), "Lamp");
	EXPECT_EQ(save->GetDescription(), "about Lamp");
	EXPECT_EQ(save->GetTags(), std::list<std::string>({ "a", "b" }));
	EXPECT_EQ(save->viewCount, 1);
	Json::Value request = OnlyRequest();
	EXPECT_EQ(request["Target"].asString(), "/Browse/View.json?ID=" + std::to_string(id));
	EXPECT_TRUE(HasLoggedHeader(request, "X-Auth-User-Id"));

	server.ClearLog();
	int length = -1;
	// This overload returns a raw buffer and its length. It must be released with free, not
	// delete.
	unsigned char* data = client.GetSaveData(id, save->dateUpdated, length);
	ASSERT_NE(data, nullptr) << client.GetLastError();
	EXPECT_GT(length, 0);
	free(data);
	request = OnlyRequest();
	// The update time is part of the file name; passing 0 as the date, as in the upload test, asks
	// without a particular one.
	EXPECT_EQ(request["Target"].asString(), "/" + std::to_string(id) + "_" + std::to_string(save->dateUpdated) + ".vsc");
	// The static host never gets the session.
	EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-User-Id"));
	EXPECT_FALSE(HasLoggedHeader(request, "X-Auth-Session-Key"));

	// Only one save exists, so id + 100 can't be found. The two calls word the same 404
	// differently: the data call with the "HTTP Error 404: " prefix, the details call without it.
	data = client.GetSaveData(id + 100, 0, length);
	EXPECT_EQ(data, nullptr);
	EXPECT_EQ(client.GetLastError(), "HTTP Error 404: Not Found");
	save.reset(client.GetSave(id + 100, 0));
	EXPECT_EQ(save, nullptr);
	EXPECT_EQ(client.GetLastError(), "Not Found");
	server.SetFault("badjson", "Match=/Browse/View.json&Times=1");
	save.reset(client.GetSave(id, 0));
	EXPECT_EQ(save, nullptr);
	// 25 is the length of "Could not read response: " with its final space; the parser's detail
	// after it isn't compared.
	EXPECT_EQ(client.GetLastError().substr(0, 25), "Could not read response: ");
}

// The delayed reply stays within the client's idle limit, so it must be waited for and read as
// usual. The total moves from -1 to 0, which shows that the reply was used.
TEST_F(ClientServerTest, SlowRepliesStillArrive)
{
	server.SetFault("slow", "Match=/Browse/Tags.json&Times=1&Delay=300");
	int total = -1;
	std::unique_ptr<std::vector<std::pair<std::string, int>>> listed(client.GetTags(0, 24, "", total));
	ASSERT_NE(listed, nullptr) << client.GetLastError();
	EXPECT_EQ(total, 0);
}

TEST_F(ClientServerTest, WithoutAServerSettingNothingIsSent)
{
	// Undoes the host set in SetUp. The error checked below is the client's own constant, and the
	// empty log shows that neither the search nor the login connected.
	client.SetPref(Client::SaveServerHostKey, "");
	int total = 0;
	std::unique_ptr<std::vector<SaveInfo*>> saves(client.SearchSaves(0, 20, "", "", "", total));
	EXPECT_EQ(saves, nullptr);
	EXPECT_EQ(client.GetLastError(), Client::NoServerError);
	User user;
	EXPECT_EQ(client.Login("alice", "secret", user), 1);
	EXPECT_TRUE(server.Requests().empty());
}

// This test takes as long as the idle limit itself. The total still ends at 0 and not -1, so a
// failed call resets it too.
TEST_F(ClientServerTest, ATruncatedReplyEndsAsATimeOut)
{
	// The server announces the whole body, sends half and hangs up; the client waits for
	// the rest until its idle limit (16 s) and reports the time-out.
	server.SetFault("truncate", "Match=/Browse/Tags.json&Times=1");
	int total = -1;
	std::unique_ptr<std::vector<std::pair<std::string, int>>> listed(client.GetTags(0, 24, "", total));
	EXPECT_EQ(listed, nullptr);
	EXPECT_EQ(client.GetLastError(), "Request Timed Out");
	EXPECT_EQ(total, 0);
}
