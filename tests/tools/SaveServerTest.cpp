// The development save server spoken to directly: logins and sessions, the save
// endpoints and the static host, the request log and the fault modes tests rely on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "SaveServerCalls.h"

using namespace saveservercalls;

namespace
{
// Talks to a freshly started server over plain HTTP and checks replies, stored data and the
// request log. Each test gets its own server with the users alice, bob and mod, numbered 1 to 3 in
// the order they were added. Most tests log in first, pass the Session to uploads and calls, and
// compare the parsed JSON. Where a reply alone proves too little, they read the database or the
// log in the data folder. The later tests make writes fail, restart the server or spoil its
// replies on purpose.
class SaveServerTest : public ServerWithUsers
{
};
}

TEST_F(SaveServerTest, LoginAcceptsOnlyTheRightHashAndKeepsNoPassword)
{
	Json::Value good = LoginReply(port, "alice", "secret");
	EXPECT_EQ(good["Status"].asInt(), 1);
	EXPECT_EQ(good["UserID"].asInt(), 1);
	EXPECT_EQ(good["SessionID"].asString().size(), 32u);
	EXPECT_FALSE(good["SessionKey"].asString().empty());
	EXPECT_EQ(good["Elevation"].asString(), "None");
	EXPECT_EQ(LoginReply(port, "mod", "m")["Elevation"].asString(), "Mod");

	// A password that differs only in case and an unknown name get the same message, so the reply
	// does not tell which of the two was wrong.
	for (auto& wrong : { std::make_pair("alice", "Secret"), std::make_pair("carol", "secret") })
	{
		Json::Value refused = LoginReply(port, wrong.first, wrong.second);
		EXPECT_EQ(refused["Status"].asInt(), 0);
		EXPECT_EQ(refused["Error"].asString(), "Username or password incorrect");
	}

	// The moderator's password is not searched for: it is a single letter that already occurs in
	// the user name.
	std::string content = ReadText(server.DataFolder() + "/db.json");
	EXPECT_EQ(content.find("secret"), std::string::npos);
	EXPECT_EQ(content.find("hunter2"), std::string::npos);
}

TEST_F(SaveServerTest, NotificationsArriveWithTheNextLoginOnce)
{
	// Text and link are given percent-encoded; %20 arrives as a blank and %3A%2F%2F as "://".
	server.Notify("alice", "Hello%20there", "http%3A%2F%2Fexample");
	Json::Value first = LoginReply(port, "alice", "secret");
	ASSERT_EQ(first["Notifications"].size(), 1u);
	EXPECT_EQ(first["Notifications"][0]["Text"].asString(), "Hello there");
	EXPECT_EQ(first["Notifications"][0]["Link"].asString(), "http://example");
	// The first login used the notification up, so the second finds none.
	EXPECT_EQ(LoginReply(port, "alice", "secret")["Notifications"].size(), 0u);
}

TEST_F(SaveServerTest, CallsNeedAValidSessionAndKey)
{
	Session alice = Login(port, "alice", "secret");
	int id = Upload(port, alice, "Bridge", "VSF1data", true);
	ASSERT_GT(id, 0);

	Session forged = alice;
	// As long as a real session id, but not one that the server gave out.
	forged.sessionId = "0123456789ABCDEF0123456789ABCDEF";
	EXPECT_EQ(Upload(port, forged, "Forged", "VSF1", true), 0);
	Session otherUser = alice;
	// The session belongs to user 1, so naming user 2 beside it must fail although the session
	// itself is valid.
	otherUser.userId = "2";
	EXPECT_EQ(Upload(port, otherUser, "Forged", "VSF1", true), 0);
	// Only a user number in X-Auth-User is sent, with no session key, and that does not count as a
	// login.
	std::string userOnly = RawRequest(port, MultipartPost("/Save.api", { { "Name", "x" }, { "Data:save.bin", "y" } },
	                                                      { "X-Auth-User: 1" }))
	                           .body;
	EXPECT_EQ(userOnly, "Not authenticated");

	// Ends in "Key=" so that each call appends its own key. The refused calls come first, because
	// the last one really deletes the save, which also shows that the refusals left it in place.
	std::string target = "/Browse/Delete.json?ID=" + std::to_string(id) + "&Mode=Delete&Key=";
	EXPECT_EQ(ParseJson(AuthGet(port, alice, target + "WRONG").body)["Error"].asString(), "Invalid session key");
	Session bob = Login(port, "bob", "hunter2");
	// Bob's session and key are both valid here, so the refusal can only come from the save not
	// being his.
	EXPECT_EQ(ParseJson(AuthGet(port, bob, target + bob.key).body)["Error"].asString(), "You cannot change this save");
	EXPECT_EQ(ParseJson(AuthGet(port, alice, target + alice.key).body)["Status"].asInt(), 1);
	int status = 0;
	RawGet(port, "/Browse/View.json?ID=" + std::to_string(id), &status);
	EXPECT_EQ(status, 404);
}

TEST_F(SaveServerTest, UploadedSavesAreListedViewedAndServedStatically)
{
	Session alice = Login(port, "alice", "secret");
	int first = Upload(port, alice, "Lava lamp", "VSF1first", true);
	int second = Upload(port, alice, "Private box", "VSF1second", false);
	int third = Upload(port, alice, "Water wheel", "VSF1third", true);
	ASSERT_GT(first, 0);
	ASSERT_GT(second, 0);
	ASSERT_GT(third, 0);

	Json::Value all = ParseJson(RawGet(port, "/Browse.json?Start=0&Count=20&Search_Query="));
	// The unpublished save is left out of both the count and the list, and the newest published
	// one comes first.
	EXPECT_EQ(all["Count"].asInt(), 2);
	ASSERT_EQ(all["Saves"].size(), 2u);
	EXPECT_EQ(all["Saves"][0]["ID"].asInt(), third);
	EXPECT_EQ(all["Saves"][0]["Username"].asString(), "alice");
	EXPECT_EQ(all["Saves"][0]["Name"].asString(), "Water wheel");

	// Decodes to "lava sort:date". The sort word must not be searched for as part of a name, or
	// nothing would be found.
	Json::Value lava = ParseJson(RawGet(port, "/Browse.json?Start=0&Count=20&Search_Query=lava%20sort%3Adate"));
	ASSERT_EQ(lava["Saves"].size(), 1u);
	EXPECT_EQ(lava["Saves"][0]["ID"].asInt(), first);
	// Asked with her own session, alice's list includes the unpublished save: 3 instead of 2.
	Json::Value mine = ParseJson(AuthGet(port, alice, "/Browse.json?Start=0&Count=20&Category=by%3Aalice").body);
	EXPECT_EQ(mine["Count"].asInt(), 3);
	// Skipping one entry passes over the newest save and leaves the older published one.
	Json::Value paged = ParseJson(RawGet(port, "/Browse.json?Start=1&Count=20"));
	ASSERT_EQ(paged["Saves"].size(), 1u);
	EXPECT_EQ(paged["Saves"][0]["ID"].asInt(), first);

	Json::Value view = ParseJson(RawGet(port, "/Browse/View.json?ID=" + std::to_string(first)));
	EXPECT_EQ(view["Name"].asString(), "Lava lamp");
	EXPECT_EQ(view["Description"].asString(), "about Lava lamp");
	EXPECT_TRUE(view["Published"].asBool());
	EXPECT_EQ(view["Version"].asInt(), 0);
	int status = 0;
	// Without a session the unpublished save exists but is forbidden, hence 403 and not 404; its
	// owner gets 200 just below.
	RawGet(port, "/Browse/View.json?ID=" + std::to_string(second), &status);
	EXPECT_EQ(status, 403);
	EXPECT_EQ(AuthGet(port, alice, "/Browse/View.json?ID=" + std::to_string(second)).status, 200);

	EXPECT_EQ(RawGet(port, "/" + std::to_string(first) + ".vsc"), "VSF1first");
	// The save's date is part of the address of a dated file, so it is taken from the details; a
	// date that is not the save's, such as 1, gives 404.
	std::string date = std::to_string(view["Date"].asInt64());
	EXPECT_EQ(RawGet(port, "/" + std::to_string(first) + "_" + date + ".vsc"), "VSF1first");
	RawGet(port, "/" + std::to_string(first) + "_1.vsc", &status);
	EXPECT_EQ(status, 404);
	RawGet(port, "/" + std::to_string(first) + "_1_small.vli", &status);
	EXPECT_EQ(status, 404);
	for (std::string thumbnail : { std::string("_small.vli"), "_" + date + "_small.vli" })
	{
		std::string image = RawGet(port, "/" + std::to_string(first) + thumbnail, &status);
		EXPECT_EQ(status, 200) << thumbnail;
		// The explicit length of 8 is needed because the expected bytes contain zeros: built from
		// the literal alone, the string would end after five bytes.
		EXPECT_EQ(image.substr(0, 8), std::string("VLi\x01\x99\x00\x60\x00", 8)) << thumbnail;
	}
	EXPECT_EQ(RawGet(port, "/avatars/alice.vli").substr(0, 8), std::string("VLi\x01\x28\x00\x28\x00", 8));
	RawGet(port, "/avatars/nobody.vli", &status);
	EXPECT_EQ(status, 404);
}

TEST_F(SaveServerTest, AnUnpublishedSaveIsShownAndChangedOnlyByItsOwnerAndModerators)
{
	Session alice = Login(port, "alice", "secret");
	Session mod = Login(port, "mod", "m");
	Session bob = Login(port, "bob", "hunter2");
	// A default session has no id and so sends no headers: this is the logged-out visitor.
	Session nobody;
	int id = Upload(port, alice, "Secret box", "VSF1hidden", false);
	ASSERT_GT(id, 0);
	std::string idText = std::to_string(id);
	// Asked with alice's session, since the details of an unpublished save are refused to
	// strangers.
	std::string date = std::to_string(ParseJson(AuthGet(port, alice, "/Browse/View.json?ID=" + idText).body)["Date"].asInt64());

	// Each route gives a short outcome: the body of a file, the status of a plain address,
	// the reply text of a vote, "1" or the "Error" text of a JSON call.
	auto file = [&](const Session& who, const std::string& target) {
		RawReply reply = AuthGet(port, who, target);
		return reply.status == 200 ? reply.body : std::to_string(reply.status);
	};
	auto json = [](const RawReply& reply) {
		Json::Value value = ParseJson(reply.body);
		// A refusal is turned into its "Error" text, so one string comparison covers both
		// outcomes.
		return value["Status"].asInt() == 1 ? std::string("1") : value["Error"].asString();
	};
	auto post = [&](const Session& who, const std::string& target, const std::string& field, const std::string& value) {
		return RawRequest(port, MultipartPost(target, { { field, value } }, who.Headers()));
	};
	struct Route
	{
		std::string name;
		// Takes the session and a name; routes that leave a text behind put the name in it, so
		// that the database shows afterwards whose call got through.
		std::function<std::string(const Session&, const std::string&)> call;
		std::string owner, moderator, other, loggedOut;
	};
	const std::string lost = "Save not found", out = "Not authenticated";
	const Route routes[] = {
		// The game fetches save files without a session: an unpublished save is opened by its
		// id, by whoever was given it.
		{ "file", [&](const Session& who, const std::string&) { return file(who, "/" + idText + ".vsc"); },
		  "VSF1hidden", "VSF1hidden", "VSF1hidden", "VSF1hidden" },
		{ "dated file", [&](const Session& who, const std::string&) { return file(who, "/" + idText + "_" + date + ".vsc"); },
		  "VSF1hidden", "VSF1hidden", "VSF1hidden", "VSF1hidden" },
		{ "details", [&](const Session& who, const std::string&) {
		     return std::to_string(AuthGet(port, who, "/Browse/View.json?ID=" + idText).status);
		 }, "200", "200", "403", "403" },
		{ "comments", [&](const Session& who, const std::string&) {
		     return std::to_string(AuthGet(port, who, "/Browse/Comments.json?ID=" + idText + "&Start=0&Count=20").status);
		 }, "200", "200", "404", "404" },
		{ "comment", [&](const Session& who, const std::string& name) {
		     return json(post(who, "/Browse/Comments.json?ID=" + idText, "Comment", "by " + name));
		 }, "1", "1", lost, out },
		{ "vote", [&](const Session& who, const std::string&) {
		     // The owner is refused for voting on her own save, while bob hears that there is no
		     // such save: the reply does not confirm to him that it exists.
		     return RawRequest(port, MultipartPost("/Vote.api", { { "ID", idText }, { "Action", "Up" } }, who.Headers())).body;
		 }, "You cannot vote on your own save", "OK", lost, out },
		{ "favourite", [&](const Session& who, const std::string&) {
		     return json(AuthGet(port, who, "/Browse/Favourite.json?ID=" + idText + "&Key=" + who.key));
		 }, "1", "1", lost, out },
		{ "add tag", [&](const Session& who, const std::string& name) {
		     return json(AuthGet(port, who, "/Browse/EditTag.json?Op=add&ID=" + idText + "&Tag=by" + name + "&Key=" + who.key));
		 }, "1", "1", lost, out },
		{ "remove tag", [&](const Session& who, const std::string&) {
		     // No tag called "none" was ever added, yet removing it is answered with 1. The route
		     // thus tests only the permission and leaves the added tags for the check at the end.
		     return json(AuthGet(port, who, "/Browse/EditTag.json?Op=delete&ID=" + idText + "&Tag=none&Key=" + who.key));
		 }, "1", "1", lost, out },
		{ "report", [&](const Session& who, const std::string& name) {
		     return json(post(who, "/Browse/Report.json?ID=" + idText + "&Key=" + who.key, "Reason", "by " + name));
		 }, "1", "1", lost, out },
	};
	// The order of the callers matters: the lists compared below hold alice's entry before the
	// moderator's.
	for (const Route& route : routes)
	{
		EXPECT_EQ(route.call(alice, "alice"), route.owner) << route.name;
		EXPECT_EQ(route.call(mod, "mod"), route.moderator) << route.name;
		EXPECT_EQ(route.call(bob, "bob"), route.other) << route.name;
		EXPECT_EQ(route.call(nobody, "nobody"), route.loggedOut) << route.name;
	}

	// Only the owner's and the moderator's doings reached the save (alice is user 1, mod 3).
	Json::Value data = ReadDatabase(server.DataFolder());
	// Being const, the value gives null for a missing member instead of adding one, so looking
	// things up cannot change what is compared.
	const Json::Value& save = data["Saves"][idText];
	// With a member name the entries are objects and that member is taken; with nullptr the
	// entries themselves are the values, such as user ids or tags.
	auto texts = [](const Json::Value& list, const char* member) {
		std::vector<std::string> found;
		for (auto& item : list)
			found.push_back(member ? item[member].asString() : item.asString());
		return found;
	};
	using Texts = std::vector<std::string>;
	EXPECT_EQ(texts(save["Comments"], "Text"), (Texts{ "by alice", "by mod" }));
	// Votes are stored under the voter's id. Alice's own vote was refused, so only the moderator's
	// 3 is there.
	EXPECT_EQ(save["Votes"].getMemberNames(), (Texts{ "3" }));
	EXPECT_EQ(texts(save["Favourites"], nullptr), (Texts{ "1", "3" }));
	EXPECT_EQ(texts(save["Tags"], nullptr), (Texts{ "byalice", "bymod" }));
	EXPECT_EQ(texts(save["Reports"], "Reason"), (Texts{ "by alice", "by mod" }));
	EXPECT_FALSE(save["Published"].asBool());
}

TEST_F(SaveServerTest, VotesCommentsTagsAndFavouritesChangeTheSave)
{
	Session alice = Login(port, "alice", "secret");
	Session bob = Login(port, "bob", "hunter2");
	int id = Upload(port, alice, "Reactor", "VSF1r", true);
	std::string idText = std::to_string(id);

	auto vote = [&](const Session& who, const std::string& action) {
		return RawRequest(port, MultipartPost("/Vote.api", { { "ID", idText }, { "Action", action } }, who.Headers())).body;
	};
	EXPECT_EQ(vote(alice, "Up"), "You cannot vote on your own save");
	EXPECT_EQ(vote(bob, "Down"), "OK");
	// The second vote is refused even though it goes the other way, so the score further down is
	// still one down and none up.
	EXPECT_EQ(vote(bob, "Up"), "You have already voted on this save");

	std::string comment = MultipartPost("/Browse/Comments.json?ID=" + idText, { { "Comment", "Nice one" } }, bob.Headers());
	EXPECT_EQ(ParseJson(RawRequest(port, comment).body)["Status"].asInt(), 1);
	Json::Value comments = ParseJson(RawGet(port, "/Browse/Comments.json?ID=" + idText + "&Start=0&Count=20"));
	ASSERT_EQ(comments.size(), 1u);
	EXPECT_EQ(comments[0]["Username"].asString(), "bob");
	EXPECT_EQ(comments[0]["UserID"].asString(), bob.userId);
	EXPECT_EQ(comments[0]["Text"].asString(), "Nice one");

	Json::Value tagged = ParseJson(AuthGet(port, bob, "/Browse/EditTag.json?Op=add&ID=" + idText + "&Tag=nuclear&Key=" + bob.key).body);
	EXPECT_EQ(tagged["Tags"], ParseJson("[\"nuclear\"]"));
	// Bob may add a tag to alice's save but not remove one, not even his own; the tag list after
	// this still counts it once.
	Json::Value refused = ParseJson(AuthGet(port, bob, "/Browse/EditTag.json?Op=delete&ID=" + idText + "&Tag=nuclear&Key=" + bob.key).body);
	EXPECT_EQ(refused["Status"].asInt(), 0);
	Json::Value tags = ParseJson(RawGet(port, "/Browse/Tags.json?Start=0&Count=24"));
	EXPECT_EQ(tags["TagTotal"].asInt(), 1);
	EXPECT_EQ(tags["Tags"][0]["Tag"].asString(), "nuclear");
	EXPECT_EQ(tags["Tags"][0]["Count"].asInt(), 1);

	AuthGet(port, bob, "/Browse/Favourite.json?ID=" + idText + "&Key=" + bob.key);
	Json::Value view = ParseJson(AuthGet(port, bob, "/Browse/View.json?ID=" + idText).body);
	EXPECT_EQ(view["ScoreUp"].asInt(), 0);
	EXPECT_EQ(view["ScoreDown"].asInt(), 1);
	// Bob's own vote comes back as -1 for down, next to the totals.
	EXPECT_EQ(view["ScoreMine"].asInt(), -1);
	EXPECT_TRUE(view["Favourite"].asBool());
	EXPECT_EQ(view["Comments"].asInt(), 1);
	// The category lists the favourites of whoever's session asks, so bob finds the one save he
	// marked.
	EXPECT_EQ(ParseJson(AuthGet(port, bob, "/Browse.json?Start=0&Count=20&Category=Favourites").body)["Count"].asInt(), 1);
	AuthGet(port, bob, "/Browse/Favourite.json?ID=" + idText + "&Key=" + bob.key + "&Mode=Remove");
	EXPECT_FALSE(ParseJson(AuthGet(port, bob, "/Browse/View.json?ID=" + idText).body)["Favourite"].asBool());

	Json::Value user = ParseJson(RawGet(port, "/User.json?Name=alice"));
	EXPECT_EQ(user["User"]["ID"].asInt(), 1);
	EXPECT_EQ(user["User"]["Saves"]["Count"].asInt(), 1);
	std::string profile = MultipartPost("/Profile.json", { { "Biography", "I build" }, { "Location", "Here" } }, alice.Headers());
	EXPECT_EQ(ParseJson(RawRequest(port, profile).body)["Status"].asInt(), 1);
	EXPECT_EQ(ParseJson(RawGet(port, "/User.json?Name=alice"))["User"]["Biography"].asString(), "I build");
}

TEST_F(SaveServerTest, AChangeThatCannotBeWrittenIsUndoneAndRefused)
{
	Session bob = Login(port, "bob", "hunter2");
	Session alice = Login(port, "alice", "secret");
	int id = Upload(port, alice, "Disk", "VSF1disk", true);
	std::string idText = std::to_string(id);
	auto comment = [&](const std::string& text) {
		return RawRequest(port, MultipartPost("/Browse/Comments.json?ID=" + idText, { { "Comment", text } }, bob.Headers()));
	};
	// A folder in the way of the database's temporary file makes every write fail.
	std::string blocker = server.DataFolder() + "/db.json.tmp";
	// While a folder has that name, no file can be opened for writing there, so this works even
	// where file permissions would not stop the server.
	ASSERT_EQ(mkdir(blocker.c_str(), 0755), 0);
	RawReply refused = comment("lost");
	EXPECT_EQ(refused.status, 500);
	EXPECT_EQ(refused.body, "Internal Server Error");
	// Reading goes on during the failure, and the comment must be gone from what the server
	// answers, not only from the disk.
	EXPECT_EQ(ParseJson(RawGet(port, "/Browse/Comments.json?ID=" + idText)).size(), 0u);
	// rmdir removes only an empty folder, so this also shows that nothing was put inside it.
	ASSERT_EQ(rmdir(blocker.c_str()), 0);

	EXPECT_EQ(ParseJson(comment("kept").body)["Status"].asInt(), 1);
	Json::Value comments = ReadDatabase(server.DataFolder())["Saves"][idText]["Comments"];
	// Exactly one comment: the refused one must not reach the disk along with the next successful
	// write.
	ASSERT_EQ(comments.size(), 1u);
	EXPECT_EQ(comments[0]["Text"].asString(), "kept");
}

TEST_F(SaveServerTest, DataSurvivesARestart)
{
	Session alice = Login(port, "alice", "secret");
	int id = Upload(port, alice, "Kept", "VSF1kept", true);
	server.Stop();
	ASSERT_TRUE(server.Start());
	// The port is asked for again, because the fixture's own copy dates from the first start.
	EXPECT_EQ(RawGet(server.Port(), "/" + std::to_string(id) + ".vsc"), "VSF1kept");
	// Uses the session from before the restart, so logins have to be stored as well as saves.
	EXPECT_EQ(ParseJson(AuthGet(server.Port(), alice, "/Browse.json?Category=Favourites").body)["Status"].asInt(), 1);
}

TEST_F(SaveServerTest, TheLogHoldsEachRequestAsSent)
{
	// The value is a single zero byte, built by count because a "\0" literal would become an empty
	// string.
	RawRequest(port, MultipartPost("/Browse/View.json?ID=7&Mode=x", { { "ActionPublish", std::string(1, '\0') }, { "Data:save.bin", "xyz" } },
	                               { "X-Auth-User-Id: 3" }));
	std::vector<Json::Value> log = server.Requests();
	ASSERT_EQ(log.size(), 1u);
	EXPECT_EQ(log[0]["Method"].asString(), "POST");
	EXPECT_EQ(log[0]["Target"].asString(), "/Browse/View.json?ID=7&Mode=x");
	EXPECT_EQ(log[0]["Query"]["Mode"].asString(), "x");
	EXPECT_EQ(LoggedHeader(log[0], "X-Auth-User-Id"), "3");
	EXPECT_FALSE(HasLoggedHeader(log[0], "X-Auth-Session-Key"));
	// No session key was sent, so the entry has no session user, although a user id was given.
	EXPECT_FALSE(log[0].isMember("SessionUser"));
	ASSERT_EQ(log[0]["Form"].size(), 2u);
	EXPECT_EQ(log[0]["Form"][0]["Name"].asString(), "ActionPublish");
	EXPECT_EQ(log[0]["Form"][0]["Data"].asString(), std::string(1, '\0'));
	// The part after the colon in "Data:save.bin" was sent as the file name, and the entry gives
	// the content's length, 3 for "xyz".
	EXPECT_EQ(log[0]["Form"][1]["FileName"].asString(), "save.bin");
	EXPECT_EQ(log[0]["Form"][1]["Length"].asInt(), 3);
	// rfind with position 0 looks only at the start, so a result of 0 means that the head begins
	// with this text.
	EXPECT_EQ(log[0]["Head"].asString().rfind("POST /Browse/View.json?ID=7&Mode=x HTTP/1.1\r\nHost: 127.0.0.1\r\n", 0), 0u);
	server.ClearLog();
	EXPECT_TRUE(server.Requests().empty());
}

TEST_F(SaveServerTest, TheLogShowsWhereCredentialsWentButNeverTheirValues)
{
	// The same value that Login sends below, worked out here so that the log can be searched for
	// it.
	std::string hash = Md5HexOf("alice-" + Md5HexOf("secret"));
	Session alice = Login(port, "alice", "secret");
	int id = Upload(port, alice, "Bridge", "VSF1data", true);
	std::string favourite = "/Browse/Favourite.json?ID=" + std::to_string(id) + "&Key=";
	AuthGet(port, alice, favourite + alice.key);
	AuthGet(port, alice, favourite + "WRONG");
	Session stale = alice;
	stale.sessionId = "0123456789ABCDEF0123456789ABCDEF";
	// The right key together with a session the server does not know.
	AuthGet(port, stale, favourite + alice.key);
	RawRequest(port, "GET /Browse.json HTTP/1.1\r\nX-Auth-User: 1\r\nX-Auth-Hash: " + hash + "\r\nConnection: close\r\n\r\n");
	// A form body cut off in the middle of the hash: "Username=alice&Hash=" has 20 characters and
	// 17 digits follow, which makes the 37 announced.
	RawRequest(port, "POST /Login.json HTTP/1.1\r\nContent-Length: 37\r\nConnection: close\r\n\r\nUsername=alice&Hash=" + hash.substr(0, 17));

	std::string text = ReadText(server.DataFolder() + "/requests.log");
	// The first 17 digits are searched for separately, since the cut-off request could leave them
	// in the log without the whole hash.
	for (const std::string& secret : { hash, hash.substr(0, 17), alice.sessionId, alice.key })
		EXPECT_EQ(text.find(secret), std::string::npos) << secret;

	std::vector<Json::Value> log = server.Requests();
	// Login, upload, three favourite calls, the listing and the cut-off login make seven, in this
	// order; the entries below are picked by that position.
	ASSERT_EQ(log.size(), 7u);
	EXPECT_EQ(log[0]["Form"][1]["Name"].asString(), "Hash");
	EXPECT_EQ(log[0]["Form"][1]["Data"].asString(), "[redacted]");
	// The value is replaced but its real length is kept, here the 32 digits of the hash.
	EXPECT_EQ(log[0]["Form"][1]["Length"].asInt(), 32);
	EXPECT_EQ(LoggedHeader(log[1], "X-Auth-Session-Key"), "[redacted]");
	EXPECT_EQ(log[1]["SessionUser"].asInt(), 1);
	// The upload had no key in its address, so there is nothing to compare and the member is
	// absent.
	EXPECT_FALSE(log[1].isMember("KeyMatches"));
	struct Keyed
	{
		size_t entry;
		int sessionUser;
		bool keyMatches;
	};
	// Entry 2 has the right session and key, 3 the right session with a wrong key, and 4 an
	// unknown session. That last one logs user 0 and no match even though the key was once
	// alice's.
	for (const Keyed& keyed : { Keyed{ 2, 1, true }, Keyed{ 3, 1, false }, Keyed{ 4, 0, false } })
	{
		const Json::Value& entry = log[keyed.entry];
		EXPECT_EQ(entry["Target"].asString(), favourite + "[redacted]") << keyed.entry;
		EXPECT_EQ(entry["Query"]["Key"].asString(), "[redacted]") << keyed.entry;
		EXPECT_EQ(entry["Head"].asString().rfind("GET " + favourite + "[redacted] HTTP/1.1\r\n", 0), 0u) << keyed.entry;
		EXPECT_NE(entry["Head"].asString().find("X-Auth-Session-Key: [redacted]\r\n"), std::string::npos) << keyed.entry;
		EXPECT_EQ(entry["SessionUser"].asInt(), keyed.sessionUser) << keyed.entry;
		EXPECT_EQ(entry["KeyMatches"].asBool(), keyed.keyMatches) << keyed.entry;
	}
	EXPECT_EQ(LoggedHeader(log[5], "X-Auth-Hash"), "[redacted]");
	EXPECT_EQ(LoggedHeader(log[5], "X-Auth-User"), "1");
	// This body is logged as one piece and replaced whole, so even the user name in it does not
	// appear.
	EXPECT_EQ(log[6]["Body"].asString(), "[redacted]");
}

TEST_F(SaveServerTest, FaultModesSpoilTheMatchingReplies)
{
	struct Case
	{
		std::string mode, query;
		int status;
		std::string body;
		bool complete;
	};
	// "close" gives status 0 and an incomplete reply because the connection ends without an
	// answer. The empty body of "slow" is only a filler and is not compared.
	const Case cases[] = {
		{ "status", "Status=503", 503, "Service Unavailable", true },
		{ "body", "Body=OK%2042", 200, "OK 42", true },
		{ "error401", "", 200, "Error: 401", true },
		{ "badjson", "", 200, "<html><body>Service unavailable {\"Status\":</body></html>", true },
		{ "close", "", 0, "", false },
		{ "slow", "Delay=50", 200, "", true },
	};
	for (auto& c : cases)
	{
		// The mode's own settings follow after "&"; modes without any must not leave a trailing
		// one.
		server.SetFault(c.mode, "Match=/Browse/Tags.json&Times=1" + (c.query.empty() ? "" : "&" + c.query));
		RawReply spoiled = RawRequest(port, "GET /Browse/Tags.json?Start=0 HTTP/1.1\r\nConnection: close\r\n\r\n");
		EXPECT_EQ(spoiled.status, c.status) << c.mode;
		if (c.mode != "slow")
		{
			EXPECT_EQ(spoiled.body, c.body) << c.mode;
		}
		EXPECT_EQ(spoiled.complete, c.complete) << c.mode;
		// Times=1: the next request is answered normally again.
		RawReply normal = RawRequest(port, "GET /Browse/Tags.json?Start=0 HTTP/1.1\r\nConnection: close\r\n\r\n");
		EXPECT_EQ(normal.status, 200) << c.mode;
		// An ordinary reply parses and reports no tags, as no test step has added any.
		EXPECT_EQ(ParseJson(normal.body)["TagTotal"].asInt(), 0) << c.mode;
	}

	// Without Times the fault stays on, so both user requests below are cut short until the faults
	// are cleared.
	server.SetFault("truncate", "Match=/User.json");
	RawReply cut = RawRequest(port, "GET /User.json?Name=alice HTTP/1.1\r\nConnection: close\r\n\r\n");
	// The status line still arrives whole; only the completeness flag tells the cut reply from a
	// good one.
	EXPECT_EQ(cut.status, 200);
	EXPECT_FALSE(cut.complete);
	EXPECT_FALSE(RawRequest(port, "GET /User.json?Name=bob HTTP/1.1\r\nConnection: close\r\n\r\n").complete);
	// The fault is tied to its path, so another address is answered in full meanwhile.
	EXPECT_TRUE(RawRequest(port, "GET /Browse.json HTTP/1.1\r\nConnection: close\r\n\r\n").complete);
	server.ClearFaults();
	EXPECT_TRUE(RawRequest(port, "GET /User.json?Name=bob HTTP/1.1\r\nConnection: close\r\n\r\n").complete);
}

TEST_F(SaveServerTest, AKeptAliveConnectionServesSeveralRequests)
{
	// Both requests are sent at once. The first does not ask to close, so the connection has to
	// stay open for the second, whose "Connection: close" then ends the reading.
	std::string twice = "GET /Browse/Tags.json HTTP/1.1\r\nHost: x\r\n\r\nGET /User.json?Name=bob HTTP/1.1\r\nConnection: close\r\n\r\n";
	RawReply reply = RawRequest(port, twice);
	EXPECT_EQ(reply.status, 200);
	// Everything after the first reply's head counts as body here, so the second reply, with bob's
	// name, is found inside it.
	EXPECT_NE(reply.body.find("\"bob\""), std::string::npos);
	EXPECT_EQ(server.Requests().size(), 2u);
}
