// A game screen for tests: the engine fixture of the toolkit tests (its own surface, the engine
// as it was built) and a game controller over a world, with no save directory so nothing is
// read or written. The preferences the game model and its windows store back into the client
// when they go are forgotten before each test, so every game screen starts from the defaults.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <json/json.h>

#include "client/Client.h"
#include "client/SaveDirectory.h"
#include "common/Singleton.h"
#include "game/GameController.h"
#include "ui/UiTestSupport.h"

namespace gametest
{
// The preference groups the game model, the favourites and the property window write back
// into the client singleton, which outlives every test, and the save authors it records.
inline void ForgetGamePreferences()
{
	Client &client = Singleton<Client>::Ref();
	for (const char *group : {"Renderer", "Simulation", "Decoration", "Favorites", "Prop"})
		client.SetPref(group, Json::Value());
	client.authors = Json::Value();
}

class GameScreenFixture : public UiTest
{
protected:
	std::unique_ptr<GameController> controller;

	void SetUp() override
	{
		UiTest::SetUp();
		SetSaveDirSource({});
		ForgetGamePreferences();
		controller = std::make_unique<GameController>();
	}

	void TearDown() override
	{
		while (engine.GetWindow())
			if (engine.CloseWindow())
				break;
		controller.reset();
		UiTest::TearDown();
	}
};
} // namespace gametest
using namespace gametest;
