// Where library lines go: standard output and error by default, or the installed sink.
#include "common/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Filled by Collect, a plain function that has no state of its own, so the lines have to land
// outside it. The test clears it before use.
std::vector<std::pair<LogLevel, std::string>> received;

void Collect(LogLevel level, const std::string &line)
{
	received.emplace_back(level, line);
}
}

TEST(Log, DefaultsToStandardOutputAndError)
{
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	Log("Image empty");
	Logf("Image size invalid, %d x %d", 0, 7);
	LogError("Wrong type for signs");
	LogErrorf("Got %s", "bytes");
	// Reading a stream back also ends its capture, so each is read once, after the last log call.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Wrong type for signs\nGot bytes\n");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Image empty\nImage size invalid, 0 x 7\n");
}

TEST(Log, SinkReceivesEveryLineUntilRemoved)
{
	received.clear();
	SetLogSink(&Collect);
	testing::internal::CaptureStdout();
	Logf("Decompression failure, %d", -3);
	LogError("Not enough fan data");
	Log("");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
	// Taken out before the ASSERT below, which returns on failure and would leave Collect
	// installed for later tests.
	SetLogSink(nullptr);
	ASSERT_EQ(received.size(), 3u);
	EXPECT_EQ(received[0], std::make_pair(LogLevel::Info, std::string("Decompression failure, -3")));
	EXPECT_EQ(received[1], std::make_pair(LogLevel::Error, std::string("Not enough fan data")));
	// An empty line still counts as a line.
	EXPECT_EQ(received[2], std::make_pair(LogLevel::Info, std::string()));

	testing::internal::CaptureStdout();
	Log("back");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "back\n");
	// Still three: the line after removal bypassed the sink.
	EXPECT_EQ(received.size(), 3u);
}
