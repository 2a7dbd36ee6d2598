// A game screen for tests: the engine with its own surface and a game controller over a
// world, with no save directory so nothing is read or written.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client/SaveDirectory.h"
#include "common/Singleton.h"
#include "game/GameController.h"
#include "graphics/Graphics.h"
#include "ui/Engine.h"

class GameScreenFixture : public ::testing::Test
{
protected:
	std::unique_ptr<Graphics> graphics;
	std::unique_ptr<GameController> controller;
	ui::Engine &engine = Singleton<ui::Engine>::Ref();

	void SetUp() override
	{
		SetSaveDirSource({});
		graphics = std::make_unique<Graphics>();
		engine.g = graphics.get();
		engine.Begin(629, 424);
		controller = std::make_unique<GameController>();
	}

	void TearDown() override
	{
		while (engine.GetWindow())
			if (engine.CloseWindow())
				break;
		controller.reset();
		engine.g = nullptr;
	}
};
