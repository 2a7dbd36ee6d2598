/*
 * Checks file_load against real files. The fixture gives each test a fresh temporary directory;
 * Write puts a file there and returns its path, and the test loads that path and compares the
 * bytes and the reported size. Loaded buffers are released with free.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/File.h"

namespace
{
class FileTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		char pattern[] = "/tmp/vellisand-file-XXXXXX";
		ASSERT_NE(mkdtemp(pattern), nullptr);
		dir = pattern;
	}

	void TearDown() override
	{
		// rmdir removes only an empty directory, so the two names the tests write go first. A test
		// that writes under another name must add it here.
		std::remove((dir + "/data").c_str());
		std::remove((dir + "/empty").c_str());
		rmdir(dir.c_str());
	}

	std::string Write(const char* name, const std::string& contents)
	{
		std::string path = dir + "/" + name;
		FILE* f = std::fopen(path.c_str(), "wb");
		EXPECT_NE(f, nullptr);
		if (f)
		{
			std::fwrite(contents.data(), 1, contents.size(), f);
			std::fclose(f);
		}
		return path;
	}

	std::string dir;
};

TEST_F(FileTest, LoadsTheWholeFile)
{
	// The explicit length keeps the embedded zero byte: 4 + 1 + 1 + 1 + 4 = 11.
	std::string contents("VSF1\0\x01\xFFtail", 11);
	std::string path = Write("data", contents);
	int size = -1;
	char* data = file_load(path.c_str(), &size);
	ASSERT_NE(data, nullptr);
	ASSERT_EQ(size, 11);
	EXPECT_EQ(std::string(data, size), contents);
	std::free(data);
}

TEST_F(FileTest, FailuresGiveNull)
{
	int size = 1234;
	EXPECT_EQ(file_load((dir + "/missing").c_str(), &size), nullptr);
	EXPECT_EQ(size, 1234); // never opened: left alone

	std::string empty = Write("empty", "");
	size = 1234;
	EXPECT_EQ(file_load(empty.c_str(), &size), nullptr);
	EXPECT_EQ(size, 0);

	size = 1234;
	EXPECT_EQ(file_load(dir.c_str(), &size), nullptr); // a directory
	EXPECT_EQ(size, 0);

	EXPECT_EQ(file_load(nullptr, &size), nullptr);
}

TEST_F(FileTest, SizeMayBeNull)
{
	std::string path = Write("data", "abc");
	char* data = file_load(path.c_str(), nullptr);
	ASSERT_NE(data, nullptr);
	EXPECT_EQ(std::memcmp(data, "abc", 3), 0);
	std::free(data);
}
}
