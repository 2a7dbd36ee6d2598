// The built core driven through its exported functions by the test frontend, as a libretro
// frontend drives it: information, start-up calls, frames and audio, input, strokes, save
// states, content, quitting and the crash screen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>

#include "CoreFixture.h"
#include "client/GameSave.h"
#include "simulation/ElementIds.h"

namespace
{
constexpr int Width = 629, Height = 424;

using Input = FakeFrontend::InputState;

class CoreTest : public CoreFixture
{
protected:
	void Start()
	{
		frontend->Start();
	}

	// The field as the core would save it in a state.
	std::unique_ptr<GameSave> State()
	{
		size_t size = frontend->api.serialize_size();
		std::vector<char> bytes(size);
		if (!frontend->api.serialize(bytes.data(), size))
			return nullptr;
		return std::make_unique<GameSave>(bytes);
	}

	static int Particles(GameSave &save)
	{
		save.Expand();
		int count = 0;
		for (int i = 0; i < save.particlesCount; i++)
			if (save.particles[i].type)
				count++;
		return count;
	}
};

TEST_F(CoreTest, ReportsItsSystemAndVideoInformation)
{
	EXPECT_EQ(frontend->api.api_version(), 1u);
	retro_system_info info;
	frontend->api.get_system_info(&info);
	EXPECT_STREQ(info.library_name, "Vellisand");
	EXPECT_STREQ(info.library_version, "92.5.336");
	EXPECT_STREQ(info.valid_extensions, "vsc");
	EXPECT_FALSE(info.need_fullpath);
	EXPECT_FALSE(info.block_extract);

	retro_system_av_info av;
	frontend->api.get_system_av_info(&av);
	EXPECT_EQ(av.geometry.base_width, 629u);
	EXPECT_EQ(av.geometry.base_height, 424u);
	EXPECT_EQ(av.geometry.max_width, 629u);
	EXPECT_EQ(av.geometry.max_height, 424u);
	EXPECT_EQ(av.geometry.aspect_ratio, 629.0f / 424.0f);
	EXPECT_EQ(av.timing.fps, 60.0);
	EXPECT_EQ(av.timing.sample_rate, 32000.0);
	EXPECT_EQ(frontend->api.get_region(), (unsigned)RETRO_REGION_NTSC);
	EXPECT_EQ(frontend->api.get_memory_data(RETRO_MEMORY_SAVE_RAM), nullptr);
	EXPECT_EQ(frontend->api.get_memory_size(RETRO_MEMORY_SAVE_RAM), 0u);
}

TEST_F(CoreTest, StartsUpInOrderAndDeclaresItRunsWithoutContent)
{
	std::string out = frontend->CaptureStdout([&] { Start(); });
	ASSERT_GE(frontend->environmentCalls.size(), 3u);
	EXPECT_EQ(frontend->environmentCalls[0], (unsigned)RETRO_ENVIRONMENT_SET_SUPPORT_NO_GAME);
	EXPECT_EQ(frontend->environmentCalls[1], (unsigned)RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK);
	EXPECT_EQ(frontend->environmentCalls[2], (unsigned)RETRO_ENVIRONMENT_SET_PIXEL_FORMAT);
	EXPECT_TRUE(frontend->supportsNoGame);
	EXPECT_EQ(frontend->pixelFormat, RETRO_PIXEL_FORMAT_XRGB8888);
	EXPECT_NE(frontend->keyboard, nullptr);
	size_t init = out.find("Core init"), reset = out.find("Core reset");
	ASSERT_NE(init, std::string::npos);
	ASSERT_NE(reset, std::string::npos);
	EXPECT_LT(init, reset);
	// The preferences and the data folder live under the save directory.
	EXPECT_TRUE(std::filesystem::is_directory(saves.path + "/Vellisand"));

	// Content loading asks for the pixel format again.
	frontend->environmentCalls.clear();
	EXPECT_TRUE(frontend->api.load_game(nullptr));
	EXPECT_EQ(frontend->environmentCalls, std::vector<unsigned>{RETRO_ENVIRONMENT_SET_PIXEL_FORMAT});
}

TEST_F(CoreTest, ARefusedKeyboardCallbackLeavesTheCoreUsable)
{
	frontend->refused.insert(RETRO_ENVIRONMENT_SET_KEYBOARD_CALLBACK);
	std::string out = frontend->CaptureStdout([&] { Start(); });
	EXPECT_NE(out.find("Unable to set keyboard callback"), std::string::npos);
	frontend->Run(3);
	EXPECT_EQ(frontend->videoFrames, 3u);
}

TEST_F(CoreTest, NoSaveDirectoryMeansNothingIsWritten)
{
	frontend->saveDirectoryNull = true;
	std::string out = frontend->CaptureStdout([&] {
		Start();
		frontend->Run(2);
		frontend->api.deinit();
	});
	EXPECT_NE(out.find("No save directory provided by LibRetro."), std::string::npos);
	EXPECT_FALSE(std::filesystem::exists("/vellisand.pref"));
	EXPECT_FALSE(std::filesystem::exists("/Vellisand"));
	frontend->api.init(); // TearDown's deinit has something to stop
}

TEST_F(CoreTest, EachRunPollsOnceAndSendsOneFrameAndSilence)
{
	Start();
	frontend->Run(5);
	EXPECT_EQ(frontend->polls, 5u);
	EXPECT_EQ(frontend->videoFrames, 5u);
	EXPECT_EQ(frontend->audioBatches, 5u);
	EXPECT_EQ(frontend->audioFrames, 5u * 533u);
	EXPECT_TRUE(frontend->audioAllSilent);
	EXPECT_EQ(frontend->singleSamples, 0u);
	const auto &frame = frontend->LastFrame();
	EXPECT_EQ(frame.width, 629u);
	EXPECT_EQ(frame.height, 424u);
	EXPECT_EQ(frame.pitch, 2516u);
	EXPECT_EQ(frame.bytes.size(), 2516u * 424u);
	// XRGB8888: the fourth byte of every pixel is zero.
	for (size_t i = 3; i < frame.bytes.size(); i += 4)
		ASSERT_EQ(frame.bytes[i], 0) << "pixel " << i / 4;
}

TEST_F(CoreTest, APointerStrokeDrawsIntoTheField)
{
	Start();
	ASSERT_EQ(Particles(*State()), 0);
	int16_t x1 = PointerFor(100, Width), x2 = PointerFor(200, Width), y = PointerFor(100, Height);
	frontend->inputScript = {PointerAt(x1, y, false), PointerAt(x1, y, true), PointerAt(x2, y, true), PointerAt(x2, y, false)};
	frontend->Run(4);
	EXPECT_GT(Particles(*State()), 50);
}

TEST_F(CoreTest, AJoypadDrawsWithL2AndSteersTheCursorWithTheLeftStick)
{
	Start();
	// The pointer stands still at the window's centre, so the stick moves the cursor: at full
	// travel three pixels a frame, below a tenth of it not at all.
	Input still = PointerAt(0, 0, false);
	Input pressed = still;
	pressed[{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_L2}] = 1;
	Input steer = pressed;
	steer[{RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X}] = 32767;
	Input creep = pressed;
	creep[{RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X}] = 3000;
	frontend->Key(true, RETROK_SPACE, ' '); // paused, so the dust stays where it is drawn
	frontend->Key(false, RETROK_SPACE, ' ');
	frontend->inputScript = {still, pressed};
	for (int i = 0; i < 20; i++)
		frontend->inputScript.push_back(steer);
	for (int i = 0; i < 20; i++)
		frontend->inputScript.push_back(creep);
	frontend->inputScript.push_back(still);
	frontend->Run((int)frontend->inputScript.size());
	std::unique_ptr<GameSave> save = State();
	save->Expand();
	int leftmost = 1000, rightmost = -1;
	for (int i = 0; i < save->particlesCount; i++)
		if (save->particles[i].type && (int)(save->particles[i].y + 0.5f) == 212)
		{
			leftmost = std::min(leftmost, (int)(save->particles[i].x + 0.5f));
			rightmost = std::max(rightmost, (int)(save->particles[i].x + 0.5f));
		}
	// From (314, 212) twenty frames of three pixels, widened by the brush; the creeping stick
	// adds nothing.
	EXPECT_LE(leftmost, 314);
	EXPECT_GE(rightmost, 314 + 60);
	EXPECT_LE(rightmost, 314 + 60 + 5);
}

TEST_F(CoreTest, SaveStatesRoundTripAndRefuseWhatDoesNotFit)
{
	Start();
	int16_t x1 = PointerFor(300, Width), x2 = PointerFor(320, Width), y = PointerFor(300, Height);
	frontend->inputScript = {PointerAt(x1, y, false), PointerAt(x1, y, true), PointerAt(x2, y, true), PointerAt(x2, y, false)};
	frontend->Run(4);

	size_t size = frontend->api.serialize_size();
	ASSERT_GT(size, 16u);
	std::vector<char> state(size + 100, 'x');
	ASSERT_TRUE(frontend->api.serialize(state.data(), size + 100));
	// The size stays put while the game runs, whatever is on the field.
	frontend->Run(3);
	EXPECT_EQ(frontend->api.serialize_size(), size);
	// Past the save, the buffer is zeroed.
	EXPECT_EQ(state.back(), 0);

	std::unique_ptr<GameSave> before = std::make_unique<GameSave>(state);
	int count = Particles(*before);
	ASSERT_GT(count, 0);

	frontend->api.unload_game(); // an empty field again
	EXPECT_EQ(Particles(*State()), 0);
	ASSERT_TRUE(frontend->api.unserialize(state.data(), state.size()));
	EXPECT_EQ(Particles(*State()), count);

	std::vector<char> tooSmall(64, 'y');
	EXPECT_FALSE(frontend->api.serialize(tooSmall.data(), tooSmall.size()));
	EXPECT_EQ(tooSmall, std::vector<char>(64, 'y'));
}

TEST_F(CoreTest, RandomBytesAreRefusedAndTheFieldStays)
{
	Start();
	int16_t x1 = PointerFor(50, Width), y = PointerFor(50, Height);
	frontend->inputScript = {PointerAt(x1, y, false), PointerAt(x1, y, true), PointerAt(x1, y, false)};
	frontend->Run(3);
	frontend->inputScript.clear();
	int count = Particles(*State());
	ASSERT_GT(count, 0);

	std::mt19937 random(7);
	for (size_t length : {0, 1, 15, 16, 200, 5000})
	{
		std::vector<char> bytes(length);
		for (char &b : bytes)
			b = (char)random();
		if (length >= 4)
			std::memcpy(bytes.data(), "VSF1", 4);
		frontend->CaptureStdout([&] { EXPECT_FALSE(frontend->api.unserialize(bytes.data(), bytes.size())) << length; });
	}
	EXPECT_EQ(Particles(*State()), count);
}

TEST_F(CoreTest, LoadsContentFromDataAndFromAPath)
{
	Start();
	int16_t x1 = PointerFor(60, Width), x2 = PointerFor(90, Width), y = PointerFor(60, Height);
	frontend->inputScript = {PointerAt(x1, y, false), PointerAt(x1, y, true), PointerAt(x2, y, true), PointerAt(x2, y, false)};
	frontend->Run(4);
	frontend->inputScript.clear();
	std::unique_ptr<GameSave> drawn = State();
	int count = Particles(*drawn);
	std::vector<char> bytes = drawn->Serialise();
	ASSERT_FALSE(bytes.empty());

	frontend->api.unload_game();
	retro_game_info fromData{};
	fromData.data = bytes.data();
	fromData.size = bytes.size();
	EXPECT_TRUE(frontend->api.load_game(&fromData));
	EXPECT_EQ(Particles(*State()), count);

	std::string path = saves.path + "/content.vsc";
	std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
	frontend->api.unload_game();
	retro_game_info fromPath{};
	fromPath.path = path.c_str();
	EXPECT_TRUE(frontend->api.load_game(&fromPath));
	EXPECT_EQ(Particles(*State()), count);

	retro_game_info missing{};
	std::string nowhere = saves.path + "/missing.vsc";
	missing.path = nowhere.c_str();
	frontend->CaptureStdout([&] { EXPECT_FALSE(frontend->api.load_game(&missing)); });
	EXPECT_EQ(Particles(*State()), count);

	// Data of no bytes is the content itself, an empty file, even beside a path to a good save.
	frontend->api.unload_game();
	retro_game_info emptyData{};
	emptyData.data = bytes.data();
	emptyData.size = 0;
	emptyData.path = path.c_str();
	frontend->CaptureStdout([&] { EXPECT_FALSE(frontend->api.load_game(&emptyData)); });
	EXPECT_EQ(Particles(*State()), 0);
}

TEST_F(CoreTest, AnExceptionInAFrameShowsTheCrashScreenAndFreezes)
{
	Start();
	frontend->Run(2);
	// The frontend's own input callback fails in the middle of a frame.
	static bool armed = false;
	armed = true;
	frontend->api.set_input_state([](unsigned, unsigned, unsigned, unsigned) -> int16_t {
		if (armed)
			throw std::runtime_error("input went away");
		return 0;
	});
	size_t videoBefore = frontend->videoFrames, audioBefore = frontend->audioBatches;
	frontend->Run(1);
	EXPECT_EQ(frontend->videoFrames, videoBefore) << "the failed frame ends where it failed";
	EXPECT_EQ(frontend->audioBatches, audioBefore);
	armed = false;
	frontend->Run(2);
	const auto &frame = frontend->LastFrame();
	// The blue wash over the whole window, with white text.
	uint32_t corner = frame.Pixel(2, 2);
	EXPECT_GT((int)(corner & 0xFF), (int)((corner >> 16) & 0xFF));
	int white = 0;
	for (unsigned y = 100; y < 170; y++)
		for (unsigned x = 0; x < 629; x++)
			if (frame.Pixel(x, y) == 0xFFFFFF)
				white++;
	EXPECT_GT(white, 100);
	// Frozen: later frames are the same picture.
	auto frozen = frame.bytes;
	frontend->Run(3);
	EXPECT_EQ(frontend->LastFrame().bytes, frozen);
	EXPECT_EQ(frontend->audioFrames, frontend->videoFrames * 533u);
}

TEST_F(CoreTest, AFatalSignalInAFrameShowsTheCrashScreenInsteadOfEndingTheProcess)
{
	Start();
	frontend->Run(1);
	static bool armed = false;
	armed = true;
	frontend->api.set_input_state([](unsigned, unsigned, unsigned, unsigned) -> int16_t {
		if (armed)
		{
			armed = false;
			raise(SIGFPE);
		}
		return 0;
	});
	size_t videoBefore = frontend->videoFrames, audioBefore = frontend->audioBatches;
	frontend->Run(1);
	EXPECT_EQ(frontend->videoFrames, videoBefore) << "the failed frame ends where it failed";
	EXPECT_EQ(frontend->audioBatches, audioBefore);
	frontend->Run(1);
	const auto &frame = frontend->LastFrame();
	uint32_t corner = frame.Pixel(2, 2);
	EXPECT_GT((int)(corner & 0xFF), (int)((corner >> 16) & 0xFF));
	auto frozen = frame.bytes;
	frontend->Run(1);
	EXPECT_EQ(frontend->LastFrame().bytes, frozen);
}

TEST_F(CoreTest, QuittingAsksFirstThenAsksTheFrontendToCloseTheCore)
{
	Start();
	frontend->Run(2);
	frontend->Key(true, RETROK_ESCAPE, 27);
	frontend->Key(false, RETROK_ESCAPE, 27);
	frontend->Run(1);
	EXPECT_FALSE(frontend->shutdownRequested) << "the quit prompt is showing";
	frontend->Key(true, RETROK_RETURN, 13);
	frontend->Key(false, RETROK_RETURN, 13);
	size_t before = frontend->videoFrames;
	frontend->Run(1);
	EXPECT_TRUE(frontend->shutdownRequested);
	EXPECT_EQ(frontend->videoFrames, before) << "no frame after quitting";
}

// The zoom window's grey frame, drawn at the right of the field while the cursor is on its
// left half.
bool ZoomShown(const FakeFrontend::Frame &frame)
{
	for (unsigned y = 100; y < 200; y++)
		if (frame.Pixel(354, y) != 0xC0C0C0)
			return false;
	return true;
}

TEST_F(CoreTest, ZHeldPastTheKeyboardsRepeatDelayThenAClickPinsTheZoom)
{
	Start();
	Input at = PointerAt(PointerFor(100, Width), PointerFor(200, Height), false);
	Input pressed = PointerAt(PointerFor(100, Width), PointerFor(200, Height), true);
	frontend->inputScript = {at};
	frontend->Run(1);
	// The frontend repeats the key-down of a held key every few frames, with no key-up between.
	auto holdZ = [&](int frames) {
		for (int i = 0; i < frames; i += 3)
		{
			frontend->Key(true, RETROK_z, 'z');
			frontend->Run(3);
		}
	};
	frontend->Key(true, RETROK_z, 'z');
	frontend->Run(60); // past the intro text, which the first key fades out
	ASSERT_TRUE(ZoomShown(frontend->LastFrame())) << "z shows the zoom window while held";
	holdZ(30);
	frontend->inputScript = {pressed};
	frontend->runIndex = 0;
	frontend->Run(2);
	frontend->inputScript = {at};
	frontend->runIndex = 0;
	frontend->Run(1);
	holdZ(30);
	frontend->Key(false, RETROK_z, 'z');
	frontend->Run(2);
	EXPECT_TRUE(ZoomShown(frontend->LastFrame())) << "the click pinned the zoom window";

	// Without the click, letting go of z hides it again.
	frontend->Key(true, RETROK_z, 'z');
	frontend->Run(2);
	holdZ(30);
	frontend->Key(false, RETROK_z, 'z');
	frontend->Run(2);
	EXPECT_FALSE(ZoomShown(frontend->LastFrame()));
}

TEST_F(CoreTest, AHeldKeyRepeatsOnlyTheCommandsThatStep)
{
	Start();
	frontend->Run(1);
	auto dot = [&](int x) {
		Input at = PointerAt(PointerFor(x, Width), PointerFor(200, Height), false);
		frontend->inputScript = {at, PointerAt(PointerFor(x, Width), PointerFor(200, Height), true), at};
		frontend->runIndex = 0;
		frontend->Run(3);
		frontend->inputScript.clear();
		return Particles(*State());
	};
	auto positions = [&] {
		std::unique_ptr<GameSave> save = State();
		save->Expand();
		std::vector<std::pair<int, int>> at;
		for (int i = 0; i < save->particlesCount; i++)
			if (save->particles[i].type)
				at.emplace_back((int)save->particles[i].x, (int)save->particles[i].y);
		std::sort(at.begin(), at.end());
		return at;
	};
	int first = dot(100);
	ASSERT_GT(first, 0);

	// Space held through three repeats pauses once: the dust stays where it is.
	frontend->Key(true, RETROK_SPACE, ' ');
	for (int i = 0; i < 3; i++)
	{
		frontend->Run(2);
		frontend->Key(true, RETROK_SPACE, ' ');
	}
	frontend->Key(false, RETROK_SPACE, ' ');
	frontend->Run(1);
	auto still = positions();
	frontend->Run(30);
	EXPECT_EQ(positions(), still) << "a held space toggles the pause once";

	// ] held through four repeats grows the brush five steps; one press of [ takes one back.
	frontend->Key(true, RETROK_RIGHTBRACKET, ']');
	for (int i = 0; i < 4; i++)
	{
		frontend->Run(2);
		frontend->Key(true, RETROK_RIGHTBRACKET, ']');
	}
	frontend->Key(false, RETROK_RIGHTBRACKET, ']');
	frontend->Key(true, RETROK_LEFTBRACKET, '[');
	frontend->Key(false, RETROK_LEFTBRACKET, '[');
	int second = dot(400) - first;
	EXPECT_GT(second, first) << "the brush is larger than it started";
}

TEST_F(CoreTest, AResetWithADialogOpenLeavesOnlyTheNewGameScreen)
{
	Start();
	frontend->Run(1);
	frontend->Key(true, RETROK_ESCAPE, 27); // the quit prompt, a window nobody owns
	frontend->Run(1);
	frontend->CaptureStdout([&] { frontend->api.reset(); });
	frontend->Run(1);
	// Enter would confirm the prompt if it had survived the reset.
	frontend->Key(true, RETROK_RETURN, 13);
	frontend->Run(2);
	EXPECT_FALSE(frontend->shutdownRequested);
	EXPECT_EQ(frontend->videoFrames, 5u);
}

TEST_F(CoreTest, StartsAgainCleanlyAfterShutDown)
{
	Start();
	frontend->Run(3);
	frontend->api.deinit();
	frontend->api.init();
	frontend->Run(3);
	EXPECT_EQ(frontend->videoFrames, 6u);
	EXPECT_TRUE(std::filesystem::exists(saves.path + "/vellisand.pref"));
}
}
