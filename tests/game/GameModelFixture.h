// Shared pieces of the game model tests: a fixture that gives each test a fresh temporary save
// directory and preferences without the model's keys, builds the model as the game controller
// does, and an observer that records every notification it receives by name.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "GameScreenFixture.h"
#include "client/Client.h"
#include "client/SaveDirectory.h"
#include "game/GameModel.h"
#include "game/GameModelObserver.h"
#include "game/Notification.h"
#include "game/QuickOption.h"

namespace gametest
{
// Records each notification as its name without "Notify" and "Changed" ("Save", "Log: text").
class RecordingObserver : public GameModelObserver
{
public:
	std::vector<std::string> calls;

	void NotifyMenuListChanged(GameModel *) override { calls.push_back("MenuList"); }
	void NotifyToolListChanged(GameModel *) override { calls.push_back("ToolList"); }
	void NotifyActiveToolsChanged(GameModel *) override { calls.push_back("ActiveTools"); }
	void NotifyLastToolChanged(GameModel *) override { calls.push_back("LastTool"); }
	void NotifyQuickOptionsChanged(GameModel *) override { calls.push_back("QuickOptions"); }
	void NotifyColourSelectorVisibilityChanged(GameModel *) override { calls.push_back("ColourSelectorVisibility"); }
	void NotifyColourPresetsChanged(GameModel *) override { calls.push_back("ColourPresets"); }
	void NotifyColourActivePresetChanged(GameModel *) override { calls.push_back("ColourActivePreset"); }
	void NotifyColourSelectorColourChanged(GameModel *) override { calls.push_back("ColourSelectorColour"); }
	void NotifyRendererChanged(GameModel *) override { calls.push_back("Renderer"); }
	void NotifySimulationChanged(GameModel *) override { calls.push_back("Simulation"); }
	void NotifyUserChanged(GameModel *) override { calls.push_back("User"); }
	void NotifySaveChanged(GameModel *) override { calls.push_back("Save"); }
	void NotifyPausedChanged(GameModel *) override { calls.push_back("Paused"); }
	void NotifyToolTipChanged(GameModel *) override { calls.push_back("ToolTip"); }
	void NotifyInfoTipChanged(GameModel *) override { calls.push_back("InfoTip"); }
	void NotifyBrushChanged(GameModel *) override { calls.push_back("Brush"); }
	void NotifyNotificationsChanged(GameModel *) override { calls.push_back("Notifications"); }
	void NotifyZoomChanged(GameModel *) override { calls.push_back("Zoom"); }
	void NotifyPlaceSaveChanged(GameModel *) override { calls.push_back("PlaceSave"); }
	void NotifyLogChanged(GameModel *, std::string message) override { calls.push_back("Log: " + message); }
};

// Counts the refreshes of one quick option and remembers the value it last showed, as the game
// view's button listener would.
class RecordingOptionListener : public QuickOptionListener
{
public:
	int *refreshes;
	bool *shown;
	RecordingOptionListener(int *refreshes, bool *shown) : refreshes(refreshes), shown(shown) {}
	void OnValueChanged(QuickOption *option) override
	{
		++*refreshes;
		*shown = option->GetToggle();
	}
};

class GameModelTest : public ::testing::Test
{
protected:
	std::string saveDir;
	std::unique_ptr<GameModel> model;
	RecordingObserver observer;

	void SetUp() override
	{
		char pattern[] = "/tmp/vellisand-game-XXXXXX";
		char *made = mkdtemp(pattern);
		ASSERT_NE(made, nullptr);
		saveDir = made;
		std::string dir = saveDir;
		SetSaveDirSource([dir] { return dir; });
		// The client outlives each test: forget what an earlier model wrote back.
		ForgetGamePreferences();
	}

	void TearDown() override
	{
		Destroy();
		SetSaveDirSource(nullptr);
		std::error_code ignored;
		std::filesystem::remove_all(saveDir, ignored);
	}

	Client &Prefs() { return Singleton<Client>::Ref(); }

	// The model as the game controller builds it: quick options, then its one observer.
	GameModel &Build(bool withObserver = true)
	{
		Destroy();
		model = std::make_unique<GameModel>();
		model->BuildQuickOptionMenu(nullptr);
		if (withObserver)
			model->AddObserver(&observer);
		observer.calls.clear();
		return *model;
	}

	// Deletes the model as the game controller does, with what the model does not free.
	void Destroy()
	{
		if (!model)
			return;
		for (QuickOption *option : model->GetQuickOptions())
			delete option;
		for (Notification *notification : model->GetNotifications())
			delete notification;
		model.reset();
	}

	void WriteSaveDirFile(const std::string &name, const std::string &bytes)
	{
		std::filesystem::create_directories(std::filesystem::path(saveDir + "/" + name).parent_path());
		std::ofstream out(saveDir + "/" + name, std::ios::binary);
		out << bytes;
	}
};
} // namespace gametest
using namespace gametest;
