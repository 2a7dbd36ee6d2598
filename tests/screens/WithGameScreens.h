// Test helper: a game screen with the screens layer's set of screens, as the host makes it,
// shown over the engine of whatever fixture a screens test starts from. The game is built
// after the fixture's own set-up, from the default preferences and what BeforeGame sets, and
// goes before the fixture's tear-down.
#pragma once

#include <memory>

#include "game/GameController.h"
#include "game/GameScreenFixture.h"
#include "game/GameView.h"
#include "screens/GameScreenSet.h"

namespace screenstest
{
template <class Fixture>
class WithGameScreens : public Fixture
{
protected:
	std::unique_ptr<GameController> controller;
	GameScreenSet *screens = nullptr; // the controller owns it

	// Runs after the fixture's set-up, before the game controller is made.
	virtual void BeforeGame() {}

	void SetUp() override
	{
		Fixture::SetUp();
		ForgetGamePreferences();
		BeforeGame();
		GameController::SetScreensFactory([this](GameController *c) { return screens = new GameScreenSet(c); });
		controller = std::make_unique<GameController>();
		this->engine.ShowWindow(controller->GetView());
	}

	void TearDown() override
	{
		while (this->engine.GetWindow())
			if (this->engine.CloseWindow())
				break;
		controller.reset();
		GameController::SetScreensFactory({});
		Fixture::TearDown();
	}

	GameScreenSet *Screens() { return screens; }
};
} // namespace screenstest
using namespace screenstest;
