// What the HTTP client does with a server that does not speak HTTP or never finishes: a reply
// that does not start as one is malformed at once, and a request that keeps receiving a little
// now and then ends at the overall limit, also when a blocking server call waits for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/ScriptedServer.h"
#include "client/User.h"
#include "client/http/HTTP.h"
#include "client/http/HTTPInternal.h"

using testserver::ScriptedServer;
using testserver::Step;

namespace
{
int StatusOf(const std::string& url)
{
	int status = 0, length = 0;
	free(http_simple_get(url.c_str(), &status, &length));
	return status;
}

// The overall limit shortened for one test, so a trickle ends within a few seconds.
class ShortRequestLimit : public testing::Test
{
protected:
	void SetUp() override
	{
		http_init(nullptr);
		saved = http_request_limit();
		http_set_request_limit(2);
	}
	void TearDown() override { http_set_request_limit(saved); }
	int saved = 0;
};

// A reply of what repeats, one piece every interval, for far longer than any limit.
testserver::Script Trickle(const std::string& first, const std::string& piece, int interval)
{
	testserver::Script script = { Step::Read(), Step::Send(first) };
	for (int i = 0; i < 200; i++)
	{
		script.push_back(Step::Delay(interval));
		script.push_back(Step::Send(piece));
	}
	return script;
}
}

TEST(HTTPMalformedTest, RepliesThatDoNotStartAsHTTPAre603AtOnce)
{
	http_init(nullptr);
	const char* replies[] = {
		"[[[[[[[[[[[[[[[[[[[[",                          // JSON where the status line belongs
		"{\"Status\":1}\r\n",
		"hello\r\n\r\n",                                 // a line, then what looks like the end of a head
		"\r\nHTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", // the status line must come first
		"HTTQ/1.1 200 OK\r\n\r\n",
		"HTTP/1.1 100 Continue\r\n\r\nContent-Length: 2\r\n\r\nok", // no final status line after the 100
	};
	for (const char* reply : replies)
	{
		// The connection stays open afterwards, so only the reply itself can end the request.
		ScriptedServer server({ { Step::Read(), Step::Send(reply) } });
		EXPECT_EQ(StatusOf(server.Url("/")), HTTP_MALFORMED_RESPONSE) << reply;
	}
	// The status line's name may come in any case.
	ScriptedServer server({ { Step::Read(), Step::Send("http/1.0 200 ok\r\ncontent-length: 2\r\n\r\nok") } });
	EXPECT_EQ(StatusOf(server.Url("/")), 200);
}

TEST_F(ShortRequestLimit, ARequestThatNeverFinishesEndsAtTheOverallLimit)
{
	struct Case
	{
		const char* what;
		testserver::Script script;
	};
	const Case cases[] = {
		{ "a header a byte at a time", Trickle("HTTP/1.1 200 OK\r\nX-Slow: ", "a", 400) },
		{ "endless interim replies", Trickle("", "HTTP/1.1 100 Continue\r\n\r\n", 100) },
		{ "endless header lines", Trickle("HTTP/1.1 200 OK\r\n", "X-Filler: 1\r\n", 100) },
		{ "a body a byte at a time", Trickle("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "x", 400) },
	};
	for (const Case& c : cases)
	{
		ScriptedServer server({ c.script });
		EXPECT_EQ(StatusOf(server.Url("/")), HTTP_TIMED_OUT) << c.what;
	}
}

TEST_F(ShortRequestLimit, ALoginThatTricklesFailsAsTimedOut)
{
	TempSaveDir folder;
	Client client;
	client.Initialise("");
	ScriptedServer server({ Trickle("HTTP/1.1 200 OK\r\n", "X-Filler: 1\r\n", 100) });
	client.SetPref(Client::SaveServerHostKey, server.Host());
	User user;
	EXPECT_EQ(client.Login("alice", "secret", user), 1);
	EXPECT_EQ(client.GetLastError(), "HTTP Error 605: Request Timed Out");
	EXPECT_EQ(user.UserID, 0);
}
