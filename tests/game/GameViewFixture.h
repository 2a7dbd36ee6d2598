// A game screen shown by the UI engine for the game view's tests: a fresh controller with its
// view on the engine's stack, a frame to draw into, and helpers to run a frame and to read
// one of its pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "common/Singleton.h"
#include "client/SaveDirectory.h"
#include "game/GameController.h"
#include "game/GameView.h"
#include "graphics/Graphics.h"
#include "ui/Engine.h"

class GameViewFixture : public ::testing::Test
{
protected:
	std::unique_ptr<Graphics> graphics;
	std::unique_ptr<GameController> controller;
	GameView *view = nullptr;
	ui::Engine &engine = Singleton<ui::Engine>::Ref();

	void SetUp() override
	{
		SetSaveDirSource({});
		graphics = std::make_unique<Graphics>();
		engine.g = graphics.get();
		engine.Begin(629, 424);
		controller = std::make_unique<GameController>();
		view = controller->GetView();
		engine.ShowWindow(view);
	}

	void TearDown() override
	{
		while (engine.GetWindow())
			if (engine.CloseWindow())
				break;
		controller.reset();
		engine.g = nullptr;
	}

	void Frame()
	{
		engine.Tick();
		engine.Draw();
	}

	// The frame's colour at (x, y) as 0xRRGGBB.
	unsigned Pixel(int x, int y) const { return graphics->frame[y * Graphics::FrameWidth + x] & 0xFFFFFF; }
};
