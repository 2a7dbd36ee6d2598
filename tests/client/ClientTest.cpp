// Client: the stored session read at construction, the session and its listeners, the
// message of the day and notices, the last error and the server host settings.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

#include "client/Client.h"
#include "client/SaveDirFixture.h"

namespace
{
// One preferences file and the session a client should hold after reading it. The name becomes the
// suffix of the generated test, so each must be unique and made of letters, digits or underscores.
struct StoredSessionCase
{
	const char* name;
	const char* file;
	int userId;
	const char* username;
	User::Elevation elevation;
};

class ClientStoredSession : public testing::TestWithParam<StoredSessionCase>
{
};

TEST_P(ClientStoredSession, RestoresOnlyAWholeWellFormedSession)
{
	// The folder and its file have to exist before the client is built, because the constructor is
	// what reads them.
	TempSaveDir dir;
	dir.Write("vellisand.pref", GetParam().file);
	Client client;
	User user = client.GetAuthUser();
	// A file that is present counts as an earlier run even when its content is useless: the
	// NotJson row expects false here too.
	EXPECT_FALSE(client.IsFirstRun());
	EXPECT_EQ(user.UserID, GetParam().userId);
	EXPECT_EQ(user.Username, GetParam().username);
	EXPECT_EQ(user.UserElevation, GetParam().elevation);
}

// The rows separate a lost rank from a lost session: "mod" in lower case keeps user 42 and drops
// only the elevation, while an ID given as text restores nothing. In the raw string of the last
// row \r\n are JSON escapes, so real line breaks appear only in the parsed SessionID, and they
// void the whole session.
INSTANTIATE_TEST_SUITE_P(
    Files, ClientStoredSession,
    testing::Values(
        StoredSessionCase{ "Mod", R"({"User":{"ID":42,"Username":"ann","SessionID":"s","SessionKey":"k","Elevation":"Mod"}})", 42, "ann", User::ElevationMod },
        StoredSessionCase{ "Admin", R"({"User":{"ID":7,"Username":"bo","SessionID":"s","SessionKey":"k","Elevation":"Admin"}})", 7, "bo", User::ElevationAdmin },
        StoredSessionCase{ "LowerCaseRankIsNone", R"({"User":{"ID":42,"Username":"ann","Elevation":"mod"}})", 42, "ann", User::ElevationNone },
        StoredSessionCase{ "TextualIdRestoresNothing", R"({"User":{"ID":"42","Username":"ann","Elevation":"Mod"}})", 0, "", User::ElevationNone },
        StoredSessionCase{ "NullUser", R"({"User":null,"Scale":2})", 0, "", User::ElevationNone },
        StoredSessionCase{ "UserNotAnObject", R"({"User":5})", 0, "", User::ElevationNone },
        StoredSessionCase{ "NotJson", "{\"User\": {\"ID\": 42", 0, "", User::ElevationNone },
        StoredSessionCase{ "LineBreakInSession", R"({"User":{"ID":42,"Username":"ann","SessionID":"s\r\nX-Evil: 1","SessionKey":"k"}})", 0, "", User::ElevationNone }),
    [](const testing::TestParamInfo<StoredSessionCase>& info) { return std::string(info.param.name); });

TEST(ClientTest, FirstRunWithoutPreferencesFile)
{
	TempSaveDir dir;
	Client client;
	EXPECT_TRUE(client.IsFirstRun());
	EXPECT_EQ(client.GetAuthUser().UserID, 0);
	// With nothing stored, the caller's fallback comes back.
	EXPECT_EQ(client.GetPrefInteger("Scale", 1), 1);
}

TEST(ClientTest, InitialiseMakesTheDataFolderAndShutdownWritesThePreferences)
{
	TempSaveDir dir;
	{
		Client client;
		client.Initialise("");
		struct stat info;
		ASSERT_EQ(stat(dir.File("Vellisand").c_str(), &info), 0);
		EXPECT_TRUE(S_ISDIR(info.st_mode));
		client.SetPref("Renderer.ColourMode", 3u);
		client.ClearThumbnailRequests();  // all slots empty: nothing to do
		client.Shutdown();
		// Still answers after the shut-down.
		EXPECT_EQ(client.GetPrefUInteger("Renderer.ColourMode", 0), 3u);
	}
	// A second client can know the value only from disk, which proves that it was written and not
	// just kept in memory.
	Client next;
	EXPECT_FALSE(next.IsFirstRun());
	EXPECT_EQ(next.GetPrefUInteger("Renderer.ColourMode", 0), 3u);
}

TEST(ClientTest, SessionStoredAndRestoredAcrossRuns)
{
	TempSaveDir dir;
	User user(42, "ann");
	user.SessionID = "session-id";
	user.SessionKey = "session-key";
	user.UserElevation = User::ElevationAdmin;
	{
		Client client;
		client.SetPref("Scale", 2);
		client.SetAuthUser(user);  // written at once, no shut-down needed
	}
	Client next;
	User restored = next.GetAuthUser();
	EXPECT_EQ(restored.UserID, 42);
	EXPECT_EQ(restored.Username, "ann");
	EXPECT_EQ(restored.SessionID, "session-id");
	EXPECT_EQ(restored.SessionKey, "session-key");
	EXPECT_EQ(restored.UserElevation, User::ElevationAdmin);
	EXPECT_EQ(next.GetPrefInteger("Scale", 1), 2);

	// `next` is still alive when `third` reads the file, so the write has to happen inside
	// SetAuthUser and cannot be left to a destructor.
	next.SetAuthUser(User());  // logging out survives a crash too
	Client third;
	EXPECT_EQ(third.GetAuthUser().UserID, 0);
	Json::Value document;
	std::istringstream(dir.Read("vellisand.pref")) >> document;
	// This check must come before the next one: operator[] on a non-const Json::Value inserts a
	// missing member as null, so the null check alone would also pass for an absent key.
	EXPECT_TRUE(document.isMember("User"));
	EXPECT_TRUE(document["User"].isNull());
}

TEST(ClientTest, PreferencesFileIsOwnerOnly)
{
	TempSaveDir dir;
	dir.Write("vellisand.pref", "{}");
	// An explicit chmod makes the starting mode independent of the umask. The file begins readable
	// by everyone, so a write that kept the old mode would be noticed.
	chmod(dir.File("vellisand.pref").c_str(), 0644);
	Client client;
	ASSERT_TRUE(client.WritePrefs());
	struct stat info;
	ASSERT_EQ(stat(dir.File("vellisand.pref").c_str(), &info), 0);
	// The mask strips the file type bits, which st_mode carries beside the permissions.
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ClientTest, FailedWriteLeavesTheOldFileIntact)
{
	TempSaveDir dir;
	const std::string old = "{\"Scale\": 3}";
	dir.Write("vellisand.pref", old);
	Client client;
	client.SetPref("Scale", 4);
	// The temporary file cannot be created where a folder stands in its way.
	ASSERT_EQ(mkdir(dir.File("vellisand.pref.tmp").c_str(), 0755), 0);
	EXPECT_FALSE(client.WritePrefs());
	EXPECT_EQ(dir.Read("vellisand.pref"), old);
	// The failed write does not roll back the setting in memory, so a later write can still store
	// 4.
	EXPECT_EQ(client.GetPrefInteger("Scale", 1), 4);
}

TEST(ClientTest, UnreadablePreferencesAreKeptAsideBeforeTheNextWrite)
{
	TempSaveDir dir;
	dir.Write("vellisand.pref", "not json");
	Client client;
	client.SetPref("Scale", 2);
	ASSERT_TRUE(client.WritePrefs());
	// The text that could not be parsed survives under the .bad name, while the regular file now
	// holds the new settings, as the next client shows.
	EXPECT_EQ(dir.Read("vellisand.pref.bad"), "not json");
	Client next;
	EXPECT_EQ(next.GetPrefInteger("Scale", 1), 2);
}

TEST(ClientTest, WithoutSaveDirectoryNothingIsReadOrWrittenAndItIsSaidOnce)
{
	SetSaveDirSource(nullptr);
	// Capturing starts before the client is built, so a message printed by the constructor is
	// counted as well. The exact comparison below then proves a single line despite two refused
	// writes.
	testing::internal::CaptureStdout();
	Client client;
	client.SetPref("Scale", 2);
	EXPECT_FALSE(client.WritePrefs());
	EXPECT_FALSE(client.WritePrefs());
	std::string said = testing::internal::GetCapturedStdout();
	EXPECT_TRUE(client.IsFirstRun());
	EXPECT_EQ(said, "No save directory: preferences, stamps and local saves are not read or written.\n");
	EXPECT_EQ(SaveDirPath("vellisand.pref"), "");
}

// Appends what it hears to a log shared by several listeners, so the order between them is
// visible. It asks the client for the user and the message instead of being handed them, which
// shows that the new value is in place before listeners are told. The log and the client are held
// by reference and must outlive it.
struct RecordingListener : ClientListener
{
	// In each initialiser the outer name is the member and the inner one the parameter that hides
	// it.
	RecordingListener(std::vector<std::string>& log, std::string name, Client& client) : log(log), name(name), client(client) {}
	void NotifyAuthUserChanged(Client* from) override
	{
		EXPECT_EQ(from, &client);
		log.push_back(name + " user " + std::to_string(from->GetAuthUser().UserID));
	}
	void NotifyMessageOfTheDay(Client* from) override { log.push_back(name + " motd " + from->GetMessageOfTheDay()); }
	void NotifyNewNotification(Client*, std::pair<std::string, std::string> notice) override
	{
		log.push_back(name + " notice " + notice.first + " " + notice.second);
	}
	std::vector<std::string>& log;
	std::string name;
	Client& client;
};

TEST(ClientTest, ListenersHearEachChangeInRegistrationOrder)
{
	TempSaveDir dir;
	Client client;
	std::vector<std::string> log;
	RecordingListener first(log, "a", client), second(log, "b", client);
	client.AddListener(&first);
	client.AddListener(&second);
	client.AddListener(&first);  // twice: heard twice
	client.SetAuthUser(User(5, "x"));
	EXPECT_EQ(log, (std::vector<std::string>{ "a user 5", "b user 5", "a user 5" }));

	log.clear();
	client.RemoveListener(&first);  // removes the first registration only
	// Reading the message before one was set gives an empty string and, as the log below shows,
	// notifies nobody.
	EXPECT_EQ(client.GetMessageOfTheDay(), "");
	client.SetMessageOfTheDay("hello");
	client.AddServerNotification({ "text", "link" });
	// The registrations were a, b, a. Dropping the first a leaves b, a, so b now hears everything
	// first.
	EXPECT_EQ(log, (std::vector<std::string>{ "b motd hello", "a motd hello", "b notice text link", "a notice text link" }));
	EXPECT_EQ(client.GetServerNotifications(), (std::vector<std::pair<std::string, std::string>>{ { "text", "link" } }));
	// The client holds plain pointers to the listeners, which are declared after it and so
	// destroyed before it. Removing them keeps it from being left with dangling ones.
	client.RemoveListener(&first);
	client.RemoveListener(&second);
	client.RemoveListener(&second);  // absent: nothing
}

TEST(ClientTest, SessionWithLineBreaksIsRefused)
{
	TempSaveDir dir;
	Client client;
	User user(3, "eve");
	user.SessionID = "abc\nX-Other: 1";
	client.SetAuthUser(user);
	// The session is rejected whole: user 3 is not kept with a shortened SessionID.
	EXPECT_EQ(client.GetAuthUser().UserID, 0);
}

TEST(ClientTest, ServerAddressesNeedAHostSetting)
{
	TempSaveDir dir;
	Client client;
	// A marker value that shows the output argument stays untouched when no address can be built.
	std::string url = "unchanged";
	EXPECT_FALSE(client.SaveServerAddress("/Login.json", url));
	EXPECT_EQ(client.GetLastError(), "No save server is set");
	EXPECT_FALSE(client.StaticServerAddress("/1.vsc", url));
	EXPECT_EQ(url, "unchanged");

	// Clearing the error left by the refused calls lets the last check show that successful calls
	// set none.
	client.SetLastError("");
	client.SetPref(Client::SaveServerHostKey, "127.0.0.1:8080");
	client.SetPref(Client::StaticServerHostKey, "static.example");
	EXPECT_TRUE(client.SaveServerAddress("/Login.json", url));
	EXPECT_EQ(url, "http://127.0.0.1:8080/Login.json");
	EXPECT_TRUE(client.StaticServerAddress("/1.vsc", url));
	EXPECT_EQ(url, "http://static.example/1.vsc");
	EXPECT_EQ(client.GetLastError(), "");
}
}
