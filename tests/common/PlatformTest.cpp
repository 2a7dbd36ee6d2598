/*
 * Exercises the platform layer against the running system: sleeping, the wall clock, the program's
 * own path, and opening web addresses. The address tests share a fixture whose fake opener records
 * what it was started with, so a test calls OpenURI, waits for the record and compares it. Process
 * states are read from /proc to see whether a finished opener was reaped.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "common/FakeOpener.h"
#include "common/Platform.h"

namespace
{
using namespace std::string_literals;

TEST(PlatformTest, MillisleepReturnsTheSleepResult)
{
	EXPECT_EQ(Platform::Millisleep(0), 0);
	auto start = std::chrono::steady_clock::now();
	EXPECT_EQ(Platform::Millisleep(30), 0);
	auto slept = std::chrono::steady_clock::now() - start;
	// Only a lower bound is checked, since a loaded machine may wake the thread much later.
	EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(slept).count(), 30);
	// A negative duration is refused by the system, and that is what the caller sees.
	EXPECT_EQ(Platform::Millisleep(-1), -1);
}

// Computed apart from Platform as a reference: 64-bit milliseconds since the epoch, cut to their
// low 32 bits.
uint32_t WallMilliseconds()
{
	struct timeval now;
	gettimeofday(&now, nullptr);
	return (uint32_t)((uint64_t)now.tv_sec * 1000u + (uint64_t)now.tv_usec / 1000u);
}

TEST(PlatformTest, GetTimeIsTheWallClockInMilliseconds)
{
	uint32_t before = WallMilliseconds();
	uint32_t reading = Platform::GetTime();
	// The reading is taken between two reference readings, so its distance from the first can't
	// exceed theirs.
	uint32_t after = WallMilliseconds();
	// Unsigned differences, so this holds across the 32-bit wrap too.
	EXPECT_LE((uint32_t)(reading - before), (uint32_t)(after - before));
	Platform::Millisleep(20);
	EXPECT_GE((uint32_t)(Platform::GetTime() - reading), 20u);
}

TEST(PlatformTest, ExecutableNameIsTheAbsolutePathOfThisProgram)
{
	char* name = Platform::ExecutableName();
	ASSERT_NE(name, nullptr);
	std::string path = name;
	// Copied into the string first, so the buffer is already freed if a later ASSERT returns
	// early.
	std::free(name);
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(path[0], '/');
	// Tied to the name of the test binary; renaming that target breaks this line.
	EXPECT_EQ(path.substr(path.rfind('/') + 1), "common_tests");
	struct stat info;
	EXPECT_EQ(stat(path.c_str(), &info), 0);
	char* resolved = realpath(path.c_str(), nullptr);
	ASSERT_NE(resolved, nullptr);
	// Equality with realpath means the name holds no symbolic links or dot segments.
	EXPECT_EQ(path, resolved);
	std::free(resolved);
}

// A fake opener first on PATH records its arguments, one record per run, and never starts a
// browser.
class OpenURITest : public ::testing::Test
{
protected:
	FakeOpener opener;
	// Must stay below opener: members are initialised in declaration order, and this one reads
	// from it.
	std::string dir = opener.Dir();

	// 'R'/'S' while running, 'Z' once exited but not reaped, 0 when gone (reaped).
	static char ProcessState(int pid)
	{
		std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
		if (!in)
			return 0;
		std::string line;
		std::getline(in, line);
		// The second field is the program name in parentheses, which may itself hold spaces or
		// ')', so the search is for the last one. In "12 (a) b) S 1" the state S stands two
		// characters after it.
		size_t close = line.rfind(')');
		return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
	}

	// Polls for about ten seconds, 1000 tries 10 ms apart. A zombie still has its /proc entry, so
	// it counts as not reaped.
	static bool WaitUntilReaped(int pid)
	{
		for (int i = 0; i < 1000; i++)
		{
			if (!ProcessState(pid))
				return true;
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		return false;
	}
};

TEST_F(OpenURITest, WebAddressesReachTheOpenerAsOneArgument)
{
	// One address below carries shell commands that would create this file if a shell ever parsed
	// it.
	std::string trap = dir + "/shell-ran";
	const std::string addresses[] = {
		"http://example.com/",
		"https://example.com/Browse/View.html?ID=123&Key=abc",
		"HTTP://EXAMPLE.COM",
		"HtTpS://x",
		"http://host/a b\"c'$(touch " + trap + ");`touch " + trap + "`|&;<>*",
		"https://h/\xC3\xA9t\xC3\xA9",
	};
	for (const std::string& address : addresses)
	{
		// Drops the previous address's record, so the single record awaited belongs to this one.
		opener.ClearRecords();
		EXPECT_TRUE(Platform::OpenURI(address)) << address;
		std::vector<std::string> records = opener.WaitForRecords(1);
		ASSERT_EQ(records.size(), 1u) << address;
		EXPECT_EQ(records[0], FakeOpener::RecordOf(address));
	}
	struct stat info;
	EXPECT_NE(stat(trap.c_str(), &info), 0) << "the address went through a shell";
}

TEST_F(OpenURITest, OtherAddressesStartNothing)
{
	const std::string refused[] = {
		"",
		"ftp://example.com/",
		"file:///etc/passwd",
		"javascript:alert(1)",
		"mailto:someone@example.com",
		"http://",
		"https://",
		"http:/example.com",
		"httpx://example.com",
		" http://example.com",
		"-http://example.com",
		"--help",
		"http://example.com/\n--help",
		"http://example.com/\r",
		"http://example.com/\tx",
		"http://example.com/\x7F",
		"http://example.com/\x1B[2J",
		"http://example.com/\0--help"s,
	};
	for (const std::string& address : refused)
		EXPECT_FALSE(Platform::OpenURI(address)) << ::testing::PrintToString(address);

	// One accepted address afterwards: its record is the only one.
	EXPECT_TRUE(Platform::OpenURI("http://example.com/last"));
	// Had a refused address started the opener, its record could show up here as an extra or a
	// different one.
	std::vector<std::string> records = opener.WaitForRecords(1);
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0], FakeOpener::RecordOf("http://example.com/last"));
}

TEST_F(OpenURITest, TheCallerDoesNotWaitForTheOpenerWhichIsReapedWhenItEnds)
{
	opener.Hold();
	EXPECT_TRUE(Platform::OpenURI("https://example.com/wait"));
	std::vector<std::string> records = opener.WaitForRecords(1);
	ASSERT_EQ(records.size(), 1u);
	// Valid only after the wait above, as the pid comes from the record the opener writes.
	int pid = opener.RecordPids().at(0);
	// Back in the caller while the opener still waits at its gate.
	char state = ProcessState(pid);
	EXPECT_NE(state, 0);
	EXPECT_NE(state, 'Z');
	// The state is sampled before this, while the opener cannot have ended by itself.
	opener.Release();
	EXPECT_TRUE(WaitUntilReaped(pid)) << "the opener was left a zombie";
}

TEST_F(OpenURITest, AnOpenerThatEndsAtOnceIsReaped)
{
	for (int i = 0; i < 3; i++)
	{
		opener.ClearRecords();
		EXPECT_TRUE(Platform::OpenURI("http://example.com/" + std::to_string(i)));
		ASSERT_EQ(opener.WaitForRecords(1).size(), 1u);
		EXPECT_TRUE(WaitUntilReaped(opener.RecordPids().at(0))) << "the opener was left a zombie";
	}
}

TEST_F(OpenURITest, AMissingOpenerIsReported)
{
	std::string empty = dir + "/empty";
	ASSERT_EQ(mkdir(empty.c_str(), 0755), 0);
	// With an empty directory as the whole PATH, no opener can be found, and the failure has to
	// reach the caller.
	setenv("PATH", empty.c_str(), 1);
	EXPECT_FALSE(Platform::OpenURI("http://example.com/"));
	rmdir(empty.c_str());
}
}
