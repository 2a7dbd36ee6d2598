// Files that something outside the program put in the save directory: a preferences file or
// stamp index that is a pipe, a folder, too large or nested too deeply is set aside without
// waiting or reading it, and the temporaries of interrupted writes neither break long names
// nor outlive the process that made them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/FileIO.h"
#include "client/GameSave.h"
#include "client/SaveDirFixture.h"

namespace
{
// lstat looks at the entry itself: it neither follows a link nor opens the file, so asking about a
// pipe cannot block.
bool IsFifo(const std::string& path)
{
	struct stat info;
	return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool IsRegular(const std::string& path)
{
	struct stat info;
	return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A pid that no process has: one of a child that has ended and been reaped.
long EndedPid()
{
	// The child leaves through _exit, so it runs none of the test program's exit handlers and
	// flushes none of its buffered output. Until waitpid reaps it, the ended child would still
	// hold its pid.
	pid_t child = fork();
	if (child == 0)
		_exit(0);
	int status = 0;
	waitpid(child, &status, 0);
	return long(child);
}

// One way to spoil a file. The same rows serve the preferences file and the stamp index, so a
// reason has to fit the log lines of both.
struct OddFile
{
	const char* what;
	std::function<void(const std::string& path)> make;
	const char* reason;  // the log line after the path, up to its end or a "*"
};

// The large file is two bytes stretched to 67108864 by truncate. In the last row {"Scale":3} takes
// 11 bytes, and 11 + (SmallFileLimit - 10) is the limit plus one; its content is valid JSON, so
// only the size can be the ground for refusing it.
const OddFile OddFiles[] = {
	{ "a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file" },
	{ "a folder", [](const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0755), 0); }, "it is not a regular file" },
	{ "64 MiB", [](const std::string& path) { std::ofstream(path) << "{}"; ASSERT_EQ(truncate(path.c_str(), 64 << 20), 0); },
	  "it is larger than 1048576 bytes" },
	{ "one byte over the bound",
	  [](const std::string& path) { std::ofstream(path) << "{\"Scale\":3}" + std::string(SmallFileLimit - 10, ' '); },
	  "it is larger than 1048576 bytes" },
};

// Returns what run prints to standard output. Google Test allows one capture at a time, so calls
// must not be nested.
std::string Logged(const std::function<void()>& run)
{
	testing::internal::CaptureStdout();
	run();
	return testing::internal::GetCapturedStdout();
}
}

TEST(OutsidePrefsTest, AnOddPreferencesFileIsSetAsideWithoutBeingRead)
{
	for (const OddFile& odd : OddFiles)
	{
		// A new folder for each row keeps the .bad file of one row out of the next.
		TempSaveDir dir;
		std::string path = dir.File("vellisand.pref");
		odd.make(path);
		std::unique_ptr<Client> client;
		// The preferences are read in the constructor, so the client has to be built inside the
		// capture; the pointer keeps it for the checks that follow.
		std::string said = Logged([&] { client.reset(new Client()); });
		EXPECT_EQ(said, "Preferences file " + path + " was ignored, " + odd.reason + "\n") << odd.what;
		// A file that was set aside still counts as a sign of an earlier run.
		EXPECT_FALSE(client->IsFirstRun()) << odd.what;
		// The default comes back. For the row one byte over the bound, a 3 here would mean that
		// the file had been read after all.
		EXPECT_EQ(client->GetPrefInteger("Scale", 1), 1) << odd.what;
		// Kept as it was beside the new file.
		client->SetPref("Scale", 2);
		ASSERT_TRUE(client->WritePrefs()) << odd.what;
		EXPECT_TRUE(std::filesystem::exists(path + ".bad")) << odd.what;
		// Both sides are booleans: the pipe row must have left a pipe, and the other rows must
		// not.
		EXPECT_EQ(IsFifo(path + ".bad"), std::string(odd.what) == "a pipe");
		EXPECT_TRUE(IsRegular(path)) << odd.what;
		// A second client reads the value back from disk, so the new file is complete and
		// readable.
		EXPECT_EQ(Client().GetPrefInteger("Scale", 1), 2) << odd.what;
	}
}

TEST(OutsidePrefsTest, DeepNestingIsNotJsonAndAFileAtTheBoundIsRead)
{
	TempSaveDir dir;
	// The brackets balance and their 200000 bytes are well under the size limit, so the nesting
	// alone makes the reader refuse the text.
	dir.Write("vellisand.pref", std::string(100000, '[') + std::string(100000, ']'));
	std::unique_ptr<Client> client;
	std::string said = Logged([&] { client.reset(new Client()); });
	// rfind with position 0 tests for a prefix, which leaves the parser's own wording after the
	// colon open.
	EXPECT_EQ(said.rfind("Preferences file " + dir.File("vellisand.pref") + " was ignored, it is not valid JSON: ", 0), 0u)
		<< said;
	ASSERT_TRUE(client->WritePrefs());
	EXPECT_EQ(dir.Read("vellisand.pref.bad").size(), 200000u);

	TempSaveDir other;
	// 11 bytes of JSON and SmallFileLimit - 11 spaces make exactly the limit, which is still
	// accepted.
	other.Write("vellisand.pref", "{\"Scale\":3}" + std::string(SmallFileLimit - 11, ' '));
	EXPECT_EQ(Client().GetPrefInteger("Scale", 1), 3);
}

TEST(OutsidePrefsTest, LookupsFindValuesInPlaceThroughObjectsOnly)
{
	TempSaveDir dir;
	// A path is split at its dots and each part looked up in an object. A null, a number or an
	// array on the way ends the search with the default. The path "." is two empty keys, which
	// lead to the 7.
	dir.Write("vellisand.pref", R"({"a":{"b":{"c":[1,2,3]},"n":null,"five":5},"":{"":7},"x.y":1})");
	Client client;
	EXPECT_EQ(client.GetPrefIntegerArray("a.b.c"), std::vector<int>({ 1, 2, 3 }));
	EXPECT_EQ(client.GetPrefInteger("a.n.c", 9), 9);
	EXPECT_EQ(client.GetPrefInteger("a.five.c", 9), 9);
	EXPECT_EQ(client.GetPrefInteger("a.b.c.d", 9), 9);
	EXPECT_EQ(client.GetPrefInteger(".", 9), 7);
	EXPECT_EQ(client.GetPrefInteger("x.y", 9), 9);  // the dot always splits
	// The path ends at an object, not an array, so the result is empty.
	EXPECT_EQ(client.GetPrefIntegerArray("a.b"), std::vector<int>());
}

namespace
{
class OutsideStampsTest : public testing::Test
{
protected:
	std::string Folder() const { return dir.path + "/Vellisand/stamps"; }
	void SetUp() override
	{
		// The folder is made before a test builds its client, so that an index can be planted in
		// it first.
		std::filesystem::create_directories(Folder());
	}
	TempSaveDir dir;
};
}

TEST_F(OutsideStampsTest, AnOddStampIndexIsSetAsideAndTheNextStampWritesANewOne)
{
	for (const OddFile& odd : OddFiles)
	{
		std::string index = Folder() + "/stamps.def";
		// The rows share one folder, so the previous index and its .bad copy go first. remove_all
		// also copes with the row that makes a folder.
		std::filesystem::remove_all(index);
		std::filesystem::remove_all(index + ".bad");
		odd.make(index);
		Client client;
		// Unlike the preferences, the index is read in Initialise, so the constructor can stay
		// outside the capture.
		std::string said = Logged([&] { client.Initialise(""); });
		EXPECT_EQ(said, "Stamp index " + index + " was ignored, " + odd.reason + "\n") << odd.what;
		EXPECT_EQ(client.GetStampsCount(), 0) << odd.what;
		EXPECT_TRUE(std::filesystem::exists(index + ".bad")) << odd.what;
		GameSave save(4, 4);
		std::string id = client.AddStamp(&save);
		ASSERT_EQ(id.size(), 10u) << odd.what;
		// The index is the ten characters of the id and a zero byte. The byte needs the counted
		// string, since appending the literal "\0" would add nothing.
		EXPECT_EQ(dir.Read("Vellisand/stamps/stamps.def"), id + std::string(1, '\0')) << odd.what;
	}
}

TEST(OutsideFilesTest, ReadingAPipeGivesNothingAtOnce)
{
	TempSaveDir dir;
	// Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
	// of failing it.
	ASSERT_EQ(mkfifo(dir.File("content.vsc").c_str(), 0600), 0);
	Client client;
	EXPECT_TRUE(client.ReadFile(dir.File("content.vsc")).empty());
}

TEST(OutsideFilesTest, ANameOfAnyValidLengthCanBeWritten)
{
	TempSaveDir dir;
	Client client;
	for (size_t length : { 1u, 238u, 251u, 255u })
	{
		// Lengths under 5 get no extension; for 1, length - 4 would wrap round to a huge unsigned
		// number.
		std::string name = length < 5 ? std::string(length, 'n') : std::string(length - 4, 'n') + ".vsc";
		EXPECT_EQ(client.WriteFile(std::vector<char>{ 'v', 's' }, dir.File(name)), 0) << length;
		EXPECT_EQ(dir.Read(name), "vs") << length;
	}
	// One byte past the longest name the folder takes fails, and leaves nothing behind.
	EXPECT_EQ(client.WriteFile(std::vector<char>{ 'v' }, dir.File(std::string(252, 'n') + ".vsc")), 1);
	size_t entries = 0;
	// The names written here start with n and the iterator skips the folder's own dot entries, so
	// a leading dot can only be a leftover temporary.
	for (auto& entry : std::filesystem::directory_iterator(dir.path))
		entries += entry.path().filename().string()[0] == '.';
	EXPECT_EQ(entries, 0u) << "no temporary is left";
}

TEST(OutsideFilesTest, ScansRemoveTheTemporariesOfEndedWritesOnly)
{
	TempSaveDir dir;
	Client client;
	client.Initialise("");
	std::string saves = dir.path + "/Vellisand/Saves";
	std::string stamps = dir.path + "/Vellisand/stamps";
	std::filesystem::create_directories(saves);
	std::filesystem::create_directories(stamps);
	long ended = EndedPid();
	// The number after the first dash is the pid of the writer. Only this one has ended; mine
	// belongs to the test itself and running to process 1, so both may still be in use. The fourth
	// name in the loop does not have this form at all.
	std::string stale = ".vellisand-" + std::to_string(ended) + "-3.tmp";
	std::string mine = ".vellisand-" + std::to_string(long(getpid())) + "-0.tmp";
	std::string running = ".vellisand-1-0.tmp";
	for (const std::string& folder : { saves, stamps })
		for (const std::string& name : { stale, mine, running, std::string("keep.vsc.tmp1.0") })
			std::ofstream(folder + "/" + name) << "half a save";
	std::ofstream(saves + "/real.vsc") << "x";

	// The search cleans the saves folder and the rescan the stamps folder, so both calls must come
	// before the checks below.
	EXPECT_EQ(client.DirectorySearch(saves, "", ".vsc"), std::vector<std::string>({ saves + "/real.vsc" }));
	client.RescanStamps();
	EXPECT_EQ(client.GetStampsCount(), 0);
	for (const std::string& folder : { saves, stamps })
	{
		EXPECT_FALSE(std::filesystem::exists(folder + "/" + stale)) << folder;
		EXPECT_TRUE(std::filesystem::exists(folder + "/" + mine)) << folder;
		EXPECT_TRUE(std::filesystem::exists(folder + "/" + running)) << folder;
		EXPECT_TRUE(std::filesystem::exists(folder + "/keep.vsc.tmp1.0")) << folder;
	}
}

TEST(OutsideFilesTest, TemporaryNamesAreRecognisedExactly)
{
	long pid = 0;
	EXPECT_TRUE(IsWriteTemporary(".vellisand-123-4.tmp", &pid));
	EXPECT_EQ(pid, 123);
	// Each name breaks the form in one place: no pid, no counter, a letter in the pid, no leading
	// dot, text after the ending, a missing number, a number too many.
	for (const char* name : { ".vellisand--4.tmp", ".vellisand-123-.tmp", ".vellisand-12a-4.tmp", "vellisand-1-2.tmp",
	                          ".vellisand-1-2.tmpx", ".vellisand-1.tmp", ".vellisand-1-2-3.tmp" })
		EXPECT_FALSE(IsWriteTemporary(name)) << name;
}
