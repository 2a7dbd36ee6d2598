// The HTTP client against a scripted server on 127.0.0.1: the exact request bytes, reply
// parsing (chunks, 100 Continue, header spelling, limits), keep-alive reuse, failures and
// the reason texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "client/ScriptedServer.h"
#include "client/http/HTTP.h"
#include "client/http/HTTPInternal.h"
#include "client/http/Multipart.h"

using testserver::ScriptedServer;
using testserver::Step;

namespace
{
// The exact line that closes the header block of a request, with its own line end. The byte
// comparisons below append one more line break after it for the blank line, so a header sent after
// it makes them fail.
const std::string Agent = "User-Agent: Vellisand/92.5 (LIN32; NO; M0) VLSPP/92.5.336R.0\r\n";

// What a request left behind, copied out so that the client's buffer can be freed at once.
struct Reply
{
	// Both numbers start at -1 so that a stop call that leaves one unwritten shows up in a
	// comparison with 0 or a real status.
	int status = -1;
	int length = -1;
	// Tells a null body from an empty one, which the string alone cannot.
	bool hasBody = false;
	std::string body;
};

// Takes the body of a finished or unfinished request and frees it.
Reply Stop(void* ctx)
{
	Reply reply;
	// Callers may come here straight after the start, so this call has to carry the request to its
	// end. The returned buffer belongs to the caller. A context started with 1 as its last
	// argument stays usable afterwards, while one started with 0 is not touched again.
	char* body = http_async_req_stop(ctx, &reply.status, &reply.length);
	reply.hasBody = body != nullptr;
	if (body)
	{
		// The NUL is not counted in the length: for "hello" the length is 5 and body[5] is 0.
		// EXPECT is used because ASSERT needs a function that returns void.
		EXPECT_EQ(body[reply.length], 0) << "the body ends with a NUL past its length";
		reply.body.assign(body, (size_t)reply.length);
	}
	// Freeing null does nothing, so a reply without a body needs no branch.
	free(body);
	return reply;
}

// One GET on a connection of its own: a null context makes a new one, null post data makes it a
// GET, and the final 0 means it is not kept alive.
Reply Get(const std::string& url)
{
	return Stop(http_async_req_start(nullptr, url.c_str(), nullptr, 0, 0));
}

// A server that reads one request and sends one reply.
std::vector<testserver::Script> OneReply(const std::string& reply)
{
	// The outer list holds one script per connection and the inner one its steps, so this server
	// has an answer for a single connection only.
	return { { Step::Read(), Step::Send(reply) } };
}

class HTTPTest : public testing::Test
{
protected:
	// Every test of the fixture starts with the layer running and no proxy set, whatever the test
	// before it did.
	void SetUp() override { http_init(nullptr); }
};

TEST_F(HTTPTest, GetRequestBytes)
{
	ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"));
	int status = 0, length = 0;
	char* body = http_simple_get(server.Url("/Browse.json?Start=0").c_str(), &status, &length);
	ASSERT_NE(body, nullptr);
	EXPECT_STREQ(body, "hello");
	EXPECT_EQ(status, 200);
	EXPECT_EQ(length, 5);
	free(body);
	// This has to be an ASSERT, because the next check indexes the first request and would read
	// past the end of an empty list.
	ASSERT_EQ(server.Requests().size(), 1u);
	// Comparing the whole text fixes the order of the headers as well as their content, and shows
	// that a request that is not kept alive announces the close.
	EXPECT_EQ(server.Requests()[0].bytes, "GET /Browse.json?Start=0 HTTP/1.1\r\nHost: " + server.Host() +
	                                          "\r\nConnection: close\r\n" + Agent + "\r\n");
}

TEST_F(HTTPTest, PostWithAuthenticationHeadersBytes)
{
	ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK"));
	// A post length of 0 with non-empty text means up to the NUL: "ID=1&Action=Up" gives the
	// Content-Length of 14 expected below.
	void* ctx = http_async_req_start(nullptr, server.Url("/Vote.api").c_str(), "ID=1&Action=Up", 0, 0);
	// Headers can be added only between start and stop: the request has not been sent yet, and the
	// stop call sends it.
	http_auth_headers(ctx, "42", "session-id");
	Reply reply = Stop(ctx);
	EXPECT_EQ(reply.status, 200);
	EXPECT_EQ(reply.body, "OK");
	ASSERT_EQ(server.Requests().size(), 1u);
	EXPECT_EQ(server.Requests()[0].bytes, "POST /Vote.api HTTP/1.1\r\nHost: " + server.Host() +
	                                          "\r\nConnection: close\r\nX-Auth-User-Id: 42\r\nX-Auth-Session-Key: session-id\r\n"
	                                          "Content-Length: 14\r\n" + Agent + "\r\nID=1&Action=Up");
}

TEST_F(HTTPTest, MultipartPostBytes)
{
	ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK"));
	// The null ends the list, so there is no separate count. The text after the colon becomes the
	// file name of the part.
	const char* names[] = { "Name", "Data:save.bin", nullptr };
	// The second literal is split because a hex escape takes every hex digit that follows, so
	// "\x020" would be one character. The part is the three bytes 1, 2 and '0', as its length
	// says.
	const char* parts[] = { "My save", "\x01\x02" "0" };
	unsigned long lengths[] = { 7, 3 };
	int status = 0, length = 0;
	char* body = http_multipart_post(server.Url("/Save.api").c_str(), names, parts, lengths, "42", "sid", &status, &length);
	free(body);
	EXPECT_EQ(status, 200);
	// '0' follows the empty prefix once, 'y' and 'a' do too; '1' never: the boundary is "1".
	std::string content = "--1\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"Name\"\r\n\r\nMy save\r\n"
	                      "--1\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\n"
	                      "\x01\x02" "0\r\n--1--\r\n";
	ASSERT_EQ(server.Requests().size(), 1u);
	EXPECT_EQ(server.Requests()[0].bytes, "POST /Save.api HTTP/1.1\r\nHost: " + server.Host() +
	                                          "\r\nConnection: close\r\nX-Auth-User-Id: 42\r\nX-Auth-Session-Key: sid\r\n"
	                                          "Content-type: multipart/form-data; boundary=1\r\nContent-Length: " +
	                                          std::to_string(content.size()) + "\r\n" + Agent + "\r\n" + content);
}

TEST_F(HTTPTest, ChunkedReplyWithExtensionsAfterContinue)
{
	// The interim 100 head is skipped, so the status is the 200 after it. Chunk sizes are
	// hexadecimal and what follows the semicolon is ignored: 1a is 26 letters, 3 more digits make
	// 29, and the chunk of size 0 ends the body.
	ScriptedServer server(OneReply("HTTP/1.1 100 Continue\r\n\r\n"
	                               "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
	                               "1a;name=value\r\nabcdefghijklmnopqrstuvwxyz\r\n"
	                               "3\r\n123\r\n0\r\n\r\n"));
	Reply reply = Get(server.Url("/"));
	EXPECT_EQ(reply.status, 200);
	EXPECT_EQ(reply.body, "abcdefghijklmnopqrstuvwxyz123");
	EXPECT_EQ(reply.length, 29);
}

TEST_F(HTTPTest, HeaderNamesAnyCaseButTheBlankAfterTheColonIsNeeded)
{
	{
		// Any number of blanks after the colon is skipped, so the value read here is 3.
		ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\nCONTENT-LENGTH:   3\r\n\r\nabc"));
		Reply reply = Get(server.Url("/"));
		EXPECT_EQ(reply.body, "abc");
	}
	{
		// Without the blank the length is not seen: the reply ends at its blank line.
		ScriptedServer server(OneReply("HTTP/1.1 404 Not Found\r\nContent-Length:3\r\n\r\nabc"));
		Reply reply = Get(server.Url("/"));
		EXPECT_EQ(reply.status, 404);
		EXPECT_FALSE(reply.hasBody);
		// The length is written as 0 and does not keep its starting value, though there is no
		// body.
		EXPECT_EQ(reply.length, 0);
	}
}

TEST_F(HTTPTest, ReplyWithoutLengthOrZeroLengthEndsAtTheBlankLine)
{
	for (const char* head : { "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\n", "HTTP/1.0 204 No Content\r\nContent-Length: 0\r\n\r\n" })
	{
		ScriptedServer server(OneReply(head));
		Reply reply = Get(server.Url("/"));
		EXPECT_FALSE(reply.hasBody);
		// "HTTP/1.1 " is nine characters, so the number starts at offset 9 and atoi stops at the
		// blank after it, giving 302 and 204.
		EXPECT_EQ(reply.status, std::atoi(head + 9));
	}
}

TEST_F(HTTPTest, MalformedAndOversizedRepliesAre603)
{
	// The filler alone is as long as the line limit, so with the header name before it the line is
	// over it.
	std::string longLine = "HTTP/1.1 200 OK\r\nX-Long: " + std::string(HTTP_MAX_LINE, 'a') + "\r\n\r\n";
	// The first reply has no status code. 67108865 is one byte more than 64 MiB (67108864), and
	// the chunk size 4000001 is the same number in hexadecimal. The twenty nines do not fit in 64
	// bits, so a parser that let the value wrap could take it for a small length.
	for (std::string reply : { std::string("HTTP/1.1\r\n\r\n"), std::string("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"),
	                           std::string("HTTP/1.1 200 OK\r\nContent-Length: 67108865\r\n\r\n"),
	                           std::string("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n"),
	                           std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4000001\r\n"), longLine })
	{
		ScriptedServer server(OneReply(reply));
		EXPECT_EQ(Get(server.Url("/")).status, HTTP_MALFORMED_RESPONSE) << reply.substr(0, 60);
	}
}

TEST_F(HTTPTest, KeptAliveContextReusesItsConnection)
{
	// The first connection answers two requests and then closes; the second script is for the
	// connection that the third request has to open.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na"), Step::Read(),
	                          Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: close\r\n\r\nb"), Step::Close() },
	                        { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nc") } });
	void* ctx = http_async_req_start(nullptr, server.Url("/1").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "a");
	// Passing the finished context back in is what allows reuse. The result replaces the old
	// pointer, and the context needs a close call at the very end.
	ctx = http_async_req_start(ctx, server.Url("/2").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "b");
	// The server asked to close: the third request opens a new connection.
	ctx = http_async_req_start(ctx, server.Url("/3").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "c");
	http_async_req_close(ctx);
	std::vector<testserver::Request> requests = server.Requests();
	ASSERT_EQ(requests.size(), 3u);
	// The numbers count connections from 0 in the order they were opened, so equal numbers prove
	// that the first two requests shared one.
	EXPECT_EQ(requests[0].connection, 0);
	EXPECT_EQ(requests[1].connection, 0);
	EXPECT_EQ(requests[2].connection, 1);
	// Kept alive: no Connection line.
	EXPECT_EQ(requests[1].bytes, "GET /2 HTTP/1.1\r\nHost: " + server.Host() + "\r\n" + Agent + "\r\n");
}

TEST_F(HTTPTest, FailureClosesAKeptAliveConnection)
{
	// After a reply that cannot be parsed nobody knows where the next one would begin, so the
	// connection is dropped. The context itself survives and serves the second request over a new
	// connection.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1\r\n\r\n") },
	                        { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") } });
	void* ctx = http_async_req_start(nullptr, server.Url("/").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).status, HTTP_MALFORMED_RESPONSE);
	ctx = http_async_req_start(ctx, server.Url("/").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "ok");
	http_async_req_close(ctx);
	EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HTTPTest, IdleContextIsReplacedByAFreshConnection)
{
	// The first script has no step for a second request, so only a new connection can deliver "b".
	// Moving the context's clock back spares the test the real wait.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na") },
	                        { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nb") } });
	void* ctx = http_async_req_start(nullptr, server.Url("/").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "a");
	((http_request_context*)ctx)->last_activity -= 16;  // as if parked for 16 seconds
	ctx = http_async_req_start(ctx, server.Url("/").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).body, "b");
	http_async_req_close(ctx);
	EXPECT_EQ(server.Connections(), 2);
}

TEST_F(HTTPTest, ProxyGetsTheWholeAddressAndIsResolvedOnEveryStart)
{
	// Both servers play the proxy. Names under .invalid never resolve, so a reply can only have
	// come through one of them, and the digit in the body tells which.
	ScriptedServer first(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n1"));
	ScriptedServer second(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n2"));
	http_init(first.Host().c_str());
	EXPECT_EQ(Get("http://saves.invalid/Browse.json").body, "1");
	// A second init replaces the proxy for the requests started after it.
	http_init(second.Host().c_str());
	EXPECT_EQ(Get("http://saves.invalid/x").body, "2");
	http_init(nullptr);
	ASSERT_EQ(first.Requests().size(), 1u);
	// A proxy needs the full address on the request line, while the Host line names the target and
	// not the proxy.
	EXPECT_EQ(first.Requests()[0].bytes,
	          "GET http://saves.invalid/Browse.json HTTP/1.1\r\nHost: saves.invalid\r\nConnection: close\r\n" + Agent + "\r\n");
}

TEST_F(HTTPTest, FailuresBeforeAnyTraffic)
{
	// It has no script because nothing may reach it; it only supplies a real address and counts
	// connections.
	ScriptedServer server(std::vector<testserver::Script>{});
	// In order: a scheme other than http, an empty host, a colon without a port, and a line break
	// inside the path.
	struct Case
	{
		std::string url;
		int status;
	} cases[] = {
		{ "https://" + server.Host() + "/", HTTP_UNSUPPORTED_PROTOCOL },
		{ "http:///path", HTTP_UNSUPPORTED_PROTOCOL },
		{ "http://127.0.0.1:/", HTTP_UNSUPPORTED_PROTOCOL },
		{ server.Url("/a\r\nX-Injected: 1"), HTTP_UNSUPPORTED_PROTOCOL },
	};
	for (const Case& c : cases)
	{
		Reply reply = Get(c.url);
		EXPECT_EQ(reply.status, c.status) << c.url;
		EXPECT_FALSE(reply.hasBody);
	}
	// A header line break would start a new header: refused, nothing is sent.
	void* ctx = http_async_req_start(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
	// Adding a header returns no error here; the refusal shows as the status when the request is
	// stopped.
	http_async_add_header(ctx, "X-Auth-Session-Key", "abc\r\nX-Injected: 1");
	EXPECT_EQ(Stop(ctx).status, HTTP_INTERNAL_ERROR);
	EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HTTPTest, SchemeIsOptionalAndThePortGoesOnTheHostLine)
{
	ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"));
	Reply reply = Get(server.Host());  // no scheme, no path
	EXPECT_EQ(reply.body, "x");
	ASSERT_EQ(server.Requests().size(), 1u);
	// Searching backwards from position 0 can match only at the very start, so this is a test for
	// a prefix.
	EXPECT_EQ(server.Requests()[0].bytes.rfind("GET / HTTP/1.1\r\nHost: " + server.Host() + "\r\n", 0), 0u);
}

TEST_F(HTTPTest, EmptyPostDataSendsAGet)
{
	ScriptedServer server(OneReply("HTTP/1.1 200 OK\r\n\r\n"));
	Stop(http_async_req_start(nullptr, server.Url("/").c_str(), "", 0, 0));
	ASSERT_EQ(server.Requests().size(), 1u);
	EXPECT_EQ(server.Requests()[0].bytes.rfind("GET / ", 0), 0u);
}

TEST_F(HTTPTest, RefusedConnectionAndStoppedLayer)
{
	// Declared outside the block so that the address outlives the server that held the port.
	std::string url;
	{
		ScriptedServer gone(std::vector<testserver::Script>{});
		url = gone.Url("/");
	}  // nobody listens on that port now
	EXPECT_EQ(Get(url).status, HTTP_INTERNAL_ERROR);

	http_done();
	EXPECT_EQ(Get(url).status, HTTP_NETWORK_NOT_AVAILABLE);
	http_init(nullptr);
}

TEST_F(HTTPTest, StartOnABusyContextGivesItUp)
{
	ScriptedServer server({ { Step::Read(), Step::Delay(200), Step::Send("HTTP/1.1 200 OK\r\n\r\n") } });
	void* ctx = http_async_req_start(nullptr, server.Url("/").c_str(), nullptr, 0, 1);
	// Each status call moves the request one step and returns 0 while it is unfinished. The ASSERT
	// also leaves the loop if the request ends early, when the awaited state would never come.
	while (((http_request_context*)ctx)->state != HTTP_STATE_RECEIVING)
		ASSERT_EQ(http_async_req_status(ctx), 0);
	// The first request was never stopped, so the context is still busy. The start still returns a
	// context, which ends with an error and has to be closed like any other.
	ctx = http_async_req_start(ctx, server.Url("/again").c_str(), nullptr, 0, 1);
	EXPECT_EQ(Stop(ctx).status, HTTP_INTERNAL_ERROR);
	http_async_req_close(ctx);
}

TEST_F(HTTPTest, ConnectionClosedWithoutAReplyTimesOut)
{
	ScriptedServer server({ { Step::Read(), Step::Close() } });
	http_request_context* cx = (http_request_context*)http_async_req_start(nullptr, server.Url("/").c_str(), nullptr, 0, 0);
	while (cx->state != HTTP_STATE_RECEIVING)
		ASSERT_EQ(http_async_req_status(cx), 0);
	// Without this wait the close might not have happened yet, and the next check would only show
	// a server that is slow.
	ASSERT_TRUE(server.WaitScriptsDone());
	// A closed connection reads as no data yet, until 16 seconds pass without progress.
	EXPECT_EQ(http_async_req_status(cx), 0);
	cx->last_activity -= 16;
	EXPECT_EQ(http_async_req_status(cx), 1);
	// A status of 1 says the request is over, not that it succeeded; the outcome comes from the
	// stop call.
	EXPECT_EQ(Stop(cx).status, HTTP_TIMED_OUT);
}

TEST_F(HTTPTest, HandlerServerAnswersEveryRequest)
{
	ScriptedServer server(std::function<std::string(const std::string&)>([](const std::string& request) {
		// "GET " is four characters. For "GET /first HTTP/1.1" the next blank is at 10, so six
		// characters from offset 4 give "/first".
		std::string path = request.substr(4, request.find(' ', 4) - 4);
		return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(path.size()) + "\r\n\r\n" + path;
	}));
	EXPECT_EQ(Get(server.Url("/first")).body, "/first");
	EXPECT_EQ(Get(server.Url("/second?x=1")).body, "/second?x=1");
	EXPECT_EQ(server.Connections(), 2);
}

// No user means no lines, even with a session. A user alone is sent under one header name, and a
// user with a session under another, together with the session.
TEST(HTTPAuthTest, HeaderLinesForEachCombination)
{
	http_init(nullptr);
	struct Case
	{
		const char* user;
		const char* session;
		const char* lines;
	} cases[] = {
		{ nullptr, "s", "" },
		{ "", "s", "" },
		{ "42", nullptr, "X-Auth-User: 42\r\n" },
		{ "42", "", "X-Auth-User: 42\r\n" },
		{ "42", "s", "X-Auth-User-Id: 42\r\nX-Auth-Session-Key: s\r\n" },
	};
	for (const Case& c : cases)
	{
		http_request_context* cx = (http_request_context*)http_async_req_start(nullptr, "http://127.0.0.1/", nullptr, 0, 0);
		http_auth_headers(cx, c.user, c.session);
		// The lines gather in the context before anything is sent, so they can be read there
		// without a server. With no lines the pointer is null, and an empty text of length 0
		// stands in because a string cannot be built from null.
		EXPECT_EQ(std::string(cx->extra_headers ? cx->extra_headers : "", cx->extra_headers_len), c.lines);
		http_force_close(cx);
		http_async_req_close(cx);
	}
}

// The codes 600 to 605 are the client's own, above the range servers use. 0 has a text of its own,
// and numbers without one, negative ones included, share a single fallback.
TEST(HTTPReasonTest, Texts)
{
	struct Case
	{
		int status;
		const char* text;
	} cases[] = {
		{ 0, "Status code 0 (bug?)" }, { 100, "Continue" }, { 200, "OK" }, { 207, "Multi-Status" },
		{ 302, "Found" }, { 306, "Switch Proxy" }, { 404, "Not Found" }, { 418, "I'm a teapot" },
		{ 450, "Blocked by Windows Parental Controls" }, { 499, "Client Closed Request" },
		{ 500, "Internal Server Error" }, { 508, "Unknown Status Code" }, { 509, "Bandwidth Limit Exceeded" },
		{ 600, "Internal Client Error" }, { 601, "Unsupported Protocol" }, { 602, "Server Not Found" },
		{ 603, "Malformed Response" }, { 604, "Network Not Available" }, { 605, "Request Timed Out" },
		{ 999, "Unknown Status Code" }, { -1, "Unknown Status Code" },
	};
	for (const Case& c : cases)
		EXPECT_STREQ(http_ret_text(c.status), c.text) << c.status;
}
}
