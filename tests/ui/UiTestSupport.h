// Shared fixture for the toolkit tests and every layer above that uses the interface engine: a
// fresh Graphics handed to the engine singleton, the engine put back as it was built before and
// after every test (so no test sees the pointer, the stack or the settings an earlier one left),
// input helpers that go through the engine as the host's events do, and windows and components
// that record what reaches them. Everything lives in namespace uitest, so that no helper of a
// test file can share a linker name with these.
#pragma once
#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "ui/Component.h"
#include "ui/Engine.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace uitest
{
using EventLog = std::vector<std::string>;

inline std::string Event(const std::string &name, int a, int b)
{
	return name + " " + std::to_string(a) + " " + std::to_string(b);
}

// Puts the engine back as it was built, but for its drawing surface: forgets every window and
// saved frame (the tests own and delete their windows), the pointer and its buttons, and the
// settings a screen may change.
inline void ResetEngine(ui::Engine &engine)
{
	while (!engine.windows.empty())
		engine.windows.pop();
	while (!engine.mousePositions.empty())
		engine.mousePositions.pop();
	while (!engine.prevBuffers.empty())
	{
		delete[] engine.prevBuffers.top();
		engine.prevBuffers.pop();
	}
	delete[] engine.lastBuffer;
	engine.lastBuffer = nullptr;
	engine.state = nullptr;
	engine.fadeStep = 0;
	engine.running = false;
	engine.breakFlag = false;
	engine.mouseButtonsDown = 0;
	engine.mousex = engine.mousey = engine.mousexp = engine.mouseyp = 0;
	engine.width = engine.height = 0;
	engine.maxWidth = engine.maxHeight = 0;
	engine.FpsLimit = 60.0f;
	engine.fps = 0;
	engine.dt = 0;
	engine.lastTick = 0;
	engine.FrameIndex = 0;
	engine.Scale = 1;
	engine.Fullscreen = false;
	engine.depth3d = 0;
	engine.FastQuit = true;
}

class UiTest : public ::testing::Test
{
protected:
	ui::Engine &engine = Singleton<ui::Engine>::Ref();
	std::unique_ptr<Graphics> graphics = std::make_unique<Graphics>();

	void SetUp() override
	{
		ResetEngine(engine);
		engine.g = graphics.get();
		engine.Begin(629, 424);
	}
	void TearDown() override
	{
		ResetEngine(engine);
		engine.g = nullptr;
	}

	void Move(int x, int y) { engine.onMouseMove(x, y); }
	void Press(int x, int y, unsigned button = 1) { engine.onMouseClick(x, y, button); }
	void Release(int x, int y, unsigned button = 1) { engine.onMouseUnclick(x, y, button); }
	// A move to the point, then a press and a release there.
	void Click(int x, int y, unsigned button = 1)
	{
		Move(x, y);
		Press(x, y, button);
		Release(x, y, button);
	}
	void Key(int key, unsigned short character = 0, bool shift = false, bool ctrl = false, bool alt = false)
	{
		engine.onKeyPress(key, character, shift, ctrl, alt);
		engine.onKeyRelease(key, character, shift, ctrl, alt);
	}
	void Type(const std::string &text)
	{
		for (char c : text)
			Key((unsigned char)c, (unsigned char)c);
	}
	void Frame()
	{
		engine.Tick();
		engine.Draw();
	}
	pixel At(int x, int y) const { return graphics->frame[y * Graphics::FrameWidth + x]; }
};

// Every pixel of the frame's rectangle [x0, x1) x [y0, y1) equals the expected surface's; the
// first that differs is reported with its position.
inline void ExpectSameRegion(const Graphics &actual, const Graphics &expected, int x0, int y0, int x1, int y1)
{
	for (int y = y0; y < y1; y++)
		for (int x = x0; x < x1; x++)
			if (actual.frame[y * Graphics::FrameWidth + x] != expected.frame[y * Graphics::FrameWidth + x])
			{
				ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex
							  << actual.frame[y * Graphics::FrameWidth + x] << ", expected "
							  << expected.frame[y * Graphics::FrameWidth + x];
				return;
			}
}

// The text's region of a frame (two pixels around it) against the same text drawn alone on
// black in the colour and alpha given: a text drawn over black, and nothing else there.
inline ::testing::AssertionResult ShowsText(const Graphics &frame, int x, int y, const std::string &text, int alpha,
                                            int r = 255, int g = 255, int b = 255)
{
	Graphics expected;
	std::fill(expected.frame, expected.frame + Graphics::FrameWidth * Graphics::FrameHeight, 0);
	expected.drawtext(x, y, text, r, g, b, alpha);
	int w = Graphics::textwidth(text.c_str());
	for (int j = y - 2; j < y + 12; j++)
		for (int i = x - 2; i < x + w + 2; i++)
		{
			pixel got = frame.frame[j * Graphics::FrameWidth + i] & 0xFFFFFF;
			pixel want = expected.frame[j * Graphics::FrameWidth + i] & 0xFFFFFF;
			if (got != want)
				return ::testing::AssertionFailure() << "\"" << text << "\" differs at " << i << "," << j;
		}
	return ::testing::AssertionSuccess();
}

// A window that records the handlers the routing reaches, in frame coordinates.
class RecordingWindow : public ui::Window
{
public:
	EventLog log;
	bool *deleted = nullptr;

	RecordingWindow(ui::Point position, ui::Point size) : ui::Window(position, size) {}
	~RecordingWindow() override
	{
		if (deleted)
			*deleted = true;
	}

	void OnTick(float dt) override { log.push_back("tick " + std::to_string(dt)); }
	void OnDraw() override { log.push_back("draw"); }
	void OnFocus() override { log.push_back("focus"); }
	void OnBlur() override { log.push_back("blur"); }
	void OnExit() override { log.push_back("exit"); }
	void OnTryExit(ExitMethod method) override
	{
		log.push_back("tryexit " + std::to_string((int)method));
		ui::Window::OnTryExit(method);
	}
	void OnTryOkay(OkayMethod method) override
	{
		log.push_back("tryokay " + std::to_string((int)method));
		ui::Window::OnTryOkay(method);
	}
	void OnMouseMove(int x, int y, int dx, int dy) override
	{
		log.push_back(Event("move", x, y) + " " + std::to_string(dx) + " " + std::to_string(dy));
	}
	void OnMouseDown(int x, int y, unsigned b) override { log.push_back(Event("down", x, y) + " " + std::to_string(b)); }
	void OnMouseUp(int x, int y, unsigned b) override { log.push_back(Event("up", x, y) + " " + std::to_string(b)); }
	void OnMouseWheel(int x, int y, int d) override { log.push_back(Event("wheel", x, y) + " " + std::to_string(d)); }
	void OnKeyPress(int key, unsigned short, bool, bool, bool) override { log.push_back("key " + std::to_string(key)); }
	void OnKeyRelease(int key, unsigned short, bool, bool, bool) override
	{
		log.push_back("keyup " + std::to_string(key));
	}
	void ToolTip(ui::Point position, std::string text) override
	{
		log.push_back(Event("tooltip", position.X, position.Y) + " " + text);
	}

	// Window's own bookkeeping, for the routing tests.
	bool Stopped() const { return stop; }
	bool Halted() const { return halt; }
};

// A component that records the calls it receives, tagged with its name, in a shared log.
class RecordingComponent : public ui::Component
{
public:
	std::string name;
	EventLog *log;

	RecordingComponent(std::string name, EventLog *log, ui::Point position, ui::Point size)
		: ui::Component(position, size), name(name), log(log)
	{
	}

	void Record(const std::string &what) { log->push_back(name + " " + what); }
	void Tick(float dt) override { Record("tick " + std::to_string(dt)); }
	void Draw(const ui::Point &at) override { Record(Event("draw", at.X, at.Y)); }
	void OnMouseHover(int x, int y) override { Record(Event("hover", x, y)); }
	void OnMouseMoved(int x, int y, int, int) override { Record(Event("moved", x, y)); }
	void OnMouseMovedInside(int x, int y, int, int) override { Record(Event("inside", x, y)); }
	void OnMouseEnter(int x, int y) override { Record(Event("enter", x, y)); }
	void OnMouseLeave(int x, int y) override { Record(Event("leave", x, y)); }
	void OnMouseDown(int x, int y, unsigned) override { Record(Event("down", x, y)); }
	void OnMouseUp(int x, int y, unsigned) override { Record(Event("up", x, y)); }
	void OnMouseClick(int x, int y, unsigned) override { Record(Event("click", x, y)); }
	void OnMouseUnclick(int x, int y, unsigned) override { Record(Event("unclick", x, y)); }
	void OnMouseWheel(int x, int y, int) override { Record(Event("wheel", x, y)); }
	void OnMouseWheelInside(int x, int y, int) override { Record(Event("wheelinside", x, y)); }
	void OnKeyPress(int key, unsigned short, bool, bool, bool) override { Record("key " + std::to_string(key)); }
	void OnKeyRelease(int key, unsigned short, bool, bool, bool) override { Record("keyup " + std::to_string(key)); }
	void OnContextMenuAction(int item) override { Record("menu " + std::to_string(item)); }
};

// Log entries of one component, in order.
inline EventLog EntriesOf(const EventLog &log, const std::string &name)
{
	EventLog mine;
	for (const std::string &entry : log)
		if (entry.compare(0, name.size() + 1, name + " ") == 0)
			mine.push_back(entry.substr(name.size() + 1));
	return mine;
}

// Log entries that start with a word, in order.
inline EventLog Starting(const EventLog &log, const std::string &prefix)
{
	EventLog found;
	for (const std::string &entry : log)
		if (entry.compare(0, prefix.size(), prefix) == 0)
			found.push_back(entry);
	return found;
}

// The fixture of most widget tests: one recording window on the engine, full-frame unless the
// derived fixture's constructor gives it another rectangle. Whatever was shown over it is
// closed again before it is deleted.
class UiWindowTest : public UiTest
{
protected:
	ui::Point windowPosition{0, 0};
	ui::Point windowSize{629, 424};
	RecordingWindow *window = nullptr;

	void SetUp() override
	{
		UiTest::SetUp();
		window = new RecordingWindow(windowPosition, windowSize);
		engine.ShowWindow(window);
	}
	void TearDown() override
	{
		while (engine.GetWindow() && engine.GetWindow() != window)
			engine.CloseWindow();
		engine.CloseWindow();
		delete window;
		UiTest::TearDown();
	}
};
} // namespace uitest
using namespace uitest;
