// The save server under load and misuse: many clients at once, more idle connections than
// it has file descriptors, slow and silent clients beside normal ones, oversized requests,
// and a stop while connections are open. Every wait is bounded; nothing is timed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "SaveServerCalls.h"

using namespace saveservercalls;

namespace
{
// The fixture adds nothing to its base: the tests share its server, port and users and differ only
// in how they load the server. Most of the evidence is taken from outside, as replies on sockets,
// the server's exit code and the database file it leaves.
class SaveServerUnderLoadTest : public ServerWithUsers
{
};

// Makes a single send call, so a partly accepted text counts as failure. MSG_NOSIGNAL turns a
// connection the server has closed into a false result; without it SIGPIPE would end the whole
// test program.
bool SendText(int socket, const std::string& text)
{
	return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size());
}

// The prefix is 9 characters long, so atoi starts on the status digits and stops at the space
// after them: "HTTP/1.1 408 ..." gives 408. A reply without that prefix, an empty one included,
// gives 0.
int StatusOf(const std::string& reply)
{
	return reply.compare(0, 9, "HTTP/1.1 ") == 0 ? atoi(reply.c_str() + 9) : 0;
}

// Signal 0 delivers nothing and only checks that the process exists. The test for a positive pid
// matters because kill takes 0 and negative numbers as process groups.
bool Running(int pid)
{
	return pid > 0 && kill(pid, 0) == 0;
}
}

TEST_F(SaveServerUnderLoadTest, AThousandRequestsFromFiftyClientsLeaveTheDatabaseWhole)
{
	Session alice = Login(port, "alice", "secret");
	Session bob = Login(port, "bob", "hunter2");
	int id = Upload(port, alice, "Busy", "VSF1busy", true);
	ASSERT_GT(id, 0);
	std::string idText = std::to_string(id);

	// 50 clients times 20 requests is 1000. The request number modulo 5 picks the kind, so each
	// client sends each of the five kinds 4 times, 200 of each in all.
	const int Clients = 50, RequestsEach = 20;
	// The counters are atomic because all client threads add to them. The threads only count, and
	// the expectations are checked after the join.
	std::atomic<int> failures{ 0 }, comments{ 0 }, views{ 0 }, uploads{ 0 };
	std::vector<std::thread> clients;
	// The client number is captured by value because the loop changes it while earlier threads
	// run. The rest is captured by reference, which holds because the threads are joined before
	// those locals go away.
	for (int client = 0; client < Clients; client++)
		clients.emplace_back([&, client]() {
			for (int request = 0; request < RequestsEach; request++)
			{
				// A mark such as "7-12" belongs to one request of one client, so a lost or doubled
				// comment can be told from the stored texts.
				std::string mark = std::to_string(client) + "-" + std::to_string(request);
				bool ok = false;
				switch (request % 5)
				{
				case 0:
					ok = ParseJson(RawRequest(port, MultipartPost("/Browse/Comments.json?ID=" + idText,
					                                              { { "Comment", "c" + mark } }, bob.Headers()))
					                   .body)["Status"]
					         .asInt() == 1;
					comments += ok;
					break;
				case 1:
					ok = AuthGet(port, bob, "/Browse/View.json?ID=" + idText).status == 200;
					views += ok;
					break;
				case 2:
					// This case gets requests 2, 7, 12 and 17, so the last argument alternates
					// between true and false within each client.
					ok = Upload(port, alice, "s" + mark, "VSF1" + mark, request % 2 == 0) > 0;
					uploads += ok;
					break;
				case 3:
					ok = RawGet(port, "/" + idText + ".vsc") == "VSF1busy";
					break;
				default:
					ok = ParseJson(RawGet(port, "/Browse.json?Start=0&Count=20"))["Status"].asInt() == 1;
				}
				failures += !ok;
			}
		});
	for (std::thread& client : clients)
		client.join();
	EXPECT_EQ(failures, 0);
	// With no failures this is 1000 / 5 = 200. The later comparisons use the counted successes, so
	// they still check the file against what was answered if some requests failed.
	EXPECT_EQ(comments, Clients * RequestsEach / 5);

	// A clean stop, then the database on disk holds every change that was answered.
	EXPECT_EQ(server.Stop(), 0);
	Json::Value data = ReadDatabase(server.DataFolder());
	ASSERT_TRUE(data.isObject()) << data.asString().substr(0, 200);
	const Json::Value& save = data["Saves"][idText];
	std::set<std::string> texts;
	for (auto& comment : save["Comments"])
		texts.insert(comment["Text"].asString());
	EXPECT_EQ(int(save["Comments"].size()), comments.load());
	// The set drops equal texts, so a matching size shows that no comment was stored twice in
	// place of another.
	EXPECT_EQ(int(texts.size()), comments.load());
	// The count must match the View.json requests exactly, so neither the .vsc downloads nor the
	// listings may raise it.
	EXPECT_EQ(save["Views"].asInt(), views.load());
	// The 1 is the "Busy" save uploaded before the threads began; with all 200 uploads answered
	// the database holds 201 saves.
	EXPECT_EQ(int(data["Saves"].size()), 1 + uploads.load());
	EXPECT_EQ(ReadText(server.DataFolder() + "/db.json.tmp"), "");
}

TEST_F(SaveServerUnderLoadTest, MoreIdleConnectionsThanDescriptorsDoNotStopTheServer)
{
	// The server is started afresh so that its error output is captured from the beginning.
	server.Stop();
	server.CaptureErrors();
	ASSERT_TRUE(server.Start());
	// The port is read again after the restart, and this local hides the one the other tests use.
	int port = server.Port();
	// prlimit changes the limit of the running server alone, so the test can still open its own
	// 150 sockets. Soft and hard limit are both 64.
	const rlimit limit{ 64, 64 };
	ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &limit, nullptr), 0);

	std::vector<int> idle;
	for (int i = 0; i < 150; i++)
	{
		// The kernel can complete a connection in the listen queue before the server accepts it,
		// so connecting can succeed even when the server has no descriptor left.
		int connection = ConnectToServer(port);
		ASSERT_GE(connection, 0) << i;
		idle.push_back(connection);
	}
	// Behind them all, a normal request is served, and one that writes the database too.
	int status = 0;
	RawGet(port, "/Browse/Tags.json?Start=0&Count=24", &status);
	EXPECT_EQ(status, 200);
	EXPECT_EQ(LoginReply(port, "alice", "secret")["Status"].asInt(), 1);
	EXPECT_TRUE(Running(server.Pid()));
	for (int connection : idle)
		close(connection);
	RawGet(port, "/Browse/Tags.json?Start=0&Count=24", &status);
	EXPECT_EQ(status, 200);

	EXPECT_EQ(server.Stop(), 0);
	std::string errors = server.Errors();
	size_t line = errors.find("save-server: out of file descriptors");
	EXPECT_NE(line, std::string::npos) << errors;
	// Searching from one past the first match finds only a second message, so the shortage must be
	// reported exactly once however long it lasts.
	EXPECT_EQ(errors.find("save-server: out of file descriptors", line + 1), std::string::npos) << errors;
}

TEST_F(SaveServerUnderLoadTest, SlowAndSilentClientsDoNotHoldUpTheOthers)
{
	int silent = ConnectToServer(port);
	int slow = ConnectToServer(port);
	ASSERT_GE(silent, 0);
	ASSERT_GE(slow, 0);
	// The slow client sends its head a byte at a time and never finishes it.
	std::atomic<bool> done{ false };
	std::thread trickle([&]() {
		// There is no blank line at the end, so the head stays unfinished. Its 49 bytes take about
		// 5 seconds at one per 100 ms, and after them the thread goes on with "X", so the
		// connection is never quiet for long.
		std::string head = "GET /Browse/Tags.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
		for (size_t i = 0; !done && (i < head.size() ? SendText(slow, head.substr(i, 1)) : SendText(slow, "X")); i++)
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
	});

	for (int i = 0; i < 20; i++)
	{
		int status = 0;
		RawGet(port, "/Browse/Tags.json?Start=0&Count=24", &status);
		EXPECT_EQ(status, 200) << i;
	}
	// Past the read limit the slow one is told its request took too long and the silent
	// one is closed; both while the others kept being served.
	std::string slowReply = ReadToEnd(slow);
	EXPECT_EQ(StatusOf(slowReply), 408) << slowReply;
	// The silent client sent no byte of a request, so it gets no 408, only the end of the
	// connection.
	EXPECT_EQ(ReadToEnd(silent), "");
	// The flag is set before the join, or the thread could go on for as long as its sends succeed.
	// The sockets are closed after the join so that the thread cannot write to a closed
	// descriptor.
	done = true;
	trickle.join();
	close(slow);
	close(silent);
	int status = 0;
	RawGet(port, "/Browse/Tags.json?Start=0&Count=24", &status);
	EXPECT_EQ(status, 200);
}

TEST_F(SaveServerUnderLoadTest, OversizedRequestsAndFieldsAreRefused)
{
	// A client that sends its whole body before it reads, as the game's does, can do so and
	// then finds the refusal.
	const size_t tooLong = 16 * 1024 * 1024 + 1;
	int uploader = ConnectToServer(port);
	ASSERT_GE(uploader, 0);
	// The body is 16777217 bytes, one more than 16 MiB, and its length is declared truthfully, so
	// the size alone is the reason for the refusal.
	std::string huge = "POST /Save.api HTTP/1.1\r\nContent-Length: " + std::to_string(tooLong) +
	                   "\r\nConnection: close\r\n\r\n" + std::string(tooLong, 'x');
	size_t sent = 0;
	// One send may take only part of the text, so each round goes on from what was sent. The loop
	// ends early if send fails, which the check of the total then shows.
	for (ssize_t step; sent < huge.size() && (step = send(uploader, huge.data() + sent, huge.size() - sent, MSG_NOSIGNAL)) > 0;)
		sent += size_t(step);
	EXPECT_EQ(sent, huge.size());
	std::string refusal = ReadToEnd(uploader);
	close(uploader);
	EXPECT_EQ(StatusOf(refusal), 413);
	// Adding 4 steps over the blank line that ends the head and leaves just the body.
	EXPECT_EQ(refusal.substr(refusal.find("\r\n\r\n") + 4), "Request Entity Too Large");
	RawReply head = RawRequest(port, "GET /Browse.json?Search_Query=" + std::string(70000, 'a') +
	                                     " HTTP/1.1\r\nConnection: close\r\n\r\n");
	EXPECT_EQ(head.status, 431);
	// The trailing letter must make the length invalid instead of being dropped to give 12.
	EXPECT_EQ(RawRequest(port, "POST /Save.api HTTP/1.1\r\nContent-Length: 12x\r\n\r\n").status, 400);

	Session alice = Login(port, "alice", "secret");
	Session bob = Login(port, "bob", "hunter2");
	int id = Upload(port, alice, "Sized", "VSF1sized", true);
	ASSERT_GT(id, 0);
	std::string idText = std::to_string(id);
	// Gives "1" for success and the error text otherwise, so every row of the table below can be
	// compared in the same way.
	auto json = [&](const std::string& request) {
		Json::Value reply = ParseJson(RawRequest(port, request).body);
		return reply["Status"].asInt() == 1 ? std::string("1") : reply["Error"].asString();
	};
	// "1" for an upload answered "OK" with an id, the reply text otherwise.
	auto upload = [&](const std::string& name, const std::string& description) {
		std::string reply = RawRequest(port, MultipartPost("/Save.api", { { "Name", name }, { "Description", description },
		                                                                 { "Data:save.bin", "VSF1" }, { "Publish", "Public" } },
		                                                   alice.Headers()))
		                        .body;
		return reply.compare(0, 3, "OK ") == 0 ? std::string("1") : reply;
	};
	// One row for each limited text: the longest length accepted, a function that sends a text in
	// that field with the others valid, and the exact answer to a text one byte longer.
	struct Field
	{
		std::string name;
		size_t limit;
		std::function<std::string(const std::string&)> send;
		std::string refusal;
	};
	const Field fields[] = {
		{ "save name", 100, [&](const std::string& text) { return upload(text, ""); },
		  "Save name is too long (at most 100 bytes)" },
		{ "description", 1000, [&](const std::string& text) { return upload("n", text); },
		  "Description is too long (at most 1000 bytes)" },
		{ "comment", 2000, [&](const std::string& text) {
		     return json(MultipartPost("/Browse/Comments.json?ID=" + idText, { { "Comment", text } }, bob.Headers()));
		 }, "Comment is too long (at most 2000 bytes)" },
		{ "report", 2000, [&](const std::string& text) {
		     return json(MultipartPost("/Browse/Report.json?ID=" + idText + "&Key=" + bob.key, { { "Reason", text } },
		                               bob.Headers()));
		 }, "Reason is too long (at most 2000 bytes)" },
		{ "biography", 20000, [&](const std::string& text) {
		     return json(MultipartPost("/Profile.json", { { "Biography", text }, { "Location", "" } }, bob.Headers()));
		 }, "Biography is too long (at most 20000 bytes)" },
		{ "location", 100, [&](const std::string& text) {
		     return json(MultipartPost("/Profile.json", { { "Biography", "" }, { "Location", text } }, bob.Headers()));
		 }, "Location is too long (at most 100 bytes)" },
		{ "tag", 16, [&](const std::string& text) {
		     // The tag goes into the address without escaping, which works because the loop below
		     // sends only the letters a and b.
		     return json("GET /Browse/EditTag.json?Op=add&ID=" + idText + "&Tag=" + text + "&Key=" + bob.key +
		                 " HTTP/1.1\r\nX-Auth-User-Id: " + bob.userId + "\r\nX-Auth-Session-Key: " + bob.sessionId +
		                 "\r\nConnection: close\r\n\r\n");
		 }, "Invalid tag" },
	};
	// Both sides of each limit are tried: for a save name, 100 bytes pass and 101 are refused.
	// Accepted texts are all 'a' and refused ones all 'b', so the stored file can be searched for
	// either.
	for (const Field& field : fields)
	{
		EXPECT_EQ(field.send(std::string(field.limit, 'a')), "1") << field.name;
		EXPECT_EQ(field.send(std::string(field.limit + 1, 'b')), field.refusal) << field.name;
	}

	// Nothing of the refused texts was kept.
	std::string stored = ReadText(server.DataFolder() + "/db.json");
	// Sixteen letters are enough to find even the shortest refused text, the 17-byte tag, and
	// would also find one cut down to its limit.
	EXPECT_EQ(stored.find("bbbbbbbbbbbbbbbb"), std::string::npos);
	// Shows that the file really holds accepted texts; without this an empty file would pass the
	// search above.
	EXPECT_NE(stored.find(std::string(2000, 'a')), std::string::npos);
}

TEST_F(SaveServerUnderLoadTest, StoppingWithConnectionsOpenEndsCleanlyAndPromptly)
{
	Session alice = Login(port, "alice", "secret");
	int id = Upload(port, alice, "Last", "VSF1last", true);
	ASSERT_GT(id, 0);
	std::vector<int> idle;
	for (int i = 0; i < 20; i++)
		idle.push_back(ConnectToServer(port));
	int partial = ConnectToServer(port);
	ASSERT_TRUE(SendText(partial, "GET /Browse.json HTTP/1.1\r\nHost:"));
	// A reply held back by the slow fault mode is sent when the server stops.
	server.SetFault("slow", "Match=/User.json&Delay=60000");
	RawReply held;
	std::thread waiting([&]() { held = RawRequest(port, "GET /User.json?Name=alice HTTP/1.1\r\nConnection: close\r\n\r\n"); });
	// Waits until three requests are recorded, for at most 3000 pauses of 10 ms, about 30 seconds.
	// Without it the stop could come before the held request reached the server.
	for (int tries = 0; tries < 3000 && server.Requests().size() < 3; tries++)
		std::this_thread::sleep_for(std::chrono::milliseconds(10));

	EXPECT_EQ(server.Stop(), 0);
	// The other thread writes the reply, so it may be read only after the join.
	waiting.join();
	EXPECT_EQ(held.status, 200);
	EXPECT_TRUE(held.complete);
	for (int connection : idle)
	{
		EXPECT_EQ(ReadToEnd(connection), "");
		close(connection);
	}
	// An unfinished request is dropped without a reply at a stop, unlike one that runs past the
	// read limit, which is answered with 408.
	EXPECT_EQ(ReadToEnd(partial), "");
	close(partial);
	EXPECT_TRUE(ReadDatabase(server.DataFolder())["Saves"].isMember(std::to_string(id)));
}
