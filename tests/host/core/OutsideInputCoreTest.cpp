// The built core in the test frontend, fed what no save server or player should feed it: a
// loopback server that answers every call with JSON nested past the reader's depth limit, and
// preferences files that are a pipe, 64 MiB or nested as deeply. The frontend keeps running,
// each screen shows the error text its rules give, and a bad preferences file is set aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CoreFixture.h"
#include "client/ScriptedServer.h"
#include "graphics/Graphics.h"

namespace
{
constexpr int Width = 629, Height = 424;
const std::string DeepJson = std::string(1001, '[') + std::string(1001, ']');
// What every call leaves as the client's error for such a reply: the reader's description of
// JSON nested past its limit after the client's own words.
const std::string Unreadable = "Could not read response: Exceeded stackLimit in readValue().";

FakeFrontend::InputState PointerOn(int x, int y, bool pressed)
{
	return PointerAt(PointerFor(x, Width), PointerFor(y, Height), pressed);
}

// Whether the frame shows the text in one colour somewhere: the pixels the font inks fully
// share that colour, and every pixel it leaves blank in the text's box differs from it.
bool ShowsText(const FakeFrontend::Frame &frame, const std::string &text)
{
	Graphics ink;
	std::fill(ink.frame, ink.frame + Graphics::FrameWidth * Graphics::FrameHeight, 0);
	ink.drawtext(0, 0, text, 255, 255, 255, 255);
	int w = Graphics::textwidth(text.c_str()) + 1, h = 10;
	std::vector<std::pair<int, int>> full, blank;
	for (int y = 0; y < h; y++)
		for (int x = 0; x < w; x++)
		{
			uint32_t value = ink.frame[y * Graphics::FrameWidth + x] & 0xFFFFFF;
			if (value == 0xFFFFFF)
				full.emplace_back(x, y);
			else if (value == 0)
				blank.emplace_back(x, y);
		}
	if (full.empty())
		return false;
	for (int oy = 0; oy + h <= (int)frame.height; oy++)
		for (int ox = 0; ox + w <= (int)frame.width; ox++)
		{
			uint32_t colour = frame.Pixel(ox + full[0].first, oy + full[0].second);
			bool same = true;
			for (size_t i = 1; same && i < full.size(); i++)
				same = frame.Pixel(ox + full[i].first, oy + full[i].second) == colour;
			for (size_t i = 0; same && i < blank.size(); i++)
				same = frame.Pixel(ox + blank[i].first, oy + blank[i].second) != colour;
			if (same)
				return true;
		}
	return false;
}

class OutsideInputCoreTest : public CoreFixture
{
protected:
	void Click(int x, int y)
	{
		frontend->inputScript = { PointerOn(x, y, false), PointerOn(x, y, true), PointerOn(x, y, false) };
		frontend->runIndex = 0;
		frontend->Run(3);
	}
	void Type(const std::string &text)
	{
		for (char c : text)
		{
			frontend->Key(true, (unsigned)c, (uint32_t)c);
			frontend->Key(false, (unsigned)c, (uint32_t)c);
			frontend->Run(1);
		}
	}
	void Press(unsigned key, uint32_t character)
	{
		frontend->Key(true, key, character);
		frontend->Key(false, key, character);
		frontend->Run(1);
	}
	// Runs frames, as a frontend does, until the frame shows every text (at most 20 seconds).
	::testing::AssertionResult Shows(const std::vector<std::string> &texts)
	{
		for (int i = 0; i < 1000; i++)
		{
			frontend->Run(1);
			bool all = !frontend->frames.empty();
			for (const std::string &text : texts)
				all = all && ShowsText(frontend->LastFrame(), text);
			if (all)
				return ::testing::AssertionSuccess();
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		::testing::AssertionResult failure = ::testing::AssertionFailure() << "the frame does not show";
		for (const std::string &text : texts)
			failure << " \"" << text << "\"";
		return failure;
	}
	// The frontend still runs the core: frames keep coming and nothing asked it to close.
	::testing::AssertionResult StillRunning()
	{
		size_t before = frontend->videoFrames;
		frontend->Run(5);
		if (frontend->videoFrames != before + 5 || frontend->shutdownRequested)
			return ::testing::AssertionFailure() << "the core stopped";
		if (ShowsText(frontend->LastFrame(), "ERROR"))
			return ::testing::AssertionFailure() << "the crash screen is up";
		return ::testing::AssertionSuccess();
	}
};

// The core pointed at a server that answers every call with deep JSON, and logged in. The core
// reads its preferences once per process (its client lives as long as the loaded library), so
// the server is one for all these tests and the preferences name the same one every time.
class DeepRepliesCoreTest : public OutsideInputCoreTest
{
protected:
	static inline testserver::ScriptedServer *server = nullptr;

	static void SetUpTestSuite()
	{
		server = new testserver::ScriptedServer(std::function<std::string(const std::string &)>([](const std::string &) {
			return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(DeepJson.size()) + "\r\n\r\n" + DeepJson;
		}));
	}
	static void TearDownTestSuite()
	{
		delete server;
		server = nullptr;
	}

	void SetUp() override
	{
		OutsideInputCoreTest::SetUp();
		std::ofstream(saves.File("vellisand.pref"))
			<< "{\"SaveServerHost\":\"" << server->Host() << "\",\"StaticServerHost\":\"" << server->Host()
			<< "\",\"User\":{\"ID\":42,\"Username\":\"alice\",\"SessionID\":\"sid\",\"SessionKey\":\"key\","
			   "\"Elevation\":\"None\"}}";
		frontend->Start();
		frontend->Run(2);
	}
};
}

TEST_F(DeepRepliesCoreTest, TheSaveBrowserShowsTheUnreadableReply)
{
	Click(8, 415); // the open button
	EXPECT_TRUE(Shows({ Unreadable }));
	EXPECT_TRUE(StillRunning());
}

TEST_F(DeepRepliesCoreTest, TheLoginWindowShowsTheUnreadableReply)
{
	Click(495, 415); // the left half of the user button
	Type("bob");
	Press(RETROK_TAB, '\t');
	Type("secret");
	Press(RETROK_RETURN, '\r');
	EXPECT_TRUE(Shows({ "Could not read response:" }));
	EXPECT_TRUE(StillRunning());
}

TEST_F(DeepRepliesCoreTest, TheProfileReportsThatItCouldNotLoad)
{
	Click(540, 415); // the right half of the user button: the profile
	EXPECT_TRUE(Shows({ "Error", "Could not load user info:" }));
	EXPECT_TRUE(StillRunning());
}

TEST_F(DeepRepliesCoreTest, ThePreviewReportsThatTheSaveInfoCouldNotBeParsed)
{
	Press('`', '`'); // the console
	Type("load 5");
	Press(RETROK_RETURN, '\r');
	EXPECT_TRUE(Shows({ "Error loading save", "Could not parse save info" }));
	EXPECT_TRUE(StillRunning());
}

namespace
{
struct BadPreferences
{
	const char *name;
	std::function<void(const std::string &path)> make;
	const char *logged;
	bool pipe;
};

void PrintTo(const BadPreferences &c, std::ostream *out)
{
	*out << c.name;
}

// One process per case: the core reads its preferences once in the life of a process.
class BadPreferencesCoreTest : public OutsideInputCoreTest, public ::testing::WithParamInterface<BadPreferences>
{
};
}

TEST_P(BadPreferencesCoreTest, NeverHoldsUpStartAndIsKeptAside)
{
	const BadPreferences &c = GetParam();
	std::string path = saves.File("vellisand.pref");
	c.make(path);
	std::string said = frontend->CaptureStdout([&] { frontend->Start(); });
	EXPECT_NE(said.find("Preferences file " + path + " was ignored, " + c.logged), std::string::npos) << said;
	frontend->Run(3);
	EXPECT_EQ(frontend->videoFrames, 3u);
	frontend->api.deinit();
	frontend.reset();
	struct stat aside, written;
	ASSERT_EQ(lstat((path + ".bad").c_str(), &aside), 0);
	EXPECT_EQ(S_ISFIFO(aside.st_mode), c.pipe);
	ASSERT_EQ(lstat(path.c_str(), &written), 0);
	EXPECT_TRUE(S_ISREG(written.st_mode));
	EXPECT_LT(written.st_size, 4096);
}

INSTANTIATE_TEST_SUITE_P(
	Files, BadPreferencesCoreTest,
	::testing::Values(
		BadPreferences{ "Pipe", [](const std::string &path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
		                "it is not a regular file", true },
		BadPreferences{ "Of64MiB",
		                [](const std::string &path) {
			                std::ofstream(path) << "{}";
			                ASSERT_EQ(truncate(path.c_str(), 64 << 20), 0);
		                },
		                "it is larger than 1048576 bytes", false },
		BadPreferences{ "DeeplyNested",
		                [](const std::string &path) {
			                std::ofstream(path) << std::string(50000, '[') << std::string(50000, ']');
		                },
		                "it is not valid JSON: ", false }),
	[](const ::testing::TestParamInfo<BadPreferences> &info) { return std::string(info.param.name); });
