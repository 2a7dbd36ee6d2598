// Game-of-Life generations: the classic rules, multi-state fading, births decided between life
// types, the wrapping edges, and the frame interval.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
using Cells = std::set<std::pair<int, int>>;

// Life type indices of the Game-of-Life menu.
constexpr int GOL = 0, HLIF = 1, LOTE = 19;

int PlaceLife(Simulation &sim, int x, int y, int type)
{
	return sim.create_part(-3, x, y, PT_LIFE, type);
}

Cells LiveCells(const Simulation &sim)
{
	Cells cells;
	for (int y = 0; y < FieldHeight; y++)
		for (int x = 0; x < FieldWidth; x++)
			if (TYP(sim.pmap[y][x]) == PT_LIFE)
				cells.insert({x, y});
	return cells;
}
}

TEST(GOLTest, BlinkerOscillates)
{
	auto sim = NewWorld();
	for (int x = 100; x <= 102; x++)
		PlaceLife(*sim, x, 100, GOL);
	const Cells row = {{100, 100}, {101, 100}, {102, 100}};
	const Cells column = {{101, 99}, {101, 100}, {101, 101}};
	sim->SimulateGoL();
	EXPECT_EQ(LiveCells(*sim), column);
	sim->SimulateGoL();
	EXPECT_EQ(LiveCells(*sim), row);
}

TEST(GOLTest, LoneCellDiesInOneGeneration)
{
	auto sim = NewWorld();
	int i = PlaceLife(*sim, 100, 100, GOL);
	sim->golTimer = 5;
	sim->SimulateGoL();
	EXPECT_EQ(sim->parts[i].type, 0);
	EXPECT_EQ(sim->golTimer, 0);
}

TEST(GOLTest, MultiStateCellFadesOneStatePerGeneration)
{
	auto sim = NewWorld();
	int i = PlaceLife(*sim, 100, 100, LOTE);
	ASSERT_EQ(sim->parts[i].tmp, 3);
	const int expected[] = {2, 1};
	for (int tmp : expected)
	{
		sim->SimulateGoL();
		ASSERT_EQ(sim->parts[i].type, PT_LIFE);
		EXPECT_EQ(sim->parts[i].tmp, tmp);
	}
	sim->SimulateGoL();
	EXPECT_EQ(sim->parts[i].type, 0);
}

TEST(GOLTest, BirthGoesToTheTypeWhoseRuleAllowsIt)
{
	auto sim = NewWorld();
	// Six live neighbours of (200, 200): three GOL above, three HLIF below. GOL has no birth
	// at six, HLIF does.
	for (int x = 199; x <= 201; x++)
	{
		PlaceLife(*sim, x, 199, GOL);
		PlaceLife(*sim, x, 201, HLIF);
	}
	sim->SimulateGoL();
	int r = sim->pmap[200][200];
	ASSERT_EQ(TYP(r), PT_LIFE);
	EXPECT_EQ(sim->parts[ID(r)].ctype, HLIF);
}

TEST(GOLTest, CellsOfAnUnknownTypeAreRemoved)
{
	const int types[] = {30, 24, -1};
	for (int type : types)
	{
		auto sim = NewWorld();
		int i = PlaceLife(*sim, 100, 100, GOL);
		sim->parts[i].ctype = type;
		sim->SimulateGoL();
		EXPECT_EQ(sim->parts[i].type, 0) << type;
	}
}

TEST(GOLTest, GliderLeavingTheRightEdgeComesBackOnTheLeft)
{
	auto sim = NewWorld();
	// A glider heading right and down, three pixels from the right edge of the live area.
	const int shape[5][2] = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
	const int left = LiveAreaMaxX - 3, top = 100;
	for (const auto &c : shape)
		PlaceLife(*sim, left + c[0], top + c[1], GOL);
	// Every four generations a glider moves one pixel each way.
	for (int g = 0; g < 16; g++)
		sim->SimulateGoL();
	const int width = LiveAreaMaxX - LiveAreaMin + 1;
	Cells expected;
	for (const auto &c : shape)
		expected.insert({(left + c[0] + 4 - LiveAreaMin) % width + LiveAreaMin, top + c[1] + 4});
	EXPECT_EQ(LiveCells(*sim), expected);
}

TEST(GOLTest, FrameStepRunsAGenerationEveryGolSpeedFrames)
{
	auto sim = NewWorld();
	for (int x = 100; x <= 102; x++)
		PlaceLife(*sim, x, 100, GOL);
	sim->golSpeed = 3;
	auto frame = [&sim]() { Frames(*sim); };
	frame();
	frame();
	EXPECT_EQ(TYP(sim->pmap[99][101]), 0);
	frame();
	EXPECT_EQ(TYP(sim->pmap[99][101]), PT_LIFE);
	EXPECT_EQ(sim->golTimer, 0);
}
