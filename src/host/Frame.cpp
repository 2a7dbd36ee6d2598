// One frame for the frontend: the client tick, input mapping into engine events, the engine's
// tick and draw, and the upload of the frame and a block of silence. Keys arrive apart from
// frames, through the keyboard callback.
#include "host/Host.h"

#include <cmath>
#include <cstring>

#include "client/Client.h"
#include "graphics/Graphics.h"
#include "host/LibRetro.h"
#include "ui/Engine.h"

namespace host
{
namespace
{
constexpr unsigned Port = 0;
constexpr float StickDeadZone = 0.1f; // a stick below a tenth of its travel does not move the cursor
constexpr int StickSpeed = 3;         // pixels a frame at full travel

struct Source
{
	unsigned device, index, id;
};

// The first source that reports non-zero wins.
int Read(std::initializer_list<Source> sources)
{
	for (const Source &source : sources)
		if (int value = LibRetro::CheckInput(Port, source.device, source.index, source.id))
			return value;
	return 0;
}

void Button(bool down, bool &held, int button, bool &clicked)
{
	State &s = GetState();
	if (down && !held)
	{
		s.engine->onMouseClick(s.resultX, s.resultY, button);
		held = true;
		clicked = true;
	}
	else if (!down && held)
	{
		s.engine->onMouseUnclick(s.resultX, s.resultY, button);
		held = false;
		clicked = true;
	}
}

void Frame()
{
	State &s = GetState();
	int n = s.currentFrame++;
	if (n >= ClientTickInterval)
	{
		Client::Ref().Tick();
		s.currentFrame = 0;
	}

	LibRetro::PollInput();
	bool left = Read({{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_PRESSED},
		{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_LEFT}, {RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_L2}});
	bool middle = Read({{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_MIDDLE}, {RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_Y}});
	bool right = Read({{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_RIGHT}, {RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_R2}});
	int pointerX = Read({{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_X}});
	int pointerY = Read({{RETRO_DEVICE_POINTER, 0, RETRO_DEVICE_ID_POINTER_Y}});
	bool wheelUp = Read({{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_WHEELUP}, {RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_L}});
	bool wheelDown = Read({{RETRO_DEVICE_MOUSE, 0, RETRO_DEVICE_ID_MOUSE_WHEELDOWN}, {RETRO_DEVICE_JOYPAD, 0, RETRO_DEVICE_ID_JOYPAD_R}});

	int px = PointerToWindow((int16_t)pointerX, WindowWidth);
	int py = PointerToWindow((int16_t)pointerY, WindowHeight);
	if (px != s.mouseX || py != s.mouseY)
	{
		s.mouseX = s.resultX = px;
		s.mouseY = s.resultY = py;
	}
	else
	{
		// The pointer stands still: the left stick moves the cursor instead, even past the
		// window's edges; it comes back the way it went.
		float stickX = LibRetro::CheckInput(Port, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_X) / 32767.0f;
		float stickY = LibRetro::CheckInput(Port, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y) / 32767.0f;
		if (std::fabs((double)stickX) >= (double)StickDeadZone)
			s.resultX += (int)(stickX * StickSpeed);
		if (std::fabs((double)stickY) >= (double)StickDeadZone)
			s.resultY += (int)(stickY * StickSpeed);
	}
	bool clicked = false;
	Button(left, s.hasLeftHeld, 1, clicked);
	Button(middle, s.hasMiddleHeld, 2, clicked);
	Button(right, s.hasRightHeld, 3, clicked);

	int wheel = (wheelDown ? 1 : 0) - (wheelUp ? 1 : 0);
	if (wheel)
		s.engine->onMouseWheel(s.resultX, s.resultY, wheel);
	if (!clicked)
		s.engine->onMouseMove(s.resultX, s.resultY);

	EngineProcess();
}
}

int PointerToWindow(int16_t value, int extent)
{
	float mapped = ((float)value / 65534.0f + 0.5f) * (float)extent;
	return mapped <= 0 ? 0 : (int)mapped;
}

void Present()
{
	State &s = GetState();
	if (s.framebuffer.empty())
		return;
	// Read the surface directly rather than through a copy: after a fatal signal nothing here
	// may allocate. Its 0x00RRGGBB words already are XRGB8888, whose words are native-endian, so
	// they go over two at a time with only the unused top byte cleared. The frame a frontend gets
	// lives apart from the surface all the same: frontends read it after retro_run has returned
	// (RetroArch takes its screenshots from it on a thread of its own) while the next frame is
	// being drawn.
	if (s.engine && s.engine->g)
	{
		const pixel *src = s.engine->g->frame;
		uint8_t *dst = s.framebuffer.data();
		static_assert(WindowWidth * WindowHeight % 2 == 0, "the frame goes over in pairs of pixels");
		for (int i = 0; i < WindowWidth * WindowHeight; i += 2)
		{
			uint64_t pair;
			std::memcpy(&pair, src + i, sizeof(pair));
			pair &= 0x00FFFFFF00FFFFFFull;
			std::memcpy(dst + 4 * i, &pair, sizeof(pair));
		}
	}
	LibRetro::UploadVideoFrame(s.framebuffer.data(), WindowWidth, WindowHeight, FramePitch);
	static const int16_t silence[AudioFramesPerVideoFrame * 2] = {};
	LibRetro::UploadAudioFrame(silence, AudioFramesPerVideoFrame);
}

void EngineProcess()
{
	State &s = GetState();
	if (!s.engine->Running())
	{
		LibRetro::Shutdown();
		return;
	}
	if (!s.crashed)
	{
		if (s.engine->Broken())
		{
			s.engine->UnBreak();
			return;
		}
		s.engine->Tick();
		s.engine->Draw();
	}
	Present();
}

void Run()
{
	State &s = GetState();
	if (!s.started || !s.engine)
		return;
	// A frame that fails stops where it failed: the crash screen is presented from the next one.
	// After a crash the client still ticks and input still reaches the engine; only the engine's
	// tick and draw stop, so the crash screen stays on display.
	Guarded(&Frame);
}

void RETRO_CALLCONV KeyboardCallback(bool down, unsigned keycode, uint32_t character, uint16_t modifiers)
{
	State &s = GetState();
	if (!s.started || !s.engine)
		return;
	unsigned short ch = (unsigned short)character;
	bool shift = modifiers & RETROKMOD_SHIFT;
	bool ctrl = modifiers & RETROKMOD_CTRL;
	bool alt = modifiers & RETROKMOD_ALT;
	// Frontends repeat the key-down of a held key (the keyboard's auto-repeat) without a
	// key-up in between: only the first is a press.
	bool repeat = false;
	if (keycode < s.keysDown.size())
	{
		repeat = down && s.keysDown[keycode];
		s.keysDown[keycode] = down;
	}
	Guarded([&] {
		if (down)
			s.engine->onKeyPress(keycode, ch, shift, ctrl, alt, repeat);
		else
			s.engine->onKeyRelease(keycode, ch, shift, ctrl, alt);
	});
}
}
