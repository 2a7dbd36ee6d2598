// The frontend's input as the built core receives it: which sources press which mouse button,
// the wheel from the mouse and the shoulder buttons, the modifier bits of the keyboard callback,
// where the pointer and the stick put the cursor, and the frame in which the client first hands
// background results to the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeFrontend.h"
#include "client/GameSave.h"
#include "simulation/ElementIds.h"

namespace
{
constexpr int Width = 629, Height = 424;
using Input = FakeFrontend::InputState;
using Key = FakeFrontend::InputKey;

const Key PointerX{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X};
const Key PointerY{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_Y};
const Key PointerPressed{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_PRESSED};
const Key MouseLeft{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_LEFT};
const Key MouseMiddle{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_MIDDLE};
const Key MouseRight{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_RIGHT};
const Key MouseWheelUp{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_WHEELUP};
const Key MouseWheelDown{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_WHEELDOWN};
const Key JoypadL2{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_L2};
const Key JoypadY{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_Y};
const Key JoypadR2{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_R2};
const Key JoypadL{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_L};
const Key JoypadR{RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_R};
const Key StickX{RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X};
const Key StickY{RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y};

// The pointer value that lands on window pixel p of a window `extent` pixels wide.
int16_t PointerFor(int p, int extent)
{
	return (int16_t)(((p + 0.5) / extent - 0.5) * 65534.0);
}

// The pointer over window pixel (x, y), with the given inputs held.
Input At(int x, int y, std::vector<Key> held = {})
{
	Input in;
	in[PointerX] = PointerFor(x, Width);
	in[PointerY] = PointerFor(y, Height);
	for (const Key &key : held)
		in[key] = 1;
	return in;
}

// The particles' bounding box in the field; empty (right < left) when there are none.
struct Box
{
	int left = 1000, top = 1000, right = -1, bottom = -1;
	int Width() const { return right - left + 1; }
	int CentreX() const { return (left + right) / 2; }
	int CentreY() const { return (top + bottom) / 2; }
	void Add(int x, int y)
	{
		left = std::min(left, x);
		right = std::max(right, x);
		top = std::min(top, y);
		bottom = std::max(bottom, y);
	}
};

// The pixels in which two frames of the window differ.
Box Changed(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b)
{
	Box box;
	for (int y = 0; y < Height; y++)
		for (int x = 0; x < Width; x++)
		{
			size_t at = (size_t)y * Width * 4 + (size_t)x * 4;
			if (!std::equal(a.begin() + at, a.begin() + at + 4, b.begin() + at))
				box.Add(x, y);
		}
	return box;
}

class CoreInputTest : public ::testing::Test
{
protected:
	std::string saves;
	std::unique_ptr<FakeFrontend> frontend;

	void SetUp() override
	{
		std::string pattern = (std::filesystem::temp_directory_path() / "vellisand-input-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		saves = pattern;
		frontend = std::make_unique<FakeFrontend>(VELLISAND_CORE_PATH);
		ASSERT_TRUE(frontend->Loaded()) << frontend->LoadError();
		frontend->saveDirectory = saves;
		frontend->Start();
	}

	void TearDown() override
	{
		if (frontend && frontend->Loaded())
			frontend->api.deinit();
		std::error_code ignored;
		std::filesystem::remove_all(saves, ignored);
	}

	// Shuts the core down and starts it again: the cursor and the held buttons start afresh.
	void Restart()
	{
		frontend->api.deinit();
		frontend->api.init();
	}

	// One frame for each input state, in order.
	void Play(const std::vector<Input> &frames)
	{
		std::vector<Input> script(frontend->runIndex);
		script.insert(script.end(), frames.begin(), frames.end());
		frontend->inputScript = script;
		frontend->Run((int)frames.size());
	}

	// A key pressed and let go; between two presses of one key the frontend always reports the
	// release.
	void Tap(unsigned key, uint32_t character, uint16_t modifiers = 0)
	{
		frontend->Key(true, key, character, modifiers);
		frontend->Key(false, key, character, modifiers);
	}

	// Space: what is drawn stays where it is.
	void Pause() { Tap(RETROK_SPACE, ' '); }

	// The field as a save state holds it.
	std::unique_ptr<GameSave> Field()
	{
		size_t size = frontend->api.serialize_size();
		std::vector<char> bytes(size);
		if (!frontend->api.serialize(bytes.data(), size))
			return nullptr;
		auto save = std::make_unique<GameSave>(bytes);
		save->Expand();
		return save;
	}

	int TypeAt(int x, int y)
	{
		std::unique_ptr<GameSave> save = Field();
		for (int i = 0; save && i < save->particlesCount; i++)
		{
			const Particle &p = save->particles[i];
			if (p.type && (int)(p.x + 0.5f) == x && (int)(p.y + 0.5f) == y)
				return p.type;
		}
		return 0;
	}

	Box Particles()
	{
		Box box;
		std::unique_ptr<GameSave> save = Field();
		for (int i = 0; save && i < save->particlesCount; i++)
		{
			const Particle &p = save->particles[i];
			if (!p.type)
				continue;
			box.Add((int)(p.x + 0.5f), (int)(p.y + 0.5f));
		}
		return box;
	}

	// A click of the given source at (x, y): the pointer arrives, the source goes down, and up.
	void Click(int x, int y, const Key &source)
	{
		Play({At(x, y), At(x, y, {source}), At(x, y)});
	}

	// Content with a paused field and a 10 x 10 block of water at (100, 100).
	void LoadWater()
	{
		GameSave save(153, 96);
		int n = 0;
		for (int y = 100; y < 110; y++)
			for (int x = 100; x < 110; x++)
			{
				Particle p = {};
				p.type = PT_WATR;
				p.x = (float)x;
				p.y = (float)y;
				p.temp = 294.15f;
				save.particles[n++] = p;
			}
		save.particlesCount = n;
		save.paused = true;
		std::vector<char> bytes = save.Serialise();
		retro_game_info content{};
		content.data = bytes.data();
		content.size = bytes.size();
		ASSERT_TRUE(frontend->api.load_game(&content));
	}
};

TEST_F(CoreInputTest, EachSourcePressesItsMouseButton)
{
	// The left button draws dust and leaves the water; the right one erases; the middle one
	// samples the water, so that the next left click draws water.
	struct Case
	{
		const char *name;
		Key source;
		int atWater, afterwards;
	} cases[] = {
		{"pointer pressed", PointerPressed, PT_WATR, PT_DUST},
		{"mouse left", MouseLeft, PT_WATR, PT_DUST},
		{"joypad L2", JoypadL2, PT_WATR, PT_DUST},
		{"mouse middle", MouseMiddle, PT_WATR, PT_WATR},
		{"joypad Y", JoypadY, PT_WATR, PT_WATR},
		{"mouse right", MouseRight, 0, PT_DUST},
		{"joypad R2", JoypadR2, 0, PT_DUST},
	};
	for (const Case &c : cases)
	{
		Restart();
		LoadWater();
		Click(105, 105, c.source);
		EXPECT_EQ(TypeAt(105, 105), c.atWater) << c.name;
		Click(300, 300, MouseLeft);
		EXPECT_EQ(TypeAt(300, 300), c.afterwards) << c.name;
	}
}

TEST_F(CoreInputTest, TheWheelResizesTheBrushInEveryFrameItIsHeld)
{
	// The brush starts with radius 4; down grows it by one a frame and up shrinks it, from the
	// mouse or from the shoulder buttons; both at once do nothing.
	struct Case
	{
		const char *name;
		std::vector<Key> held;
		int frames;
		int radius;
	} cases[] = {
		{"mouse wheel down", {MouseWheelDown}, 3, 7},
		{"mouse wheel up", {MouseWheelUp}, 2, 2},
		{"R held", {JoypadR}, 5, 9},
		{"L held", {JoypadL}, 3, 1},
		{"L and R together", {JoypadL, JoypadR}, 5, 4},
		{"wheel up and down together", {MouseWheelUp, MouseWheelDown}, 5, 4},
		{"wheel up with R", {MouseWheelUp, JoypadR}, 5, 4},
	};
	for (const Case &c : cases)
	{
		Restart();
		Pause();
		Play({At(300, 200)});
		Play(std::vector<Input>(c.frames, At(300, 200, c.held)));
		Click(300, 200, MouseLeft);
		Box dot = Particles();
		EXPECT_EQ(dot.Width(), 2 * c.radius + 1) << c.name;
		EXPECT_EQ(dot.CentreX(), 300) << c.name;
	}
}

TEST_F(CoreInputTest, AFrameThatScrollsStillMovesTheCursor)
{
	Pause();
	// The button stays down while the pointer moves on with the wheel turning: the stroke
	// follows the pointer before the button is let go.
	Play({At(100, 200), At(100, 200, {MouseLeft})});
	Play(std::vector<Input>(3, At(200, 200, {MouseLeft, MouseWheelDown})));
	Box stroke = Particles();
	EXPECT_LE(stroke.left, 100 - 4);
	EXPECT_GE(stroke.right, 200);
}

TEST_F(CoreInputTest, TheModifierBitsReachTheKeysAsShiftCtrlAndAlt)
{
	Pause();
	Click(300, 200, MouseLeft);
	ASSERT_GT(Particles().Width(), 0);

	// Ctrl+Z undoes the dot; Ctrl+Shift+Z brings it back.
	Tap('z', 'z', RETROKMOD_CTRL);
	EXPECT_LT(Particles().Width(), 0) << "ctrl";
	Tap('z', 'z', RETROKMOD_CTRL | RETROKMOD_SHIFT);
	EXPECT_EQ(Particles().Width(), 9) << "ctrl and shift";

	// ']' grows the brush by a fifth of its radius, by one with alt.
	Tap('z', 'z', RETROKMOD_CTRL);
	Play(std::vector<Input>(16, At(300, 200, {MouseWheelDown}))); // radius 20
	Tap(']', ']');                                                 // 24
	Tap(']', ']', RETROKMOD_ALT);                                  // 25
	Click(300, 200, MouseLeft);
	EXPECT_EQ(Particles().Width(), 2 * 25 + 1) << "alt";
}

TEST_F(CoreInputTest, ThePointerAndTheStickPutTheCursorWhereTheyLead)
{
	// The pointer's range covers the window from 0 to its width and height; once it stands
	// still the stick moves the cursor three pixels a frame, even past the window's edges.
	struct Segment
	{
		int16_t stickX, stickY;
		int frames;
	};
	struct Case
	{
		const char *name;
		int16_t pointerX, pointerY;
		std::vector<Segment> stick;
		int x, y; // where the dot lands
	} cases[] = {
		{"from the top left corner", -32768, -32768, {{32767, 32767, 100}}, 300, 300},
		{"from the bottom right corner", 32767, 32767, {{-32767, -32767, 50}}, 629 - 150, 424 - 150},
		{"out past the right and top edges and back", 0, 0, {{32767, -32767, 100}, {-32767, 32767, 40}}, 314 + 300 - 120,
			212 - 300 + 120},
		{"out past the left edge and back", 0, 0, {{-32767, 0, 150}, {32767, 0, 60}}, 314 - 450 + 180, 212},
	};
	for (const Case &c : cases)
	{
		Restart();
		Pause();
		Input still;
		still[PointerX] = c.pointerX;
		still[PointerY] = c.pointerY;
		std::vector<Input> frames = {still};
		for (const Segment &s : c.stick)
		{
			Input moved = still;
			moved[StickX] = s.stickX;
			moved[StickY] = s.stickY;
			frames.insert(frames.end(), s.frames, moved);
		}
		Input pressed = still;
		pressed[JoypadL2] = 1;
		frames.push_back(pressed);
		frames.push_back(still);
		Play(frames);
		Box dot = Particles();
		EXPECT_EQ(dot.CentreX(), c.x) << c.name;
		EXPECT_EQ(dot.CentreY(), c.y) << c.name;
		EXPECT_EQ(dot.Width(), 9) << c.name;
	}
}

TEST_F(CoreInputTest, TheClientFirstHandsOverResultsInTheSixtyFirstFrame)
{
	// A stamp of a dot of dust, then the stamps browser, whose tile asks for a thumbnail in the
	// background: the picture reaches the tile only when the client ticks.
	Pause();
	Click(300, 200, MouseLeft);
	Tap('s', 's');
	Play({At(280, 180), At(280, 180, {MouseLeft}), At(320, 220, {MouseLeft}), At(320, 220), At(600, 20)});
	Tap('k', 'k');
	int before = (int)frontend->runIndex;
	ASSERT_LT(before, 40);
	Play(std::vector<Input>(59 - before, At(600, 20)));
	// Time enough for the picture to be ready long before it is due.
	std::this_thread::sleep_for(std::chrono::seconds(2));
	Play({At(600, 20)});
	ASSERT_EQ(frontend->runIndex, 60u);
	std::vector<uint8_t> sixtieth = frontend->LastFrame().bytes;
	Play({At(600, 20)});
	std::vector<uint8_t> sixtyFirst = frontend->LastFrame().bytes;
	EXPECT_NE(sixtyFirst, sixtieth) << "the thumbnail arrives in frame 61";
	// The picture lands inside the first tile of the browser, at (2, 52) and 153 x 114 pixels.
	Box changed = Changed(sixtieth, sixtyFirst);
	EXPECT_GE(changed.left, 2);
	EXPECT_GE(changed.top, 52);
	EXPECT_LT(changed.right, 2 + 153);
	EXPECT_LT(changed.bottom, 52 + 114);
	Play({At(600, 20)});
	EXPECT_EQ(frontend->LastFrame().bytes, sixtyFirst);
}
}
