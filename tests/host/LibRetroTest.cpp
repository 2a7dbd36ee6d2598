// The frontend callback wrapper: each operation makes its one frontend call with the right
// command and data, answers with the frontend's result, and is harmless before the frontend has
// handed its callbacks over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/LibRetro.h"

namespace
{
// A stand-in frontend that records what the core asked of it.
struct Frontend
{
	// Every environment command in order of arrival, including those answered with false.
	std::vector<unsigned> commands;
	const char *saveDirectory = nullptr;
	// The result given to every environment command. It does not stop Environment from reading or
	// writing the command's data.
	bool answer = true;
	retro_keyboard_event_t keyboard = nullptr;
	// Starts as a format the tests never ask for, so a request for XRGB8888 that got lost would
	// show.
	retro_pixel_format format = RETRO_PIXEL_FORMAT_0RGB1555;
	int polls = 0;
	// The arguments of the latest input query: port, device, index, id.
	unsigned query[4] = {};
	int16_t state = 0;
	const void *frame = nullptr;
	unsigned width = 0, height = 0;
	size_t pitch = 0;
	const int16_t *audio = nullptr;
	size_t audioFrames = 0;
};
// Global because the frontend callbacks are plain function pointers and cannot carry a pointer to
// the fixture.
Frontend frontend;

// Logs the command before handling it, so one with no case of its own, such as shutdown, is still
// seen.
bool Environment(unsigned command, void *data)
{
	frontend.commands.push_back(command);
	switch (command)
	{
	case RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY:
		*(const char **)data = frontend.saveDirectory;
		break;
	case RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK:
		// Keeps the function pointer rather than the address of the struct, which need not outlive
		// the call.
		frontend.keyboard = ((const retro_keyboard_callback *)data)->callback;
		break;
	case RETRO_ENVIRONMENT_SET_PIXEL_FORMAT:
		frontend.format = *(const retro_pixel_format *)data;
		break;
	default:
		break;
	}
	return frontend.answer;
}

// Only its address matters: the tests compare it with what the frontend was given and never send a
// key.
void KeyEvent(bool, unsigned, uint32_t, uint16_t)
{
}

class LibRetroTest : public testing::Test
{
protected:
	void SetUp() override
	{
		// Clears what the previous test recorded, since the record is shared by the whole fixture.
		frontend = Frontend();
		LibRetro::SetEnvironment(Environment);
		// Only a lambda without captures converts to a function pointer, so these reach the record
		// through the global.
		LibRetro::SetInputPoll([] { frontend.polls++; });
		LibRetro::SetInputState([](unsigned port, unsigned device, unsigned index, unsigned id) -> int16_t {
			frontend.query[0] = port;
			frontend.query[1] = device;
			frontend.query[2] = index;
			frontend.query[3] = id;
			return frontend.state;
		});
		LibRetro::SetVideoRefresh([](const void *data, unsigned width, unsigned height, size_t pitch) {
			frontend.frame = data;
			frontend.width = width;
			frontend.height = height;
			frontend.pitch = pitch;
		});
		LibRetro::SetAudioSampleBatch([](const int16_t *data, size_t frames) -> size_t {
			frontend.audio = data;
			frontend.audioFrames = frames;
			return frames;
		});
	}

	// The callbacks are held outside the fixture and would outlive the test.
	// LibRetroWithoutFrontend has no fixture and needs them to be null.
	void TearDown() override
	{
		LibRetro::SetEnvironment(nullptr);
		LibRetro::SetInputPoll(nullptr);
		LibRetro::SetInputState(nullptr);
		LibRetro::SetVideoRefresh(nullptr);
		LibRetro::SetAudioSampleBatch(nullptr);
	}
};
}

TEST_F(LibRetroTest, SaveDirectoryIsAskedAfreshEachTime)
{
	frontend.saveDirectory = "/saves/one";
	EXPECT_EQ(LibRetro::GetSaveDir(), "/saves/one");
	frontend.saveDirectory = "/saves/two";
	EXPECT_EQ(LibRetro::GetSaveDir(), "/saves/two");
	// Two calls give exactly two queries and no other command; a cached path would leave only one.
	EXPECT_EQ(frontend.commands, std::vector<unsigned>(2, RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY));
}

TEST_F(LibRetroTest, MissingSaveDirectoryGivesAnEmptyPathAndOneMessage)
{
	struct Case
	{
		const char *directory;
		// A directory counts only when it is non-null, non-empty and the query succeeded. In the
		// last case Environment does write "/saves", but its false answer outweighs it.
		bool answer;
	} cases[] = {{nullptr, true}, {"", true}, {"/saves", false}};
	for (const Case &c : cases)
	{
		frontend.saveDirectory = c.directory;
		frontend.answer = c.answer;
		testing::internal::CaptureStdout();
		EXPECT_EQ(LibRetro::GetSaveDir(), "");
		// Capture starts afresh for each case, so the text must appear once per call, with no
		// newline after it.
		EXPECT_EQ(testing::internal::GetCapturedStdout(), "No save directory provided by LibRetro.");
	}
}

TEST_F(LibRetroTest, KeyboardAndPixelFormatPassTheirDataAndTheAnswerBack)
{
	EXPECT_TRUE(LibRetro::SetKeyboardCallback(KeyEvent));
	EXPECT_EQ(frontend.keyboard, &KeyEvent);
	EXPECT_TRUE(LibRetro::SetPixelFormat(RETRO_PIXEL_FORMAT_XRGB8888));
	EXPECT_EQ(frontend.format, RETRO_PIXEL_FORMAT_XRGB8888);
	// Refused requests must still reach the frontend, which is why both commands appear twice in
	// the expected list.
	frontend.answer = false;
	EXPECT_FALSE(LibRetro::SetKeyboardCallback(KeyEvent));
	EXPECT_FALSE(LibRetro::SetPixelFormat(RETRO_PIXEL_FORMAT_XRGB8888));
	// Shutdown gives no result here, so the command log is the only evidence of it.
	LibRetro::Shutdown();
	std::vector<unsigned> expected = {RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, RETRO_ENVIRONMENT_SET_PIXEL_FORMAT,
		RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, RETRO_ENVIRONMENT_SHUTDOWN};
	EXPECT_EQ(frontend.commands, expected);
	// These numbers are the binary contract with the frontend. Comparing names alone would still
	// pass if the header's values changed.
	EXPECT_EQ(RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK, 12u);
	EXPECT_EQ(RETRO_ENVIRONMENT_SET_PIXEL_FORMAT, 10u);
	EXPECT_EQ(RETRO_ENVIRONMENT_GET_SAVE_DIRECTORY, 31u);
	EXPECT_EQ(RETRO_ENVIRONMENT_SHUTDOWN, 7u);
}

TEST_F(LibRetroTest, InputFramesAndAudioReachTheirCallbacks)
{
	LibRetro::PollInput();
	LibRetro::PollInput();
	EXPECT_EQ(frontend.polls, 2);

	// The lowest int16_t value shows that the sign and full range survive the way back.
	frontend.state = -32768;
	EXPECT_EQ(LibRetro::CheckInput(0, RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X), -32768);
	EXPECT_EQ(frontend.query[1], (unsigned)RETRO_DEVICE_POINTER);
	EXPECT_EQ(frontend.query[3], (unsigned)RETRO_DEVICE_ID_POINTER_X);

	std::vector<uint32_t> frame(629 * 424);
	LibRetro::UploadVideoFrame(frame.data(), 629, 424, 629 * 4);
	// The same address must arrive, so the frame is passed on without a copy. The pitch is in
	// bytes: 629 * 4 = 2516.
	EXPECT_EQ(frontend.frame, frame.data());
	EXPECT_EQ(frontend.width, 629u);
	EXPECT_EQ(frontend.height, 424u);
	EXPECT_EQ(frontend.pitch, 629u * 4);

	// A stereo frame is two samples, so 533 frames need 1066 values, and the count passed on is
	// 533, not 1066.
	std::vector<int16_t> silence(533 * 2);
	LibRetro::UploadAudioFrame(silence.data(), 533);
	EXPECT_EQ(frontend.audio, silence.data());
	EXPECT_EQ(frontend.audioFrames, 533u);
}

// Uses no fixture, so no callback is set. Queries then answer as a refusing frontend would: an
// empty path with the message, false, or 0 for input. The null buffers with real sizes below are
// never read, as there is nobody to hand them to.
TEST(LibRetroWithoutFrontend, EveryOperationIsHarmless)
{
	testing::internal::CaptureStdout();
	EXPECT_EQ(LibRetro::GetSaveDir(), "");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "No save directory provided by LibRetro.");
	EXPECT_FALSE(LibRetro::SetKeyboardCallback(KeyEvent));
	EXPECT_FALSE(LibRetro::SetPixelFormat(RETRO_PIXEL_FORMAT_XRGB8888));
	LibRetro::Shutdown();
	LibRetro::PollInput();
	EXPECT_EQ(LibRetro::CheckInput(0, RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_LEFT), 0);
	LibRetro::UploadVideoFrame(nullptr, 629, 424, 629 * 4);
	LibRetro::UploadAudioFrame(nullptr, 533);
}
