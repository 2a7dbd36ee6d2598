// The libretro core's own state and its work for each exported function: start-up and
// shut-down, reset, content and save states, the frame step with its input mapping and frame
// upload, the keyboard callback, and the crash screen with its fatal-signal handler.
// src/host/core/Exports.cpp turns each exported retro_* function into one call here; every
// call runs on the frontend's thread. Host.cpp holds the lifecycle and save states, Frame.cpp
// the frame step and input, CrashScreen.cpp the crash screen and signals.
#pragma once

#include <libretro.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameController;
namespace ui
{
class Engine;
}

namespace host
{
constexpr int WindowWidth = 629;
constexpr int WindowHeight = 424;
constexpr int FramePitch = WindowWidth * 4;
constexpr int AudioFramesPerVideoFrame = 533; // 32000 Hz / 60 frames a second, rounded down
constexpr int ClientTickInterval = 60;        // the client ticks when this many frames have passed

struct State
{
	ui::Engine *engine = nullptr;
	GameController *gameController = nullptr;
	std::vector<uint8_t> framebuffer; // XRGB8888, WindowWidth x WindowHeight; empty before start-up
	int currentFrame = 0;
	bool crashed = false;
	bool hasLeftHeld = false, hasMiddleHeld = false, hasRightHeld = false;
	int mouseX = 0, mouseY = 0;   // the last pointer position in window pixels
	int resultX = 0, resultY = 0; // the cursor handed to the engine
	std::bitset<RETROK_LAST> keysDown; // keys pressed and not yet released, by libretro key code
	bool started = false;         // between retro_init and retro_deinit
	std::string issueTracker;     // shown on the crash screen; read at start-up
};

State &GetState();

// Lifecycle (Host.cpp).
void Init();
void Deinit();
void Reset();
bool LoadGame(const retro_game_info *info);
size_t SerializeSize();
bool Serialize(void *data, size_t size);
bool Unserialize(const void *data, size_t size);

// The upper bound retro_serialize_size reports: the largest save a full field can make.
size_t MaxStateSize();

// One frame (Frame.cpp).
void Run();
void EngineProcess();
void RETRO_CALLCONV KeyboardCallback(bool down, unsigned keycode, uint32_t character, uint16_t modifiers);

// Maps a pointer coordinate (-32767..32767 across the frontend's view) into 0..extent.
int PointerToWindow(int16_t value, int extent);

// The crash screen (CrashScreen.cpp).
void BlueScreen(const std::string &detail);
void InstallSignalHandlers();
void RestoreSignalHandlers();
// Runs fn so that an escaping std::exception or a fatal signal on this thread shows the crash
// screen instead of reaching the frontend.
void Guarded(const std::function<void()> &fn);
// Copies the surface into the frame buffer and hands it and a block of silence to the frontend.
void Present();
}
