// The simulation options screen over a game model: each control changes its setting at once and
// is refreshed from the model, the preferences it stores, the drop-downs' opening state, the
// data folder it opens, and the ways it closes.
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/SaveDirFixture.h"
#include "client/SaveDirectory.h"
#include "common/FakeOpener.h"
#include "common/Singleton.h"
#include "game/GameModel.h"
#include "game/GameScreenFixture.h"
#include "screens/local/options/OptionsController.h"
#include "screens/local/options/OptionsModel.h"
#include "screens/ScreensTestSupport.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"
#include "ui/Checkbox.h"
#include "ui/ControllerCallback.h"
#include "ui/DropDown.h"
#include "ui/UiTestSupport.h"

namespace
{

// The window's components in the order it adds them.
enum Part
{
	// The values are indexes for GetComponent, counted from 0, so a component added in the middle
	// of the window must be added at the same place here or every later part points at the wrong
	// control.
	Title,
	HeatBox, HeatNote, AmbientBox, AmbientNote, GravityBox, GravityNote, WaterBox, WaterNote,
	AirDrop, AirLabel, GravityDrop, GravityLabel, EdgeDrop, EdgeLabel,
	AvatarsNote, AvatarsBox, DataFolder, DataFolderNote, OkButton
};

class OptionsTest : public UiTest
{
protected:
	Client &client = Singleton<Client>::Ref();
	std::unique_ptr<GameModel> model;
	// Declared after the model it points to, so it is destroyed first even without TearDown.
	std::unique_ptr<OptionsController> options;
	Simulation *sim = nullptr;
	int exits = 0;

	void SetUp() override
	{
		UiTest::SetUp();
		// What an earlier model wrote back would come in with the next one.
		ForgetGamePreferences();
		model = std::make_unique<GameModel>();
		sim = model->GetSimulation();
		Open();
	}
	void TearDown() override
	{
		// The order matters: the controller holds a pointer to the model, and sim comes from the
		// model, so gravity has to be stopped before the model goes.
		options.reset();
		if (sim->grav->enabled)
			sim->grav->stop_grav_async();
		model.reset();
		client.SetPref("Simulation", Json::Value());
		// The default, for the tests after this one in the same process.
		client.SetPref("ShowAvatars", Json::Value(true));
		UiTest::TearDown();
	}
	void Open()
	{
		// The new controller is built before the assignment destroys the old one. Tests that need
		// the old one gone first call options.reset() themselves.
		options = std::make_unique<OptionsController>(model.get(), new CountingCallback(&exits));
		engine.ShowWindow(options->GetView());
	}
	ui::Component *At(Part part) { return options->GetView()->GetComponent(part); }
	// The cast is unchecked, so the part named must really be a check box; the same goes for Drop.
	ui::Checkbox *Box(Part part) { return static_cast<ui::Checkbox *>(At(part)); }
	ui::DropDown *Drop(Part part) { return static_cast<ui::DropDown *>(At(part)); }
	void ClickOn(Part part)
	{
		// Component positions are relative to the window, so both are added; the 5 pixels move the
		// click off the corner and into the control.
		ui::Point p = options->GetView()->Position + At(part)->Position + ui::Point(5, 5);
		Click(p.X, p.Y);
	}
};

TEST_F(OptionsTest, ControlsShowTheCurrentSettingsWhenOpened)
{
	// The settings are changed behind the controller's back while no screen exists, so the new one
	// can show them only by reading the model as it opens.
	options.reset();
	sim->legacyEnable = 1;
	sim->aheatEnable = 1;
	sim->waterEqualisation = 1;
	sim->air->airMode = 3;
	sim->gravityMode = 2;
	client.SetPref("ShowAvatars", Json::Value(false));
	Open();
	// This box is the inverse of its setting: legacyEnable at 1 leaves it unticked.
	EXPECT_FALSE(Box(HeatBox)->checked);
	EXPECT_TRUE(Box(AmbientBox)->checked);
	EXPECT_FALSE(Box(GravityBox)->checked);
	EXPECT_TRUE(Box(WaterBox)->checked);
	EXPECT_EQ(Drop(AirDrop)->GetOption().first, "Off");
	EXPECT_EQ(Drop(GravityDrop)->GetOption().first, "Radial");
	EXPECT_EQ(Drop(EdgeDrop)->GetOption().first, "Void");
	EXPECT_FALSE(Box(AvatarsBox)->checked);
	engine.Draw();
}

TEST_F(OptionsTest, UnknownModeLeavesTheDropDownEmpty)
{
	options.reset();
	// No option of the drop-down has the value 9, so nothing is selected and the option reads back
	// as -1.
	sim->air->airMode = 9;
	Open();
	EXPECT_EQ(Drop(AirDrop)->GetOption().second, -1);
}

TEST_F(OptionsTest, CheckBoxesChangeTheWorldAtOnce)
{
	ClickOn(HeatBox);
	EXPECT_EQ(sim->legacyEnable, 1);
	ClickOn(HeatBox);
	EXPECT_EQ(sim->legacyEnable, 0);
	ClickOn(AmbientBox);
	EXPECT_EQ(sim->aheatEnable, 1);
	ClickOn(WaterBox);
	EXPECT_EQ(sim->waterEqualisation, 1);
	ClickOn(GravityBox);
	EXPECT_TRUE(sim->grav->enabled);
	EXPECT_TRUE(Box(GravityBox)->checked);
	// Switching it off tests the other direction and leaves TearDown no gravity to stop.
	ClickOn(GravityBox);
	EXPECT_FALSE(sim->grav->enabled);
}

TEST_F(OptionsTest, ModesGoIntoTheWorld)
{
	// The modes are set through the controller rather than by clicks; the drop-down's text then
	// shows that the view was refreshed from the model.
	options->SetAirMode(4);
	EXPECT_EQ(sim->air->airMode, 4);
	EXPECT_EQ(Drop(AirDrop)->GetOption().first, "No Update");
	options->SetGravityMode(1);
	EXPECT_EQ(sim->gravityMode, 1);
	options->SetEdgeMode(1);
	EXPECT_EQ(sim->edgeMode, 1);
	// Solid edges put walls on the border cells; void clears them again.
	EXPECT_NE(sim->wallMap[0][0], 0);
	EXPECT_EQ(Drop(EdgeDrop)->GetOption().first, "Solid");
	options->SetEdgeMode(0);
	EXPECT_EQ(sim->wallMap[0][0], 0);
}

TEST_F(OptionsTest, AvatarsBoxIsTickedWithNothingStored)
{
	EXPECT_TRUE(Box(AvatarsBox)->checked);
}

TEST_F(OptionsTest, AvatarsAndEngineSettingsAreStored)
{
	EXPECT_TRUE(Box(AvatarsBox)->checked);
	ClickOn(AvatarsBox);
	// The fallback is the opposite of the expected value, so a preference that was never stored
	// fails the test. The checks on Scale, FastQuit and Fullscreen below work the same way.
	EXPECT_FALSE(client.GetPrefBool("ShowAvatars", true));
	EXPECT_FALSE(Box(AvatarsBox)->checked);

	// Remembered so that the engine gets its scale back after the check.
	int scale = engine.GetScale();
	options->SetScale(2);
	EXPECT_EQ(engine.GetScale(), 2);
	EXPECT_EQ(client.GetPrefInteger("Scale", 0), 2);
	options->SetScale(scale);
	options->SetFastQuit(true);
	EXPECT_TRUE(engine.FastQuit);
	EXPECT_TRUE(client.GetPrefBool("FastQuit", false));
	options->SetFullscreen(false);
	EXPECT_FALSE(client.GetPrefBool("Fullscreen", true));
}

TEST_F(OptionsTest, OkEnterEscapeAndAClickOutsideAllClose)
{
	// The depth is 0 when the screen opens and 5 while it is open, so the 0 expected after closing
	// cannot be a value merely left alone.
	engine.depth3d = 0;
	options.reset();
	Open();
	engine.depth3d = 5;
	ClickOn(OkButton);
	EXPECT_TRUE(options->HasExited);
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(engine.depth3d, 0);
	EXPECT_EQ(engine.GetWindow(), nullptr);

	// Return, Escape and a click near the screen's corner, outside the window, in turn; each needs
	// a newly opened screen.
	for (int way = 0; way < 3; way++)
	{
		Open();
		if (way == 0)
			Key(13, 13);
		else if (way == 1)
			Key(27);
		else
			Click(2, 2);
		EXPECT_TRUE(options->HasExited) << way;
		EXPECT_EQ(engine.GetWindow(), nullptr) << way;
	}
	// One exit from the OK button and three from the loop. A close that ran the callback twice, or
	// a replaced controller that ran it again, would raise the count.
	EXPECT_EQ(exits, 4);
}

TEST_F(OptionsTest, OpenDataFolderHandsTheFolderToTheOpenerAsItsOneArgument)
{
	// A save directory whose name a shell would split, quote or run.
	TempSaveDir folder;
	// Both forms of command substitution in the folder's name would create this file, so its
	// presence would show that a shell had read the path.
	std::string trap = folder.path + "/shell-ran";
	std::string saveDir = folder.path + "/my saves 'n \"games\" $(touch " + trap + "); `touch " + trap + "` *";
	ASSERT_TRUE(std::filesystem::create_directories(saveDir + "/Vellisand"));
	SetSaveDirSource([saveDir] { return saveDir; });
	FakeOpener opener;
	ClickOn(DataFolder);
	// Waiting for the record comes first: the missing trap file means something only once the
	// opener has run.
	std::vector<std::string> records = opener.WaitForRecords(1);
	ASSERT_EQ(records.size(), 1u);
	EXPECT_EQ(records[0], FakeOpener::RecordOf(saveDir + "/Vellisand"));
	EXPECT_FALSE(std::filesystem::exists(trap)) << "the path went through a shell";
	EXPECT_EQ(engine.GetWindow(), options->GetView()) << "the options stay open";
}

} // namespace
