#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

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
	EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(slept).count(), 30);
	// A negative duration is refused by the system, and that is what the caller sees.
	EXPECT_EQ(Platform::Millisleep(-1), -1);
}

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
	std::free(name);
	ASSERT_FALSE(path.empty());
	EXPECT_EQ(path[0], '/');
	EXPECT_EQ(path.substr(path.rfind('/') + 1), "common_tests");
	struct stat info;
	EXPECT_EQ(stat(path.c_str(), &info), 0);
	char* resolved = realpath(path.c_str(), nullptr);
	ASSERT_NE(resolved, nullptr);
	EXPECT_EQ(path, resolved);
	std::free(resolved);
}

// Puts a fake opener first on PATH: it records its arguments, one file per run, and
// never starts a browser.
class OpenURITest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		char pattern[] = "/tmp/vellisand-opener-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		dir = pattern;
		std::string script = dir + "/" + Platform::OpenerProgram;
		std::ofstream out(script);
		out << "#!/bin/sh\n"
		       "tmp='" << dir << "/.partial.'$$\n"
		       "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$tmp\"\n"
		       "mv \"$tmp\" '" << dir << "/record.'$$\n"
		       // With a hold file present, stay until the test opens the gate, as an
		       // opener that waits for the browser would.
		       "if [ -e '" << dir << "/hold' ]; then\n"
		       "  i=0; while [ ! -e '" << dir << "/gate' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n"
		       "fi\n";
		out.close();
		ASSERT_EQ(chmod(script.c_str(), 0755), 0);

		const char* path = std::getenv("PATH");
		oldPath = path ? path : "";
		setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
	}

	void TearDown() override
	{
		setenv("PATH", oldPath.c_str(), 1);
		for (const std::string& name : Entries())
			std::remove((dir + "/" + name).c_str());
		rmdir(dir.c_str());
	}

	std::vector<std::string> Entries() const
	{
		std::vector<std::string> names;
		if (DIR* d = opendir(dir.c_str()))
		{
			while (dirent* entry = readdir(d))
			{
				std::string name = entry->d_name;
				if (name != "." && name != "..")
					names.push_back(name);
			}
			closedir(d);
		}
		return names;
	}

	std::vector<std::string> Records() const
	{
		std::vector<std::string> records;
		for (const std::string& name : Entries())
			if (name.rfind("record.", 0) == 0)
			{
				std::ifstream in(dir + "/" + name);
				std::stringstream contents;
				contents << in.rdbuf();
				records.push_back(contents.str());
			}
		return records;
	}

	// The opener runs on its own, so wait (generously) for its record to appear.
	std::vector<std::string> WaitForRecords(size_t count) const
	{
		std::vector<std::string> records = Records();
		for (int i = 0; i < 1000 && records.size() < count; i++)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
			records = Records();
		}
		return records;
	}

	std::vector<int> RecordPids() const
	{
		std::vector<int> pids;
		for (const std::string& name : Entries())
			if (name.rfind("record.", 0) == 0)
				pids.push_back(std::atoi(name.c_str() + 7));
		return pids;
	}

	// 'R'/'S' while running, 'Z' once exited but not reaped, 0 when gone (reaped).
	static char ProcessState(int pid)
	{
		std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
		if (!in)
			return 0;
		std::string line;
		std::getline(in, line);
		size_t close = line.rfind(')');
		return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
	}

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

	void ClearRecords() const
	{
		for (const std::string& name : Entries())
			if (name.rfind("record.", 0) == 0)
				std::remove((dir + "/" + name).c_str());
	}

	std::string dir;
	std::string oldPath;
};

TEST_F(OpenURITest, WebAddressesReachTheOpenerAsOneArgument)
{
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
		ClearRecords();
		EXPECT_TRUE(Platform::OpenURI(address)) << address;
		std::vector<std::string> records = WaitForRecords(1);
		ASSERT_EQ(records.size(), 1u) << address;
		EXPECT_EQ(records[0], "1\n[" + address + "]\n");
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
	std::vector<std::string> records = WaitForRecords(1);
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0], "1\n[http://example.com/last]\n");
}

TEST_F(OpenURITest, TheCallerDoesNotWaitForTheOpenerWhichIsReapedWhenItEnds)
{
	std::ofstream(dir + "/hold").close();
	EXPECT_TRUE(Platform::OpenURI("https://example.com/wait"));
	std::vector<std::string> records = WaitForRecords(1);
	ASSERT_EQ(records.size(), 1u);
	int pid = RecordPids().at(0);
	// Back in the caller while the opener still waits at its gate.
	char state = ProcessState(pid);
	EXPECT_NE(state, 0);
	EXPECT_NE(state, 'Z');
	std::ofstream(dir + "/gate").close();
	EXPECT_TRUE(WaitUntilReaped(pid)) << "the opener was left a zombie";
}

TEST_F(OpenURITest, AnOpenerThatEndsAtOnceIsReaped)
{
	for (int i = 0; i < 3; i++)
	{
		ClearRecords();
		EXPECT_TRUE(Platform::OpenURI("http://example.com/" + std::to_string(i)));
		ASSERT_EQ(WaitForRecords(1).size(), 1u);
		EXPECT_TRUE(WaitUntilReaped(RecordPids().at(0))) << "the opener was left a zombie";
	}
}

TEST_F(OpenURITest, AMissingOpenerIsReported)
{
	std::string empty = dir + "/empty";
	ASSERT_EQ(mkdir(empty.c_str(), 0755), 0);
	setenv("PATH", empty.c_str(), 1);
	EXPECT_FALSE(Platform::OpenURI("http://example.com/"));
	rmdir(empty.c_str());
}
}
