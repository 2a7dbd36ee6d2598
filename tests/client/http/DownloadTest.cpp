// Downloads through the DownloadManager worker: a plain GET, a multipart POST with the
// session headers, keep-alive reuse of one connection, cancelling and shutting down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "client/ScriptedServer.h"
#include "client/http/Download.h"
#include "client/http/HTTP.h"
#include "common/Platform.h"

using testserver::ScriptedServer;
using testserver::Step;

namespace
{
// Carries its own line break. The tests compare whole requests, so a change to the client's agent
// string must be made here as well.
const std::string Agent = "User-Agent: Vellisand/92.5 (LIN32; NO; M0) VLSPP/92.5.336R.0\r\n";

struct Result
{
	bool hasBody;
	std::string body;
	int length;
	int status;
};

// Polls as an owner does each frame, then takes the result.
Result Await(Download* download)
{
	// Gives up after 10000 rounds of about 1 ms, so a transfer that hangs fails the test instead
	// of blocking the run.
	for (int i = 0; i < 10000 && !download->CheckDone(); i++)
		Platform::Millisleep(1);
	EXPECT_TRUE(download->CheckDone());
	Result result{ false, "", -1, -1 };
	// The buffer passes to the caller, who releases it with free. A null pointer means no body,
	// which hasBody keeps apart from an empty one.
	char* body = download->Finish(&result.length, &result.status);
	result.hasBody = body != nullptr;
	if (body)
		result.body.assign(body, (size_t)result.length);
	free(body);
	return result;
}

class DownloadTest : public testing::Test
{
protected:
	void SetUp() override { http_init(nullptr); }
};

TEST_F(DownloadTest, GetFinishesWithBodyStatusAndLength)
{
	// The script has no Close, so the client must find the end of the body from Content-Length.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nsave") } });
	Download* download = new Download(server.Url("/123.vsc"));
	EXPECT_FALSE(download->CheckStarted());
	download->Start();
	Result result = Await(download);  // not kept alive: the worker deletes it now
	EXPECT_TRUE(result.hasBody);
	EXPECT_EQ(result.body, "save");
	EXPECT_EQ(result.length, 4);
	EXPECT_EQ(result.status, 200);
	ASSERT_EQ(server.Requests().size(), 1u);
	// Comparing the whole text also fixes the order of the headers. Connection: close is there
	// because this download was not made to be kept alive.
	EXPECT_EQ(server.Requests()[0].bytes, "GET /123.vsc HTTP/1.1\r\nHost: " + server.Host() + "\r\nConnection: close\r\n" + Agent + "\r\n");
}

TEST_F(DownloadTest, PostDataMakesAMultipartPostWithSessionHeaders)
{
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nOK") } });
	Download* download = new Download(server.Url("/Browse/Comments.json?ID=5"));
	download->AddPostData(std::make_pair(std::string("Comment"), std::string("nice")));
	download->AuthHeaders("42", "sid");
	download->Start();
	EXPECT_EQ(Await(download).status, 200);
	std::string body = "--0\r\nContent-transfer-encoding: binary\r\ncontent-disposition: form-data; name=\"Comment\"\r\n\r\nnice\r\n--0--\r\n";
	ASSERT_EQ(server.Requests().size(), 1u);
	// Post data alone turns the request into a POST. Content-Length counts from the first "--0"
	// through the line break after the closing "--0--".
	EXPECT_EQ(server.Requests()[0].bytes, "POST /Browse/Comments.json?ID=5 HTTP/1.1\r\nHost: " + server.Host() +
	                                          "\r\nConnection: close\r\nX-Auth-User-Id: 42\r\nX-Auth-Session-Key: sid\r\n"
	                                          "Content-type: multipart/form-data; boundary=0\r\nContent-Length: " +
	                                          std::to_string(body.size()) + "\r\n" + Agent + "\r\n" + body);
}

TEST_F(DownloadTest, UserIdOfNobodyAddsNoAuthentication)
{
	// The reply announces no length and the server leaves the connection open, so the transfer has
	// to finish without a close from the other side.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\n\r\n") } });
	Download* download = new Download(server.Url("/"));
	download->AuthHeaders("0", "sid");
	download->Start();
	Result result = Await(download);
	EXPECT_FALSE(result.hasBody);
	ASSERT_EQ(server.Requests().size(), 1u);
	EXPECT_EQ(server.Requests()[0].bytes.find("X-Auth"), std::string::npos);
}

TEST_F(DownloadTest, KeptAliveDownloadReusesOneConnection)
{
	// Both exchanges are in one script. A second connection would be beyond the scripts and closed
	// at once, so the second body could only arrive over the first. That reply is chunked: 8 is
	// the size of "comments", and the chunk of size 0 ends it.
	ScriptedServer server({ { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ninfo"), Step::Read(),
	                          Step::Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8\r\ncomments\r\n0\r\n\r\n") } });
	Download* download = new Download(server.Url("/Browse/View.json?ID=1"), true);
	download->Start();
	// Refused whether or not the transfer has ended, because Finish has not been called yet.
	EXPECT_FALSE(download->Reuse(server.Url("/too-early")));  // the result was not taken
	EXPECT_EQ(Await(download).body, "info");
	ASSERT_TRUE(download->Reuse(server.Url("/Browse/Comments.json?ID=1")));
	EXPECT_EQ(Await(download).body, "comments");
	// Finish does not give up a download that is kept alive, so the test has to hand it back
	// itself.
	download->Cancel();
	std::vector<testserver::Request> requests = server.Requests();
	ASSERT_EQ(requests.size(), 2u);
	EXPECT_EQ(requests[1].connection, 0);
	// Unlike the plain GET, a download that is kept alive sends no Connection: close.
	EXPECT_EQ(requests[1].bytes, "GET /Browse/Comments.json?ID=1 HTTP/1.1\r\nHost: " + server.Host() + "\r\n" + Agent + "\r\n");
	EXPECT_EQ(server.Connections(), 1);
}

TEST_F(DownloadTest, CancelledTransferIsClosedWithoutAResult)
{
	ScriptedServer server({ { Step::Read(), Step::Delay(300), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx") } });
	Download* download = new Download(server.Url("/slow"));
	download->Start();
	// Once the request is recorded the server is in its delay, so the cancel meets a transfer that
	// is waiting for its reply.
	while (server.Requests().empty())
		Platform::Millisleep(1);
	download->Cancel();  // the pointer is the worker's from here on
	// The script still sends its reply after the delay, and a client that has gone must not stop
	// it from ending.
	EXPECT_TRUE(server.WaitScriptsDone());
}

TEST_F(DownloadTest, ShutdownEndsTransfersInProgressAndReopenRunsNewOnes)
{
	// The first script never replies, so the stuck transfer can only be ended from the client's
	// side. The second connection may have to wait in the listen queue until the 200 ms delay is
	// over.
	ScriptedServer server({ { Step::Read(), Step::Delay(200) },
	                        { Step::Read(), Step::Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok") } });
	Download* stuck = new Download(server.Url("/stuck"));
	stuck->Start();
	while (server.Requests().empty())
		Platform::Millisleep(1);
	http_done();  // deletes the download and waits for the worker
	// The worker has ended with http_done, so a new start is needed before another download can
	// run.
	http_init(nullptr);
	Download* next = new Download(server.Url("/next"));
	next->Start();
	EXPECT_EQ(Await(next).body, "ok");
}

TEST_F(DownloadTest, FailedTransferReportsItsStatus)
{
	// No scripted server is set up here: the status must come from the https scheme being refused,
	// not from a failed connection.
	Download* download = new Download("https://127.0.0.1/");
	download->Start();
	Result result = Await(download);
	EXPECT_EQ(result.status, HTTP_UNSUPPORTED_PROTOCOL);
	EXPECT_FALSE(result.hasBody);
}
}
