// A game screen shown by the UI engine for the game view's tests: the game screen fixture with
// the controller's view on the engine's stack, and a helper to read one pixel of the frame.
#pragma once

#include "GameScreenFixture.h"
#include "game/GameView.h"

namespace gametest
{
class GameViewFixture : public GameScreenFixture
{
protected:
	GameView *view = nullptr;

	void SetUp() override
	{
		GameScreenFixture::SetUp();
		view = controller->GetView();
		engine.ShowWindow(view);
	}

	// The frame's colour at (x, y) as 0xRRGGBB.
	unsigned Pixel(int x, int y) const { return graphics->frame[y * Graphics::FrameWidth + x] & 0xFFFFFF; }
};
} // namespace gametest
using namespace gametest;
