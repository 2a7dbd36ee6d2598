// ui::Engine: the window stack with its saved frames, the per-frame tick and draw, and the
// hand-over of input to the top window.
#include "ui/Engine.h"

#include "common/Platform.h"
#include "graphics/Graphics.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui
{

namespace
{
// Keeps the stack of windows and passes ticks, drawing and input to the top one, state. ShowWindow
// saves the frame and pointer position when it covers a window, and CloseWindow takes them back in
// reverse order. Draw repaints the saved frame behind the top window, so covered windows are not
// drawn again. Begin has to set the frame size before a window is shown, because centring and the
// saved frame's size depend on it.
constexpr int FadeSteps = 20;
constexpr int FrameIndexPeriod = 7200;
}

Engine::Engine()
	: FpsLimit(60.0f), g(nullptr), Scale(1), Fullscreen(false), depth3d(0), FrameIndex(0), dt(0), fps(0),
	  lastBuffer(nullptr), state(nullptr), fadeStep(0), running(false), breakFlag(false), keyRepeat(false),
	  keyWindow(nullptr), FastQuit(true),
	  lastTick(0), mouseButtonsDown(0), mousex(0), mousey(0), mousexp(0), mouseyp(0), width(0), height(0),
	  maxWidth(0), maxHeight(0)
{
}

// Windows belong to their controllers; the engine frees only its saved frames.
Engine::~Engine()
{
	delete[] lastBuffer;
	while (!prevBuffers.empty())
	{
		delete[] prevBuffers.top();
		prevBuffers.pop();
	}
}

void Engine::Begin(int newWidth, int newHeight)
{
	running = true;
	width = newWidth;
	height = newHeight;
}

void Engine::Exit()
{
	running = false;
}

void Engine::Break()
{
	breakFlag = true;
}

void Engine::UnBreak()
{
	breakFlag = false;
}

void Engine::ShowWindow(Window *window)
{
	fadeStep = 0;
	keyWindow = nullptr;
	// A coordinate of -1 asks for centring: a window 250 wide in a frame 600 wide lands at 175.
	if (window->Position.X == -1)
		window->Position.X = (width - window->Size.X) / 2;
	if (window->Position.Y == -1)
		window->Position.Y = (height - window->Size.Y) / 2;
	if (state)
	{
		// The first window has no saved frame, so nothing is pushed when it is covered: with three
		// windows open, windows holds two entries and prevBuffers one.
		if (lastBuffer)
			prevBuffers.push(lastBuffer);
		lastBuffer = new pixel[(size_t)width * height];
		// The surface is always a whole frame; a smaller engine size copies its first words.
		size_t words = std::min((size_t)width * height, (size_t)Graphics::FrameWidth * Graphics::FrameHeight);
		// The zeros remain where the surface is smaller than the engine's size, or throughout when
		// there is no surface.
		std::memset(lastBuffer, 0, (size_t)width * height * sizeof(pixel));
		if (g)
			std::memcpy(lastBuffer, g->frame, words * sizeof(pixel));
		windows.push(state);
		mousePositions.push(Point(mousex, mousey));
		state->DoBlur();
	}
	state = window;
}

bool Engine::CloseWindow()
{
	keyWindow = nullptr;
	if (windows.empty())
	{
		state = nullptr;
		return true;
	}
	delete[] lastBuffer;
	lastBuffer = nullptr;
	// Empty when the window being uncovered is the first one; lastBuffer then stays null and Draw
	// just clears.
	if (!prevBuffers.empty())
	{
		lastBuffer = prevBuffers.top();
		prevBuffers.pop();
	}
	state = windows.top();
	windows.pop();
	if (state)
		state->DoFocus();
	Point covered = mousePositions.top();
	mousePositions.pop();
	if (state)
	{
		// The uncovered window learns how far the pointer travelled while it was covered.
		mousexp = covered.X;
		mouseyp = covered.Y;
		// If the pointer was at (10, 10) when the window was covered and is now at (40, 25), the
		// window gets a movement of (30, 15).
		state->DoMouseMove(mousex, mousey, mousex - mousexp, mousey - mouseyp);
		mousexp = mousex;
		mouseyp = mousey;
	}
	return false;
}

void Engine::Tick()
{
	if (state)
		state->DoTick(dt);
	lastTick = Platform::GetTime();
}

int Engine::FadeAlpha(int step)
{
	// Step 1 gives 5 and step 20 gives 84, each step adding a little less than the one before.
	return (int)(255 - std::pow(0.98, step) * 255);
}

void Engine::Draw()
{
	// A window filling the whole frame hides what lies behind it, so copying and dimming are
	// skipped.
	bool coversFrame = state && state->Position == Point(0, 0) && state->Size == Point(width, height);
	if (g)
	{
		if (!lastBuffer || coversFrame)
			g->Clear();
		else
		{
			g->Acquire();
			g->Clear();
			size_t words = std::min((size_t)width * height, (size_t)Graphics::FrameWidth * Graphics::FrameHeight);
			// The undimmed copy is restored on each frame; otherwise the black drawn over it would
			// add up and pass the intended alpha.
			std::memcpy(g->frame, lastBuffer, words * sizeof(pixel));
			if (fadeStep < FadeSteps)
				fadeStep++;
			g->fillrect(0, 0, width, height, 0, 0, 0, FadeAlpha(fadeStep));
		}
	}
	if (state)
		state->DoDraw();
	if (g)
	{
		g->Finalise();
		g->Release();
	}
	FrameIndex = (FrameIndex + 1) % FrameIndexPeriod;
}

void Engine::SetFps(float newFps)
{
	fps = newFps;
	// The step is relative to 60 frames a second: a rate of 30 gives 2, so newFps must not be 0.
	// With a limit of 2 or less the step is fixed at 1.
	dt = FpsLimit > 2 ? 60 / fps : 1;
}

void Engine::SetMaxSize(int newWidth, int newHeight)
{
	maxWidth = newWidth;
	maxHeight = newHeight;
}

void Engine::onMouseClick(int x, int y, unsigned button)
{
	mouseButtonsDown |= button;
	if (state)
		state->DoMouseDown(x, y, button);
}

void Engine::onMouseUnclick(int x, int y, unsigned button)
{
	mouseButtonsDown &= ~button;
	if (state)
		state->DoMouseUp(x, y, button);
}

void Engine::onMouseMove(int x, int y)
{
	mousex = x;
	mousey = y;
	if (state)
		state->DoMouseMove(x, y, x - mousexp, y - mouseyp);
	mousexp = x;
	mouseyp = y;
}

void Engine::onMouseWheel(int x, int y, int delta)
{
	if (state)
		state->DoMouseWheel(x, y, delta);
}

void Engine::onKeyPress(int key, unsigned short character, bool shift, bool ctrl, bool alt, bool repeat)
{
	if (!state)
		return;
	// A key held while its press opened or closed a window would otherwise repeat into the next one.
	if (repeat && state != keyWindow)
		return;
	// Set before the window handles the key, so that if the handler opens or closes a window, the
	// null stored there survives and later repeats are dropped.
	keyWindow = state;
	// The destructor clears keyRepeat on every way out of the function, even when the handler
	// throws.
	struct Flag
	{
		bool &flag;
		~Flag() { flag = false; }
	} clear{keyRepeat};
	keyRepeat = repeat;
	state->DoKeyPress(key, character, shift, ctrl, alt);
}

void Engine::onKeyRelease(int key, unsigned short character, bool shift, bool ctrl, bool alt)
{
	if (state)
		state->DoKeyRelease(key, character, shift, ctrl, alt);
}

void Engine::onResize(int newWidth, int newHeight)
{
	width = newWidth;
	height = newHeight;
}

void Engine::onClose()
{
	if (state)
		state->DoExit();
}

}
