// The request broker with its request kinds and Client's asynchronous queries, against
// the development save server on loopback: results reach listeners only through the
// client's tick, identical images share one download, decoded images are cached, and
// every reply the parsers cannot use ends as a failure.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/Client.h"
#include "client/ClientTicks.h"
#include "client/SaveDirFixture.h"
#include "client/CommentEntry.h"
#include "client/GameSave.h"
#include "client/SaveInfo.h"
#include "client/SaveServerProcess.h"
#include "client/ScriptedServer.h"
#include "client/UserInfo.h"
#include "client/requestbroker/RequestBroker.h"
#include "client/requestbroker/RequestListener.h"
#include "common/Gate.h"
#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"

namespace
{
// One callback as the listener saw it. The result is null after a failure; otherwise its real type
// depends on the request kind, so each test casts it to the type it asked for.
struct Delivery
{
	bool failed;
	void* result;
	int identifier;
};

// Records what arrives; frees images it was given when it goes.
class Recorder : public RequestListener
{
public:
	std::vector<Delivery> deliveries;
	// True while every result is a VideoBuffer. A test that asks for other records clears it,
	// because deleting them through the wrong type is undefined, and then frees the results
	// itself.
	bool imagesOwned = true;
	~Recorder() override
	{
		if (imagesOwned)
			for (auto& delivery : deliveries)
				delete static_cast<VideoBuffer*>(delivery.result);
	}
	void OnResponseReady(void* result, int identifier) override { deliveries.push_back({ false, result, identifier }); }
	void OnResponseFailed(int identifier) override { deliveries.push_back({ true, nullptr, identifier }); }
	// Counts successes only, so a wait on it is not ended by a failure that comes before the
	// image.
	int Ready() const
	{
		int count = 0;
		for (auto& delivery : deliveries)
			count += !delivery.failed;
		return count;
	}
};

class RequestBrokerTest : public ::testing::Test
{
protected:
	// The server picks its port when it starts, so the host settings can only be written after
	// Start. Adding the user first spares a restart, since AddUser has to stop a running server.
	void SetUp() override
	{
		server.AddUser("alice", "secret");
		ASSERT_TRUE(server.Start());
		Client& client = Client::Ref();
		client.Initialise("");
		client.SetPref(Client::SaveServerHostKey, server.Host());
		client.SetPref(Client::StaticServerHostKey, server.Host());
		// The client outlives a single test, so a default User replaces whatever session was set
		// before.
		client.SetAuthUser(User());
	}
	void TearDown() override
	{
		// The broker ends its work before the fixture's members are destroyed, so no download is
		// running when the server and its folder go.
		RequestBroker::Ref().Shutdown();
		Client::Ref().SetAuthUser(User());
	}


	// Logs in through the server and installs the session. The returned user lets a test compare
	// its UserID with the one the server logged.
	User LogIn()
	{
		User user;
		EXPECT_EQ(Client::Ref().Login("alice", "secret", user), 0);
		Client::Ref().SetAuthUser(user);
		return user;
	}

	// Uploads a small published save and returns its ID. The record starts with ID 0, and the
	// number returned is the one the upload stored in it.
	int Upload(const std::string& name)
	{
		SaveInfo info(0, 0, 0, 0, 0, "", name);
		info.SetPublished(true);
		// The record takes ownership of this save and frees it when it goes.
		info.SetGameSave(new GameSave(4, 4));
		EXPECT_EQ(Client::Ref().UploadSave(info), 0) << Client::Ref().GetLastError();
		return info.GetID();
	}

	// Compares the whole target, query included, so counting "?n=1" does not also count "?n=10".
	int CountRequests(const std::string& target)
	{
		int count = 0;
		for (auto& request : server.Requests())
			count += request["Target"].asString() == target;
		return count;
	}

	// Members are destroyed in reverse order, so the server stops before this directory is
	// removed.
	TempSaveDir folder;
	SaveServerProcess server;
};

// Only for deliveries of image requests. The buffer still belongs to the recorder, so callers must
// not delete it.
VideoBuffer* Image(const Delivery& delivery)
{
	return static_cast<VideoBuffer*>(delivery.result);
}

// An HTTP reply carrying a packed image of one colour of the given size.
std::string PackedImageReply(int width, int height)
{
	std::vector<pixel> image(width * height, 0x3080C0);
	int length = 0;
	char* packed = Graphics::vlif_pack(image.data(), width, height, &length);
	// The length is passed explicitly because packed bytes may contain zeros, which would cut off
	// a plain C string.
	std::string body(packed, length);
	std::free(packed);
	return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
}

TEST_F(RequestBrokerTest, ResultsArriveOnlyThroughTheTick)
{
	LogIn();
	int id = Upload("Lamp");
	Recorder recorder;
	RequestBroker::Ref().RetrieveThumbnail(id, 0, 153, 96, &recorder);
	// Gives the worker time to finish the download while nothing ticks the client. A slower
	// download cannot break the check below, as the list would be empty in that case too.
	std::this_thread::sleep_for(std::chrono::milliseconds(300));
	EXPECT_TRUE(recorder.deliveries.empty());
	ASSERT_TRUE(TickClientUntil([&] { return !recorder.deliveries.empty(); }));
	ASSERT_EQ(recorder.deliveries.size(), 1u);
	ASSERT_FALSE(recorder.deliveries[0].failed);
	EXPECT_EQ(Image(recorder.deliveries[0])->width, 153);
	EXPECT_EQ(Image(recorder.deliveries[0])->height, 96);
	// A thumbnail of the current version is fetched by the id alone, without the session.
	std::vector<Json::Value> requests = server.Requests();
	// Stops the test here if nothing was logged, since back() on an empty vector is undefined. The
	// thumbnail is the last request because login and upload finished before it was asked for.
	ASSERT_FALSE(requests.empty());
	EXPECT_EQ(requests.back()["Target"].asString(), "/" + std::to_string(id) + "_small.vli");
	EXPECT_FALSE(HasLoggedHeader(requests.back(), "X-Auth-User-Id"));
}

TEST_F(RequestBrokerTest, IdenticalImagesShareOneDownloadAndEachGetsItsSize)
{
	// The image host holds its one reply back until the test lets it go, so the second request
	// always finds the first one's download running, however slowly the worker takes them up.
	Gate reply;
	// The handler waits on the gate by reference, so the gate is declared first and outlives the
	// image host.
	testserver::ScriptedServer images([&](const std::string&) {
		reply.Wait();
		return PackedImageReply(8, 8);
	});
	Recorder small, large;
	std::string url = images.Url("/avatars/alice.vli");
	RequestBroker::Ref().RetrieveImage(url, 10, 10, &small);
	RequestBroker::Ref().RetrieveImage(url, 40, 40, &large);
	// The one that joined the other hears of it at once, as a failure. Which of the two joins
	// depends on whether the worker took them up in one pass or in two.
	ASSERT_TRUE(TickClientUntil([&] { return small.deliveries.size() + large.deliveries.size() == 1; }));
	// Exactly one recorder holds a delivery at this point, and that one is the joined request. The
	// empty one started the download.
	Recorder& joined = small.deliveries.empty() ? large : small;
	Recorder& first = &joined == &small ? large : small;
	EXPECT_TRUE(joined.deliveries[0].failed);
	reply.Open();

	// Counts images rather than deliveries, because the joined recorder already holds a failure.
	ASSERT_TRUE(TickClientUntil([&] { return small.Ready() == 1 && large.Ready() == 1; }));
	EXPECT_EQ(images.Requests().size(), 1u);
	// The joined request gets its early failure and then the image, two deliveries in all, while
	// the first request gets the image alone.
	EXPECT_EQ(joined.deliveries.size(), 2u);
	EXPECT_EQ(first.deliveries.size(), 1u);
	// The last delivery is the one to look at: the joined recorder's first entry is a failure with
	// a null result.
	EXPECT_EQ(Image(small.deliveries.back())->width, 10);
	EXPECT_EQ(Image(large.deliveries.back())->width, 40);

	// Asked again, by the avatar's own address, it comes from the cache.
	Client::Ref().SetPref(Client::StaticServerHostKey, images.Host());
	Recorder again;
	RequestBroker::Ref().RetrieveAvatar("alice", 20, 20, &again);
	ASSERT_TRUE(TickClientUntil([&] { return again.Ready() == 1; }));
	EXPECT_EQ(Image(again.deliveries.back())->width, 20);
	EXPECT_EQ(images.Requests().size(), 1u);
}

// Loads 257 different addresses, n=0 to n=256, one more than the cache keeps. Image 0 has then
// been dropped and must be fetched again, while image 1 is still held.
TEST_F(RequestBrokerTest, TheCacheForgetsTheOldestOf257Images)
{
	Recorder recorder;
	std::string base = "http://" + server.Host() + "/avatars/alice.vli?n=";
	// One at a time, so that the images enter the cache in this order.
	for (int i = 0; i < 257; i++)
	{
		RequestBroker::Ref().RetrieveImage(base + std::to_string(i), 8, 8, &recorder);
		// The count includes all earlier rounds: after the round with i = 4 there are five images.
		ASSERT_TRUE(TickClientUntil([&] { return recorder.Ready() == i + 1; }));
	}
	// Image 1 is checked before image 0, because fetching 0 again adds an entry to a full cache
	// and could push 1 out.
	RequestBroker::Ref().RetrieveImage(base + "1", 8, 8, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.Ready() == 258; }));
	EXPECT_EQ(CountRequests("/avatars/alice.vli?n=1"), 1);
	RequestBroker::Ref().RetrieveImage(base + "0", 8, 8, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.Ready() == 259; }));
	// Two requests for n=0: the first load and the one after it was dropped. For n=1 the count
	// stayed at one, as its second image came from the cache.
	EXPECT_EQ(CountRequests("/avatars/alice.vli?n=0"), 2);
}

TEST_F(RequestBrokerTest, ABrokenImageGivesThePlaceholderAndAMissingOneFails)
{
	// The server answers this avatar with text that is no image. The other name has no avatar at
	// all, so one recorder sees both kinds of trouble.
	server.SetFault("body", "Match=/avatars/broken&Body=not%20an%20image");
	Recorder recorder;
	RequestBroker::Ref().RetrieveAvatar("broken", 32, 32, &recorder);
	RequestBroker::Ref().RetrieveAvatar("nobody", 32, 32, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 2; }));
	// The placeholder, handed out as every image is: a copy fitted to the asked size.
	VideoBuffer expected(32, 32);
	expected.SetCharacter(14, 14, 'x', 255, 255, 255, 255);
	expected.Resize(32, 32, true, true);
	// The two replies may come in either order, so the outcomes are counted instead of being read
	// by position.
	int images = 0, failures = 0;
	for (auto& delivery : recorder.deliveries)
	{
		if (delivery.failed)
		{
			failures++;
			continue;
		}
		images++;
		ASSERT_EQ(Image(delivery)->width, 32);
		ASSERT_EQ(Image(delivery)->height, 32);
		// Compares all 32 * 32 = 1024 pixels. The size checks above must stop the test first, or
		// the range could run past a smaller image.
		EXPECT_TRUE(std::equal(expected.pixels, expected.pixels + 32 * 32, Image(delivery)->pixels));
	}
	EXPECT_EQ(images, 1);
	EXPECT_EQ(failures, 1);
}

TEST_F(RequestBrokerTest, AListenerGoneBeforeDeliveryHearsNothing)
{
	// The delay keeps the download unfinished while the listener is destroyed below.
	server.SetFault("slow", "Match=/avatars/alice.vli&Delay=200");
	std::unique_ptr<Recorder> gone(new Recorder());
	Recorder stays;
	RequestBroker::Ref().RetrieveAvatar("alice", 16, 16, gone.get());
	// The added query makes this a different address, so it gets a download of its own instead of
	// joining the one above.
	RequestBroker::Ref().RetrieveImage("http://" + server.Host() + "/avatars/alice.vli?other", 16, 16, &stays);
	// Destroyed before the first tick, so nothing can have been delivered to it yet. The image for
	// the other recorder then shows that ticks did run.
	gone.reset();
	ASSERT_TRUE(TickClientUntil([&] { return stays.Ready() == 1; }));
	// The image fetched for the gone listener was freed at the flush (the sanitizer
	// build reports it otherwise).
}

TEST_F(RequestBrokerTest, SavesRenderIntoThumbnails)
{
	// The save is a local of the test, so it stays alive until the thumbnail has arrived.
	GameSave save(8, 8);
	Recorder recorder;
	RequestBroker::Ref().RenderThumbnail(&save, 16, 16, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return !recorder.deliveries.empty(); }));
	ASSERT_FALSE(recorder.deliveries[0].failed);
	EXPECT_EQ(Image(recorder.deliveries[0])->width, 16);
}

TEST_F(RequestBrokerTest, ShutdownWithWorkInFlightEndsTheWorkerAndALaterRequestStartsAgain)
{
	server.SetFault("slow", "Match=/avatars/alice.vli?slow&Delay=500");
	Recorder recorder;
	RequestBroker::Ref().RetrieveImage("http://" + server.Host() + "/avatars/alice.vli?slow", 8, 8, &recorder);
	// Long enough for the worker to take up the request, and far shorter than the 500 ms the
	// server holds the reply, so Shutdown falls in the middle of the download.
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	RequestBroker::Ref().Shutdown();
	// This address lacks the "?slow" that the fault matches, so it is answered at once. An image
	// here shows that a new worker was started.
	RequestBroker::Ref().RetrieveAvatar("alice", 8, 8, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.Ready() == 1; }));
}

TEST_F(RequestBrokerTest, UserInfoIsFetchedEncodedAndRead)
{
	Recorder recorder;
	recorder.imagesOwned = false;
	// The identifiers 7 and 8 tell the replies apart, since they may arrive in either order.
	RequestBroker::Ref().Start(Client::Ref().GetUserInfoAsync("alice"), &recorder, 7);
	RequestBroker::Ref().Start(Client::Ref().GetUserInfoAsync("a b&c"), &recorder, 8);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 2; }));
	for (auto& delivery : recorder.deliveries)
	{
		if (delivery.identifier == 7)
		{
			ASSERT_FALSE(delivery.failed);
			// The listener owns the record it is given, and the pointer frees it even when a check
			// fails.
			std::unique_ptr<UserInfo> info(static_cast<UserInfo*>(delivery.result));
			EXPECT_EQ(info->UserID, 1);
			EXPECT_EQ(info->Username, "alice");
		}
		else
			EXPECT_TRUE(delivery.failed);
	}
	// The space and the ampersand must be encoded: a bare "&" would end the name at "b" and begin
	// another parameter.
	EXPECT_EQ(CountRequests("/User.json?Name=a%20b%26c"), 1);

	// The body is {"User":{"Saves":{"AverageScore":3.7}}}. The record is still accepted: the score
	// is read as a whole number, so 3.7 becomes 3, and the missing ID becomes 0.
	server.SetFault("body", "Match=/User.json&Times=1&Body=%7B%22User%22%3A%7B%22Saves%22%3A%7B%22AverageScore%22%3A3.7%7D%7D%7D");
	RequestBroker::Ref().Start(Client::Ref().GetUserInfoAsync("x"), &recorder, 9);
	// One fault at a time: the second would otherwise race the first request for the server.
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 3; }));
	// Here "User" is an array instead of an object, which fails the request.
	server.SetFault("body", "Match=/User.json&Times=1&Body=%7B%22User%22%3A%5B%5D%7D");
	RequestBroker::Ref().Start(Client::Ref().GetUserInfoAsync("y"), &recorder, 10);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 4; }));
	// Starts at 2 because the first two deliveries were dealt with above and the record among them
	// is already freed.
	for (size_t i = 2; i < 4; i++)
	{
		auto& delivery = recorder.deliveries[i];
		if (delivery.identifier == 9)
		{
			ASSERT_FALSE(delivery.failed);
			std::unique_ptr<UserInfo> info(static_cast<UserInfo*>(delivery.result));
			EXPECT_EQ(info->AverageScore, 3.0f);
			EXPECT_EQ(info->UserID, 0);
		}
		else
			EXPECT_TRUE(delivery.failed);
	}
}

TEST_F(RequestBrokerTest, ProfileChangesSucceedOnlyOnStatusOne)
{
	User alice = LogIn();
	struct Case
	{
		std::string body; // empty: the server's own reply
		bool ready;
	};
	// After the server's own reply come a status of 0, an object without a status, the status as
	// the string "1", and text that is not JSON. Only the first may succeed, so a number 1 is
	// required, not something that converts to it.
	const Case cases[] = {
		{ "", true },
		{ "%7B%22Status%22%3A0%7D", false },
		{ "%7B%7D", false },
		{ "%7B%22Status%22%3A%221%22%7D", false },
		{ "junk", false },
	};
	for (auto& c : cases)
	{
		if (!c.body.empty())
			server.SetFault("body", "Match=/Profile.json&Times=1&Body=" + c.body);
		// With the log emptied in each round, entry 0 below is this round's request.
		server.ClearLog();
		Recorder recorder;
		recorder.imagesOwned = false;
		UserInfo info(1, 0, "alice", "Builds bridges", "Harbour", "", 0, 0, 0, 0, 0, 0);
		RequestBroker::Ref().Start(Client::Ref().SaveUserInfoAsync(info), &recorder, 3);
		ASSERT_TRUE(TickClientUntil([&] { return !recorder.deliveries.empty(); }));
		EXPECT_EQ(!recorder.deliveries[0].failed, c.ready) << c.body;
		Json::Value request = server.Requests().at(0);
		EXPECT_EQ(request["Form"][0]["Name"].asString(), "Biography");
		EXPECT_EQ(request["Form"][1]["Data"].asString(), "Harbour");
		// The logged session user shows that the change was sent under alice's login.
		EXPECT_EQ(request["SessionUser"].asInt(), alice.UserID);
	}
}

TEST_F(RequestBrokerTest, SaveDetailsCommentsAndDataArriveAsRecords)
{
	User alice = LogIn();
	int id = Upload("Lamp");
	// AddTag returns an object that the caller must free. The tags go in as b, a and are expected
	// back as a, b.
	delete Client::Ref().AddTag(id, "b");
	delete Client::Ref().AddTag(id, "a");
	Client::Ref().AddComment(id, "First!");
	// Drops the login, upload, tag and comment requests, so the checks at the end see only the
	// three started below.
	server.ClearLog();
	Recorder recorder;
	recorder.imagesOwned = false;
	RequestBroker::Ref().Start(Client::Ref().GetSaveAsync(id, 0), &recorder, 1);
	RequestBroker::Ref().Start(Client::Ref().GetCommentsAsync(id, 0, 20), &recorder, 2);
	RequestBroker::Ref().Start(Client::Ref().GetSaveDataAsync(id, 0), &recorder, 3);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 3; }));
	for (auto& delivery : recorder.deliveries)
	{
		ASSERT_FALSE(delivery.failed) << delivery.identifier;
		if (delivery.identifier == 1)
		{
			std::unique_ptr<SaveInfo> save(static_cast<SaveInfo*>(delivery.result));
			EXPECT_EQ(save->GetName(), "Lamp");
			EXPECT_EQ(save->GetTags(), std::list<std::string>({ "a", "b" }));
			EXPECT_EQ(save->commentCount, 1);
		}
		else if (delivery.identifier == 2)
		{
			auto* comments = static_cast<std::vector<CommentEntry*>*>(delivery.result);
			ASSERT_EQ(comments->size(), 1u);
			EXPECT_EQ((*comments)[0]->text, "First!");
			EXPECT_EQ((*comments)[0]->authorId, alice.UserID);
			EXPECT_EQ((*comments)[0]->authorName, "alice");
			// The listener owns the vector and each entry in it. Deleting the vector alone would
			// leak the entries.
			for (CommentEntry* comment : *comments)
				delete comment;
			delete comments;
		}
		else
		{
			std::unique_ptr<std::vector<unsigned char>> data(static_cast<std::vector<unsigned char>*>(delivery.result));
			EXPECT_EQ(std::string(data->begin(), data->begin() + 4), "VSF1");
		}
	}
	// With 0 as the second argument, the address carries the ID alone.
	EXPECT_EQ(CountRequests("/Browse/View.json?ID=" + std::to_string(id)), 1);
	EXPECT_EQ(CountRequests("/Browse/Comments.json?ID=" + std::to_string(id) + "&Start=0&Count=20"), 1);
	for (auto& request : server.Requests())
	{
		// Only the save data comes from the static host, as "/<id>.vsc" and without the session.
		// The details and comments requests must carry the session header.
		bool staticHost = request["Target"].asString() == "/" + std::to_string(id) + ".vsc";
		EXPECT_EQ(HasLoggedHeader(request, "X-Auth-User-Id"), !staticHost) << request["Target"].asString();
	}
}

TEST_F(RequestBrokerTest, CommentRepliesAreReadByTheirRules)
{
	struct Case
	{
		std::string body;
		int comments; // -1: the request fails
	};
	// An empty array, an empty object and null all mean no comments. An object with members, or an
	// array holding a number, fails. The last body has two comments: its first UserID is the
	// string "42", and the names differ only in their first letter.
	const Case cases[] = {
		{ "%5B%5D", 0 },
		{ "%7B%7D", 0 },
		{ "null", 0 },
		{ "%7B%22a%22%3A1%7D", -1 },
		{ "%5B5%5D", -1 },
		{ "%5B%7B%22UserID%22%3A%2242%22%2C%22FormattedUsername%22%3A%22sitebot%22%7D%2C%7B%22FormattedUsername%22%3A%22Sitebot%22%7D%5D", 2 },
	};
	for (auto& c : cases)
	{
		server.SetFault("body", "Match=/Browse/Comments.json&Times=1&Body=" + c.body);
		Recorder recorder;
		recorder.imagesOwned = false;
		RequestBroker::Ref().Start(Client::Ref().GetCommentsAsync(1, 0, 20), &recorder, 5);
		ASSERT_TRUE(TickClientUntil([&] { return !recorder.deliveries.empty(); }));
		auto& delivery = recorder.deliveries[0];
		EXPECT_EQ(delivery.identifier, 5);
		if (c.comments < 0)
		{
			EXPECT_TRUE(delivery.failed) << c.body;
			continue;
		}
		ASSERT_FALSE(delivery.failed) << c.body;
		auto* comments = static_cast<std::vector<CommentEntry*>*>(delivery.result);
		EXPECT_EQ(int(comments->size()), c.comments);
		if (comments->size() == 2)
		{
			EXPECT_EQ((*comments)[0]->authorId, 42);
			// Only the exact lower-case name gains the two-character prefix; "Sitebot" below stays
			// as sent. The hex escape ends before "t", which is not a hex digit.
			EXPECT_EQ((*comments)[0]->formattedName, "\x08tsitebot");
			EXPECT_EQ((*comments)[1]->formattedName, "Sitebot");
		}
		for (CommentEntry* comment : *comments)
			delete comment;
		delete comments;
	}
}

TEST_F(RequestBrokerTest, WithoutServerSettingsRequestsFailWithoutConnecting)
{
	// Both settings are cleared because the requests below use different hosts. SetUp writes them
	// again for the next test.
	Client::Ref().SetPref(Client::SaveServerHostKey, "");
	Client::Ref().SetPref(Client::StaticServerHostKey, "");
	server.ClearLog();
	Recorder recorder;
	recorder.imagesOwned = false;
	RequestBroker::Ref().Start(Client::Ref().GetSaveAsync(1, 0), &recorder, 1);
	RequestBroker::Ref().Start(Client::Ref().GetSaveDataAsync(1, 0), &recorder, 2);
	RequestBroker::Ref().RetrieveThumbnail(1, 0, 8, 8, &recorder);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.deliveries.size() == 3; }));
	for (auto& delivery : recorder.deliveries)
		EXPECT_TRUE(delivery.failed);
	EXPECT_EQ(Client::Ref().GetLastError(), Client::NoServerError);
	// The failures alone could also come from refused replies. The empty log shows that nothing
	// reached this server.
	EXPECT_TRUE(server.Requests().empty());
}

TEST_F(RequestBrokerTest, AtMostSixRequestsAreActiveAtOnce)
{
	// The 2000 ms hold is longer than the 1500 ms polled below, so none of the first six can
	// finish and let the seventh in before the count.
	server.SetFault("slow", "Match=/avatars/alice.vli?held&Delay=2000");
	Recorder recorder;
	std::string base = "http://" + server.Host() + "/avatars/alice.vli?held";
	// The seven addresses, held0 to held6, all differ, so no request joins another's download, yet
	// each one matches the fault.
	for (int i = 0; i < 7; i++)
		RequestBroker::Ref().RetrieveImage(base + std::to_string(i), 8, 8, &recorder);
	// The server logs a request when it arrives, not when it answers, so held requests are counted
	// too.
	auto arrived = [&] { return int(server.Requests().size()); };
	auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
	while (arrived() < 6 && std::chrono::steady_clock::now() < until)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	// Six are held by the server; the seventh waits for one of them to finish.
	EXPECT_EQ(arrived(), 6);
	ASSERT_TRUE(TickClientUntil([&] { return recorder.Ready() == 7; }));
	EXPECT_EQ(arrived(), 7);
}
