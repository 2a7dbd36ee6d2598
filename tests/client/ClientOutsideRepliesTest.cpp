// Replies no save server should send, against every reading the client does: JSON nested past
// the reader's depth limit reaches each call as a reply that cannot be read, a request that
// throws fails through the broker, and the session key cannot add parameters to an address.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ClientTicks.h"
#include "client/SaveDirFixture.h"
#include "client/SaveInfo.h"
#include "client/ScriptedServer.h"
#include "client/UserInfo.h"
#include "client/requestbroker/RequestBroker.h"
#include "client/requestbroker/RequestListener.h"

using testserver::ScriptedServer;

namespace
{
// The brackets balance, so depth is the only thing wrong. 1001 is one more than jsoncpp's default
// limit of 1000, and jsoncpp reports that by throwing, not by returning false.
const std::string DeepJson = std::string(1001, '[') + std::string(1001, ']');

std::string Reply200(const std::string& body)
{
	return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The target of a recorded request: the text between the method and the protocol.
std::string TargetOf(const std::string& request)
{
	// For "GET /x HTTP/1.1" start is 4 and the next space is at 6, so the two characters "/x" are
	// returned.
	size_t start = request.find(' ') + 1;
	return request.substr(start, request.find(' ', start) - start);
}

// Counts the outcomes and notes the identifiers in order of arrival, whichever way each request
// ended.
class Listener : public RequestListener
{
public:
	int failures = 0, results = 0;
	std::vector<int> identifiers;
	// The tests keep their listener on the stack, so it has to leave the broker before its memory
	// goes.
	~Listener() override { RequestBroker::Ref().DetachRequestListener(this); }
	void OnResponseReady(void*, int identifier) override
	{
		results++;
		identifiers.push_back(identifier);
	}
	void OnResponseFailed(int identifier) override
	{
		failures++;
		identifiers.push_back(identifier);
	}
};

// A server that answers every request with the same body; the client pointed at it, logged in.
class OutsideRepliesTest : public testing::Test
{
protected:
	// The body is captured by value because the server calls the function for each request, long
	// after the constructor's argument is gone. Derived fixtures pass another body.
	explicit OutsideRepliesTest(std::string body = DeepJson) :
		server(std::function<std::string(const std::string&)>([body](const std::string&) { return Reply200(body); }))
	{
	}
	void SetUp() override
	{
		// Client and broker are shared by the whole test program, so what is set here has to be
		// undone in TearDown.
		Client& client = Client::Ref();
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		User user(42, "alice");
		user.SessionID = "sid";
		// The key is chosen to do harm if it were pasted in raw: its & would start a new
		// parameter, Mode=Remove.
		user.SessionKey = "k&Mode=Remove";
		client.SetAuthUser(user);
	}
	void TearDown() override
	{
		// The broker stops first, while the login, the hosts and the server are still in place;
		// the fixture's members are destroyed only after TearDown returns.
		RequestBroker::Ref().Shutdown();
		Client::Ref().SetAuthUser(User());
		Client::Ref().SetPref(Client::SaveServerHostKey, Json::Value());
		Client::Ref().SetPref(Client::StaticServerHostKey, Json::Value());
	}

	TempSaveDir folder;
	ScriptedServer server;
};

::testing::AssertionResult Unreadable(const std::string& error)
{
	// The prefix is 25 characters long, so a longer text means that a reason follows it.
	if (error.rfind("Could not read response: ", 0) == 0 && error.size() > 25)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "last error \"" << error << "\"";
}
}

TEST_F(OutsideRepliesTest, EveryBlockingCallReadsDeepNestingAsAnUnreadableReply)
{
	Client& client = Client::Ref();
	struct Case
	{
		const char* call;
		std::function<bool()> failed;
	};
	// Counts start at 5, so the 0 shows that the failed call reset them. ParseServerReturn takes a
	// writable buffer, hence the local copy of the constant.
	const Case cases[] = {
		{ "Login", [&] { User user; return client.Login("bob", "pw", user) == 1 && user.UserID == 0; } },
		{ "SearchSaves", [&] { int count = 5; return !client.SearchSaves(0, 20, "", "votes", "", count) && count == 0; } },
		{ "GetTags", [&] { int total = 5; return !client.GetTags(0, 24, "", total) && total == 0; } },
		{ "AddTag", [&] { return !client.AddTag(5, "lava"); } },
		{ "RemoveTag", [&] { return !client.RemoveTag(5, "lava"); } },
		{ "GetSave", [&] { return !client.GetSave(5, 0); } },
		{ "FavouriteSave", [&] { return client.FavouriteSave(5, true) == 1; } },
		{ "AddComment", [&] { return client.AddComment(5, "nice one") == 1; } },
		{ "DeleteSave", [&] { return client.DeleteSave(5) == 1; } },
		{ "ParseServerReturn", [&] { std::string body = DeepJson; return client.ParseServerReturn(&body[0], 200, true) == 1; } },
	};
	for (const Case& c : cases)
	{
		// Cleared each time, or the message of the previous call could satisfy the check for a
		// call that set none.
		client.SetLastError("");
		EXPECT_TRUE(c.failed()) << c.call;
		EXPECT_TRUE(Unreadable(client.GetLastError())) << c.call;
	}
}

TEST_F(OutsideRepliesTest, EveryAsynchronousQueryFailsToItsListener)
{
	Client& client = Client::Ref();
	Listener listener;
	RequestBroker& broker = RequestBroker::Ref();
	broker.Start(client.GetUserInfoAsync("alice"), &listener, 1);
	broker.Start(client.SaveUserInfoAsync(UserInfo(42, 0, "alice", "bio", "here", "", 0, 0, 0, 0, 0, 0)), &listener, 2);
	broker.Start(client.GetSaveAsync(5, 0), &listener, 3);
	broker.Start(client.GetCommentsAsync(5, 0, 20), &listener, 4);
	// Waits for four answers of either kind, so a wrong success shows up in the next check at once
	// instead of as a timeout.
	ASSERT_TRUE(TickClientUntil([&] { return listener.failures + listener.results == 4; }));
	EXPECT_EQ(listener.failures, 4);
	EXPECT_TRUE(Unreadable(client.GetLastError()));
}

namespace
{
// Stands in for a request whose processing goes wrong, once with a standard exception and once
// with a plain int.
class ThrowingRequest : public RequestBroker::Request
{
public:
	explicit ThrowingRequest(bool standard) : RequestBroker::Request(API, RequestBroker::ListenerHandle(0, nullptr), 0),
	                                          standard(standard)
	{
	}
	RequestBroker::ProcessStatus Process(RequestBroker&) override
	{
		if (standard)
			throw std::runtime_error("the reader gave up");
		// An int is not a std::exception, so only a handler that catches everything stops it.
		throw 7;
	}
	bool standard;
};
}

TEST_F(OutsideRepliesTest, ARequestThatThrowsFailsAndTheWorkerGoesOn)
{
	Listener listener;
	RequestBroker& broker = RequestBroker::Ref();
	broker.Start(new ThrowingRequest(true), &listener, 11);
	broker.Start(new ThrowingRequest(false), &listener, 12);
	// An ordinary request that reaches the server and fails on its deep reply. Its answer shows
	// that the worker survived both throws.
	broker.Start(Client::Ref().GetSaveAsync(5, 0), &listener, 13);
	ASSERT_TRUE(TickClientUntil([&] { return listener.failures == 3; }));
	// The failures arrive in the order in which the requests were started.
	EXPECT_EQ(listener.identifiers, std::vector<int>({ 11, 12, 13 }));
}

namespace
{
// Keeps the login and the awkward key but has the server send a short, readable reply, since here
// the addresses matter and not the answers.
class SessionKeyTest : public OutsideRepliesTest
{
protected:
	SessionKeyTest() : OutsideRepliesTest("{\"Status\":1,\"Tags\":[]}") {}
};
}

TEST_F(SessionKeyTest, TheKeyIsPercentEncodedInEveryAddress)
{
	Client& client = Client::Ref();
	// In the key k&Mode=Remove the & becomes %26 and the = becomes %3D, so the server sees one
	// value.
	const std::string key = "Key=k%26Mode%3DRemove";
	struct Case
	{
		std::function<void()> call;
		std::string target;
	};
	// Only the second row carries a real Mode=Remove. With a raw key the first row would carry one
	// too, and adding a favourite would ask for its removal. The tag calls return a pointer that
	// the caller has to delete.
	const Case cases[] = {
		{ [&] { client.FavouriteSave(5, true); }, "/Browse/Favourite.json?ID=5&" + key },
		{ [&] { client.FavouriteSave(5, false); }, "/Browse/Favourite.json?ID=5&" + key + "&Mode=Remove" },
		{ [&] { client.DeleteSave(5); }, "/Browse/Delete.json?ID=5&Mode=Delete&" + key },
		{ [&] { client.UnpublishSave(5); }, "/Browse/Delete.json?ID=5&Mode=Unpublish&" + key },
		{ [&] { client.ReportSave(5, "stolen"); }, "/Browse/Report.json?ID=5&" + key },
		{ [&] { client.PublishSave(5); }, "/Browse/View.json?ID=5&" + key },
		{ [&] { delete client.AddTag(5, "lava"); }, "/Browse/EditTag.json?Op=add&ID=5&Tag=lava&" + key },
		{ [&] { delete client.RemoveTag(5, "lava"); }, "/Browse/EditTag.json?Op=delete&ID=5&Tag=lava&" + key },
	};
	for (const Case& c : cases)
	{
		// The list keeps growing from row to row, so the check is for exactly one more request
		// than before.
		size_t before = server.Requests().size();
		c.call();
		std::vector<testserver::Request> requests = server.Requests();
		// Stops the test here on a wrong count, because back() needs a list that is not empty.
		ASSERT_EQ(requests.size(), before + 1) << c.target;
		EXPECT_EQ(TargetOf(requests.back().bytes), c.target);
	}
}
