// The crash screen: what each fatal signal says, where the title, the detail line and the
// notice stand, and the failures outside a frame that show it too: the game screen failing to
// build on a reset, and a key handler that throws.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Client.h"
#include "game/GameController.h"
#include "graphics/Graphics.h"
#include "host/Host.h"
#include "host/LibRetro.h"
#include "screens/GameScreenSet.h"
#include "ui/Engine.h"
#include "ui/Window.h"

namespace
{
constexpr int Width = 629, Height = 424;
const char *const Tracker = "https://issues.example/vellisand";
const char *const NoticeLine = "An unrecoverable fault has occurred, please report the error by visiting the website below";

bool Environment(unsigned, void *)
{
	return false; // no save directory and no keyboard: nothing here needs them
}

// The last frame the frontend was sent, as 0x00RRGGBB words.
std::vector<pixel> sentFrame;
int sentFrames = 0;

void Video(const void *data, unsigned width, unsigned height, size_t pitch)
{
	sentFrames++;
	sentFrame.assign((size_t)width * height, 0);
	const uint8_t *bytes = static_cast<const uint8_t *>(data);
	for (unsigned y = 0; y < height; y++)
		for (unsigned x = 0; x < width; x++)
		{
			const uint8_t *p = bytes + y * pitch + x * 4;
			sentFrame[y * width + x] = p[0] | p[1] << 8 | p[2] << 16;
		}
}

// A signal the frontend's input poll raises once, in the middle of the next frame.
int armedSignal = 0;

void Poll()
{
	if (int signal = armedSignal)
	{
		armedSignal = 0;
		raise(signal);
	}
}

// The left mouse button as the frontend reports it.
bool leftDown = false;

int16_t Input(unsigned port, unsigned device, unsigned, unsigned id)
{
	return port == 0 && device == RETRO_DEVICE_MOUSE && id == RETRO_DEVICE_ID_MOUSE_LEFT && leftDown;
}

// A window whose key handling fails, and that counts the clicks it is given.
class FailingKeyWindow : public ui::Window
{
public:
	FailingKeyWindow() : ui::Window(ui::Point(0, 0), ui::Point(Width, Height)) {}
	void OnKeyPress(int, unsigned short, bool, bool, bool) override { throw std::runtime_error("the key handler gave up"); }
	void OnMouseDown(int, int, unsigned) override { clicks++; }
	int clicks = 0;
};

std::vector<pixel> Surface()
{
	const pixel *frame = host::GetState().engine->g->frame;
	return std::vector<pixel>(frame, frame + Width * Height);
}

// The crash screen drawn over a frame: the blue wash, then three white texts that start at one
// x, the notice's centred position, and stand apart by the title's height (10) and 4 pixels.
std::vector<pixel> CrashScreenOver(const std::vector<pixel> &frame, const std::string &detail)
{
	Graphics g;
	std::copy(frame.begin(), frame.end(), g.frame);
	g.fillrect(0, 0, Width, Height, 17, 114, 169, 210);
	std::string notice = std::string(NoticeLine) + "\n" + Tracker;
	int w = 0, h = 0;
	Graphics::textsize(notice.c_str(), w, h);
	int x = Width / 2 - w / 2;
	g.drawtext(x, 112, "ERROR", 255, 255, 255, 255);
	g.drawtext(x, 126, "Details: " + detail, 255, 255, 255, 255);
	g.drawtext(x, 140, notice, 255, 255, 255, 255);
	return std::vector<pixel>(g.frame, g.frame + Width * Height);
}

// Where two frames first differ, for a readable failure.
::testing::AssertionResult SameFrame(const std::vector<pixel> &got, const std::vector<pixel> &want)
{
	if (got.size() != want.size())
		return ::testing::AssertionFailure() << "a frame of " << got.size() << " pixels";
	for (size_t i = 0; i < got.size(); i++)
		if ((got[i] & 0xFFFFFF) != (want[i] & 0xFFFFFF))
			return ::testing::AssertionFailure() << "differs first at " << i % Width << "," << i / Width;
	return ::testing::AssertionSuccess();
}

class CrashScreenTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		armedSignal = 0;
		sentFrames = 0;
		sentFrame.clear();
		leftDown = false;
		Client::Ref().SetPref("IssueTrackerAddress", Json::Value(Tracker));
		LibRetro::SetEnvironment(Environment);
		LibRetro::SetVideoRefresh(Video);
		LibRetro::SetInputPoll(Poll);
		LibRetro::SetInputState(Input);
		host::Init();
		host::Run();
		host::Run();
	}

	void TearDown() override
	{
		host::Deinit();
		InstallGameScreens();
		LibRetro::SetInputState(nullptr);
		LibRetro::SetInputPoll(nullptr);
		LibRetro::SetVideoRefresh(nullptr);
		LibRetro::SetEnvironment(nullptr);
		Client::Ref().SetPref("IssueTrackerAddress", Json::Value());
	}

	// Later frames present the crash screen and nothing else.
	void ExpectFrozenOn(const std::vector<pixel> &screen)
	{
		for (int i = 0; i < 3; i++)
		{
			int before = sentFrames;
			host::Run();
			EXPECT_EQ(sentFrames, before + 1);
			EXPECT_TRUE(SameFrame(sentFrame, screen)) << "frame " << i;
		}
	}
};

TEST_F(CrashScreenTest, TheTitleDetailAndNoticeStandAsOneBlockOverTheLastFrame)
{
	int w = 0, h = 0;
	Graphics::textsize("ERROR", w, h);
	ASSERT_EQ(h, 10) << "the title's height sets the lines apart";
	EXPECT_EQ(host::GetState().issueTracker, Tracker);

	std::vector<pixel> before = Surface();
	host::BlueScreen("a detail");
	EXPECT_TRUE(host::GetState().crashed);
	EXPECT_TRUE(SameFrame(Surface(), CrashScreenOver(before, "a detail")));
}

TEST_F(CrashScreenTest, EachFatalSignalInAFrameNamesItself)
{
	struct Case
	{
		int signal;
		const char *detail;
	} cases[] = {
		{SIGILL, "Program execution exception"},
		{SIGABRT, "Unexpected program abort"},
		{SIGFPE, "Floating point exception"},
		{SIGSEGV, "Memory read/write error"},
	};
	for (const Case &c : cases)
	{
		TearDown();
		SetUp();
		std::vector<pixel> before = Surface();
		armedSignal = c.signal;
		int sent = sentFrames;
		host::Run();
		ASSERT_TRUE(host::GetState().crashed) << c.detail;
		EXPECT_EQ(sentFrames, sent) << "the crashed frame stops where the signal came";
		std::vector<pixel> screen = CrashScreenOver(before, c.detail);
		EXPECT_TRUE(SameFrame(Surface(), screen)) << c.detail;
		ExpectFrozenOn(screen);
	}
}

TEST_F(CrashScreenTest, AGameScreenThatFailsToBuildOnResetShowsTheCrashScreen)
{
	std::vector<pixel> before = Surface();
	GameController::SetScreensFactory([](GameController *) -> GameScreens * { throw std::runtime_error("no screens today"); });
	host::Reset();
	EXPECT_TRUE(host::GetState().crashed);
	EXPECT_EQ(host::GetState().gameController, nullptr);
	std::vector<pixel> screen = CrashScreenOver(before, "no screens today");
	EXPECT_TRUE(SameFrame(Surface(), screen));
	ExpectFrozenOn(screen);

	// A second failure draws a second crash screen over the first.
	host::Reset();
	std::vector<pixel> twice = CrashScreenOver(screen, "no screens today");
	EXPECT_NE(twice, screen);
	ExpectFrozenOn(twice);
}

TEST_F(CrashScreenTest, AKeyHandlerThatThrowsShowsTheCrashScreenAndLaterFailuresDrawOverIt)
{
	host::GetState().engine->ShowWindow(new FailingKeyWindow());
	host::Run();
	std::vector<pixel> before = Surface();
	host::KeyboardCallback(true, 'x', 'x', 0);
	EXPECT_TRUE(host::GetState().crashed);
	std::vector<pixel> screen = CrashScreenOver(before, "the key handler gave up");
	EXPECT_TRUE(SameFrame(Surface(), screen));
	ExpectFrozenOn(screen);

	// Keys still reach the engine after the crash: the handler fails again, and its crash
	// screen darkens the first.
	host::KeyboardCallback(false, 'x', 'x', 0);
	host::KeyboardCallback(true, 'x', 'x', 0);
	std::vector<pixel> twice = CrashScreenOver(screen, "the key handler gave up");
	EXPECT_TRUE(SameFrame(Surface(), twice));
	ExpectFrozenOn(twice);
}

TEST_F(CrashScreenTest, AfterTheCrashTheMouseStillReachesTheEngineWhileTheScreenStaysFrozen)
{
	FailingKeyWindow *window = new FailingKeyWindow();
	host::GetState().engine->ShowWindow(window);
	host::Run();
	host::BlueScreen("a detail");
	std::vector<pixel> screen = Surface();

	leftDown = true;
	host::Run();
	EXPECT_EQ(window->clicks, 1) << "a press after the crash is still a click";
	leftDown = false;
	ExpectFrozenOn(screen);
}
}
