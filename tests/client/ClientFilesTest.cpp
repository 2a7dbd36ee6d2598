// Client's file helpers: whole-file reads and writes, existence, folders and the
// folder search by name and extension.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "client/Client.h"
#include "client/SaveDirFixture.h"

namespace
{
class ClientFilesTest : public ::testing::Test
{
protected:
	TempSaveDir folder;
	Client client;
};

void Touch(const std::string& path, const std::string& content = "x")
{
	std::ofstream(path, std::ios::binary) << content;
}
}

TEST_F(ClientFilesTest, WrittenBytesReadBackExactly)
{
	std::string path = folder.path + "/data.bin";
	std::vector<char> bytes = { 'V', 'S', '\0', '\xff', '\n', 'x' };
	EXPECT_EQ(client.WriteFile(bytes, path), 0);
	EXPECT_EQ(client.ReadFile(path), bytes);
	std::vector<unsigned char> shorter = { 1, 2, 3 };
	EXPECT_EQ(client.WriteFile(shorter, path), 0);
	EXPECT_EQ(client.ReadFile(path), std::vector<char>({ 1, 2, 3 }));
	EXPECT_TRUE(client.FileExists(path));
	// Only the file itself is left: the temporary it was written through is gone.
	EXPECT_EQ(client.DirectorySearch(folder.path, "", std::vector<std::string>{}).size(), 1u);
}

TEST_F(ClientFilesTest, MissingEmptyAndUnusualFilesReadAsNothing)
{
	std::string empty = folder.path + "/empty";
	Touch(empty, "");
	EXPECT_TRUE(client.ReadFile(empty).empty());
	EXPECT_TRUE(client.ReadFile(folder.path + "/missing").empty());
	EXPECT_FALSE(client.FileExists(folder.path + "/missing"));
	// A folder opens on this system but is no file to read.
	EXPECT_TRUE(client.ReadFile(folder.path).empty());
}

TEST_F(ClientFilesTest, WritingIntoAMissingFolderFailsAndCreatesNothing)
{
	EXPECT_EQ(client.WriteFile(std::vector<char>{ 'a' }, folder.path + "/nowhere/file"), 1);
	EXPECT_FALSE(client.FileExists(folder.path + "/nowhere"));
	EXPECT_EQ(client.MakeDirectory((folder.path + "/made").c_str()), 0);
	EXPECT_EQ(client.MakeDirectory((folder.path + "/made").c_str()), -1);
	EXPECT_EQ(client.WriteFile(std::vector<char>{ 'a' }, folder.path + "/made/file"), 0);
}

TEST_F(ClientFilesTest, AShortWriteFailsAndKeepsTheOldFile)
{
	std::string path = folder.path + "/kept.bin";
	Touch(path, "old");
	// A file size limit makes the write stop short, as a full disk would.
	struct rlimit saved;
	getrlimit(RLIMIT_FSIZE, &saved);
	struct rlimit limit = saved;
	limit.rlim_cur = 1024;
	sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
	setrlimit(RLIMIT_FSIZE, &limit);
	int result = client.WriteFile(std::vector<char>(4096, 'n'), path);
	setrlimit(RLIMIT_FSIZE, &saved);
	signal(SIGXFSZ, previous);
	EXPECT_EQ(result, 1);
	EXPECT_EQ(client.ReadFile(path), std::vector<char>({ 'o', 'l', 'd' }));
	EXPECT_EQ(client.DirectorySearch(folder.path, "", std::vector<std::string>{}).size(), 1u);
}

TEST_F(ClientFilesTest, DirectorySearchMatchesExtensionExactlyAndNameWithoutCase)
{
	std::string dir = folder.path + "/dir";
	client.MakeDirectory(dir.c_str());
	for (const char* name : { "a.vsc", "b.vs", "Rocket1.vsc", "ROCKET2.vsc", "rocket3.VSC" })
		Touch(dir + "/" + name);
	auto sorted = [](std::vector<std::string> paths) {
		std::sort(paths.begin(), paths.end());
		return paths;
	};
	EXPECT_EQ(sorted(client.DirectorySearch(dir, "", ".vsc")),
	          sorted({ dir + "/a.vsc", dir + "/Rocket1.vsc", dir + "/ROCKET2.vsc" }));
	EXPECT_EQ(sorted(client.DirectorySearch(dir + "/", "rocket", ".vsc")),
	          sorted({ dir + "/Rocket1.vsc", dir + "/ROCKET2.vsc" }));
	// The folder's own path is searched too.
	EXPECT_EQ(client.DirectorySearch(dir, "dir", ".vsc").size(), 3u);
	// With a list, the first extension a path ends with cuts the stem.
	EXPECT_EQ(sorted(client.DirectorySearch(dir, "ROCKET3", std::vector<std::string>{ ".vsc", ".VSC" })),
	          sorted({ dir + "/rocket3.VSC" }));
	EXPECT_TRUE(client.DirectorySearch(folder.path + "/none", "", ".vsc").empty());
}

TEST_F(ClientFilesTest, DirectorySearchUpperCasesBytesAboveAscii)
{
	std::string dir = folder.path;
	Touch(dir + "/\xe9t\xe9.vsc");
	EXPECT_EQ(client.DirectorySearch(dir, "\xe9T", ".vsc").size(), 1u);
}
