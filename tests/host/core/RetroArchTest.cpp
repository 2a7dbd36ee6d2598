// The core inside Debian's RetroArch, run headless: it loads, shows the game screen, and a
// state saved through RetroArch's command interface comes back in a later run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RetroArchRun.h"
#include "client/GameSave.h"
#include "simulation/ElementIds.h"

namespace
{
constexpr int BlockX = 520, BlockY = 352, BlockW = 60, BlockH = 24;

// A paused field, so that what it holds stays where it was put; with particles, a block of dust
// in the bottom right corner, where nothing else on the game screen is drawn.
std::vector<char> PausedField(bool withBlock)
{
	GameSave save(153, 96);
	save.paused = true;
	if (withBlock)
	{
		save.palette.push_back({"DEFAULT_PT_DUST", PT_DUST});
		int n = 0;
		for (int y = BlockY; y < BlockY + BlockH; y++)
			for (int x = BlockX; x < BlockX + BlockW; x++)
			{
				Particle &p = save.particles[n++];
				p = Particle();
				p.type = PT_DUST;
				p.x = (float)x;
				p.y = (float)y;
				p.temp = 295.15f;
			}
		save.particlesCount = n;
	}
	return save.Serialise();
}

void Write(const std::string &path, const std::vector<char> &bytes)
{
	std::ofstream(path, std::ios::binary).write(bytes.data(), (std::streamsize)bytes.size());
}

bool LoadedTheCore(const std::string &log)
{
	return log.find("Core init") != std::string::npos && log.find("Core reset") != std::string::npos &&
		log.find("Failed to open libretro core") == std::string::npos;
}

int CommandPort()
{
	// A port of its own for each test process, away from RetroArch's default.
	return 40000 + (int)(getpid() % 20000);
}

class RetroArchTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		if (!RetroArchRun::Available())
			GTEST_SKIP() << "RetroArch is not installed";
	}
};

TEST_F(RetroArchTest, LoadsTheCoreAndShowsTheGameScreen)
{
	RetroArchRun run;
	ASSERT_TRUE(run.Start(VELLISAND_CORE_PATH, 90));
	run.Wait(180);
	std::string log = run.Log();
	ASSERT_TRUE(LoadedTheCore(log)) << log;
	RgbImage shot;
	ASSERT_TRUE(run.Screenshot(shot)) << log;
	EXPECT_EQ(shot.width, 629);
	EXPECT_EQ(shot.height, 424);
	// The bottom bar: the pause button's border at the right end, black between the buttons.
	EXPECT_NE(shot.Pixel(613, 408), 0u);
	EXPECT_NE(shot.Pixel(1, 408), 0u);
	EXPECT_EQ(shot.Pixel(475, 415), 0u);
}

TEST_F(RetroArchTest, AStateSavedThroughTheFrontendComesBackInALaterRun)
{
	RetroArchRun run;
	run.commandPort = CommandPort();
	std::string content = run.home + "/field.vsc";
	Write(content, PausedField(true));
	ASSERT_TRUE(run.Start(VELLISAND_CORE_PATH, 900, content));
	std::string status;
	for (int i = 0; i < 240 && status.empty(); i++)
		status = run.Command("GET_STATUS", 250);
	ASSERT_NE(status.find("PLAYING"), std::string::npos) << run.Log();
	run.Command("SAVE_STATE", 100);
	std::string state;
	for (int i = 0; i < 200 && state.empty(); i++)
	{
		for (auto &entry : std::filesystem::directory_iterator(run.statesDir))
			if (entry.path().extension() == ".state")
				state = entry.path().string();
		if (state.empty())
			std::this_thread::sleep_for(std::chrono::milliseconds(100));
	}
	ASSERT_FALSE(state.empty()) << run.Log();
	run.Wait(180);
	ASSERT_TRUE(LoadedTheCore(run.Log()));
	RgbImage saved;
	ASSERT_TRUE(run.Screenshot(saved));
	ASSERT_NE(saved.Pixel(BlockX + 30, BlockY + 12), 0u) << "the dust shows in the first run";

	// A later run opens an empty field of the same name and RetroArch loads the state over it.
	RetroArchRun later;
	Write(later.home + "/field.vsc", PausedField(false));
	std::filesystem::copy_file(state, later.statesDir + "/" + std::filesystem::path(state).filename().string() + ".auto");
	later.extraConfig.push_back("savestate_auto_load = \"true\"");
	ASSERT_TRUE(later.Start(VELLISAND_CORE_PATH, 90, later.home + "/field.vsc"));
	later.Wait(180);
	std::string log = later.Log();
	ASSERT_TRUE(LoadedTheCore(log)) << log;
	EXPECT_NE(log.find("Auto-loading save state"), std::string::npos) << log;
	RgbImage restored;
	ASSERT_TRUE(later.Screenshot(restored));
	for (int y = BlockY + 2; y < BlockY + BlockH - 2; y += 5)
		for (int x = BlockX + 2; x < BlockX + BlockW - 2; x += 7)
			EXPECT_NE(restored.Pixel(x, y), 0u) << "dust at " << x << ", " << y;
	EXPECT_EQ(restored.Pixel(BlockX - 40, BlockY + 12), 0u) << "and nothing beside it";
}
}
