// ui::Engine: the one object that owns the interface's frame state and its stack of windows,
// reached through Singleton<ui::Engine>::Ref(). The host hands it the drawing surface, starts
// it with the frame size, feeds it pointer and key events and asks it once per frame to tick
// and draw. Every event and tick goes to the top window only; covered windows are shown as a
// dimmed copy of the frame as it was when they were covered. Windows put themselves on and
// take themselves off the stack (Window::MakeActiveWindow, CloseActiveWindow); the engine
// never creates or deletes one: their controllers own them.
#pragma once
#include "common/Singleton.h"
#include "graphics/Pixel.h"
#include "ui/Point.h"

#include <cstdint>
#include <stack>

class Graphics;

namespace ui
{

class Window;

class Engine
{
public:
	float FpsLimit;   // only SetFps reads it
	Graphics *g;      // the drawing surface; not owned
	int Scale;        // the "Scale" preference; the options screen reads and writes it
	bool Fullscreen;  // the options screen reads and writes it
	int depth3d;      // the options screen keeps it while open; nothing else uses it
	int FrameIndex;   // advanced by each Draw, modulo 7200
	float dt;         // the time step handed to every tick
	float fps;        // the rate last given to SetFps

	pixel *lastBuffer;                // the frame as it was when the top window covered another; owned
	std::stack<pixel *> prevBuffers;  // saved frames of the windows further down; owned
	std::stack<Window *> windows;     // covered windows, the most recently covered on top
	std::stack<Point> mousePositions; // pointer position when each covered window was covered
	Window *state;                    // the top window; not owned
	int fadeStep;                     // 0 to 20: how far the saved frame has been dimmed

	bool running;
	bool breakFlag;
	bool keyRepeat;    // set while a repeated press of a held key is handled
	Window *keyWindow; // the top window when the last key was pressed; null once the stack changed
	bool FastQuit; // the "FastQuit" preference, kept for the options screen only

	uint64_t lastTick;          // Platform::GetTime() at the end of the last Tick
	unsigned mouseButtonsDown;  // buttons held, ORed button numbers
	int mousex, mousey;         // pointer in frame coordinates
	int mousexp, mouseyp;       // pointer at the previous move
	int width, height;          // the frame size
	int maxWidth, maxHeight;

	Engine();
	~Engine();
	Engine(const Engine &) = delete;
	Engine &operator=(const Engine &) = delete;

	void Begin(int width, int height);
	void Exit();
	// The host skips the next frame's tick and draw and clears the flag with UnBreak.
	void Break();
	void UnBreak();
	bool Running() const { return running; }
	bool Broken() const { return breakFlag; }

	// Makes the window the top one, saving the current frame to show dimmed behind it.
	void ShowWindow(Window *window);
	// Uncovers the window below the top one; true when the stack was already empty (no top
	// window remains then).
	bool CloseWindow();
	Window *GetWindow() const { return state; }

	void Tick();
	void Draw();
	void SetFps(float fps);
	float GetFps() const { return fps; }
	void SetMaxSize(int width, int height);

	// Input, all handed to the top window. Buttons: 1 left, 2 middle, 3 right.
	void onMouseClick(int x, int y, unsigned button);
	void onMouseUnclick(int x, int y, unsigned button);
	void onMouseMove(int x, int y);
	void onMouseWheel(int x, int y, int delta);
	// repeat: the frontend repeats a key that is held down. A repeat reaches only the window that
	// got the key's press; windows tell it from a press with KeyRepeat().
	void onKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt, bool repeat = false);
	void onKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt);
	void onResize(int width, int height);
	void onClose();

	bool KeyRepeat() const { return keyRepeat; }

	int GetWidth() const { return width; }
	int GetHeight() const { return height; }
	int GetMouseX() const { return mousex; }
	int GetMouseY() const { return mousey; }
	Graphics *GetGraphics() const { return g; }
	int GetScale() const { return Scale; }
	void SetScale(int scale) { Scale = scale; }
	bool GetFullscreen() const { return Fullscreen; }
	void SetFullscreen(bool fullscreen) { Fullscreen = fullscreen; }
	bool GetFastQuit() const { return FastQuit; }
	void SetFastQuit(bool fastQuit) { FastQuit = fastQuit; }
	int Get3dDepth() const { return depth3d; }
	void Set3dDepth(int depth) { depth3d = depth; }

	// The dimming alpha blended over the saved frame at a fade step (1 to 20).
	static int FadeAlpha(int step);
};

}
