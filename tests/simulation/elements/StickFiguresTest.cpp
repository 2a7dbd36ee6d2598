// Stick figures (STKM, STKM2) and the fighter FIGH: spawning, walking, jumping, jets, picking up
// and emitting elements, damage, death and respawn, portals, and the fighter's steering.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/RuleHarness.h"
#include "simulation/elements/STKM.h"

namespace
{
// Row of the floor's top; rows count downwards, so a standing figure's feet have y just below 200
// and its head a smaller y still.
constexpr int FloorY = 200;

// A diamond floor from FloorY down, x1 to x2; thick enough that a fighter sees solid ground
// ahead and below its feet.
void Floor(Simulation &sim, int x1 = 40, int x2 = 400)
{
	// Both end columns are included, and the slab fills rows 200 to 211.
	for (int x = x1; x <= x2; x++)
		for (int y = FloorY; y < FloorY + 12; y++)
			Place(sim, PT_DMND, x, y);
}

// A 3 x 3 block of element t centred on (x, y), at temperature temp; returns the slots.
std::vector<int> Block(Simulation &sim, int t, int x, int y, float temp)
{
	std::vector<int> slots;
	// Slots are gathered column by column, so index 4 is the centre particle.
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			int o = Place(sim, t, x + dx, y + dy);
			sim.parts[o].temp = temp;
			slots.push_back(o);
		}
	return slots;
}

// A figure of type t dropped above the floor at column x and left to settle on it.
int StandingFigure(Simulation &sim, int t, int x)
{
	// Starts 20 rows up and falls for 30 frames before the caller measures anything. The slot is
	// returned unchecked, so the caller has to confirm that it still holds a figure.
	int i = sim.create_part(-1, x, FloorY - 20, t);
	Frames(sim, 30);
	return i;
}

// The first figure at (100, 100), carrying element `element` both in its record and in ctype.
int CarryingFigure(Simulation &sim, int element)
{
	// Writes the element straight into the record instead of passing it through the pick-up rule.
	// There is no floor here, so this suits tests that run single updates rather than many frames.
	int i = sim.create_part(-1, 100, 100, PT_STKM);
	sim.player.element = element;
	sim.parts[i].ctype = element;
	return i;
}

// Returns a reference into the world itself, so writing through it steers the figure. It must be
// taken again after the world is replaced.
playerst &RecordOf(Simulation &sim, int i)
{
	// Any type other than the two stick figures is treated as a fighter, whose tmp is the index of
	// its record. The index is not checked, so it must be valid.
	int t = sim.parts[i].type;
	if (t == PT_STKM)
		return sim.player;
	if (t == PT_STKM2)
		return sim.player2;
	return sim.fighters[sim.parts[i].tmp];
}
}

// The leg values are four joints of four numbers, a position written twice. From (100, 150) foot 1
// lies at (-3, +12), giving 97 and 162, and foot 2 at (+3, +12). Later tests rely on these offsets
// to put things under a foot.
TEST(StickFigures, CreatingAFigurePlacesItsLegsAndASpawnPoint)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = sim->create_part(-1, 100, 150, PT_STKM);
	ASSERT_GE(i, 0);
	EXPECT_EQ(sim->parts[i].life, 100);
	EXPECT_EQ(sim->player.spawned, 1);
	ASSERT_GE(sim->player.spawnPoint, 0);
	EXPECT_EQ(sim->parts[sim->player.spawnPoint].type, PT_SPAWN);
	EXPECT_EQ(TypeAt(*sim, 100, 150), PT_SPAWN);

	// Knee 1, foot 1, knee 2, foot 2, each standing still.
	const float expected[16] = {99, 156, 99, 156, 97, 162, 97, 162, 101, 156, 101, 156, 103, 162, 103, 162};
	for (int k = 0; k < 16; k++)
		EXPECT_EQ(sim->player.legs[k], expected[k]) << "leg value " << k;
	for (float a : sim->player.legAccel)
		EXPECT_EQ(a, 0.0f);

	// Only one first figure at a time.
	EXPECT_EQ(sim->create_part(-1, 200, 150, PT_STKM), -1);
}

TEST(StickFigures, FigureStandsOnTheFloorAndWalksOrJumpsByItsCommand)
{
	const struct
	{
		const char *what;
		// Command bits: 0x01 is left, 0x02 right, 0x04 up; 0x08, used further down, is the use
		// command.
		int command;
		int minDx, maxDx;  // head column change over 40 frames
		bool leavesGround;
	} cases[] = {
		{"no command", 0x00, -1, 1, false},
		{"left", 0x01, -200, -20, false},
		{"right", 0x02, 20, 200, false},
		{"up", 0x04, -1, 1, true},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		Floor(*sim);
		// Column 150 leaves 110 columns of floor to the left and 250 to the right for the walk.
		int i = StandingFigure(*sim, PT_STKM, 150);
		ASSERT_EQ(sim->parts[i].type, PT_STKM) << c.what;
		// Resting on the floor: the feet just above it, the head a leg's length higher.
		EXPECT_NEAR(sim->player.legs[5], FloorY - 0.5f, 1.0f) << c.what;
		// Index 13 is the row of foot 2 (joint 3, second value: 3 * 4 + 1), just as 5 is the row
		// of foot 1.
		EXPECT_NEAR(sim->player.legs[13], FloorY - 0.5f, 1.0f) << c.what;
		// Taken after settling, so the initial drop is not counted as movement.
		const float x0 = sim->parts[i].x, y0 = sim->parts[i].y;
		EXPECT_NEAR(y0, FloorY - 11, 2) << c.what;

		sim->player.command = (uint8_t)c.command;
		// The smallest y is the highest point. It is tracked through the run because a jump may be
		// over by frame 40, when the final row would show nothing.
		float highest = y0;
		for (int f = 0; f < 40; f++)
		{
			Frames(*sim);
			ASSERT_EQ(sim->parts[i].type, PT_STKM) << c.what;
			highest = std::min(highest, sim->parts[i].y);
		}
		int dx = rules::PixelOf(sim->parts[i].x) - rules::PixelOf(x0);
		EXPECT_GE(dx, c.minDx) << c.what;
		EXPECT_LE(dx, c.maxDx) << c.what;
		// A jump must lift the head more than 10 rows, while walking or standing may bob by less
		// than 8.
		if (c.leavesGround)
			EXPECT_LT(highest, y0 - 10) << c.what;
		else
			EXPECT_GT(highest, y0 - 8) << c.what;
		EXPECT_EQ(sim->parts[i].life, 100) << c.what;
	}
}

// There is no floor in this world, so the up command alone cannot lift the figure and it falls.
// Commands combine by bits: 0x05 is up with left, 0x06 is up with right.
TEST(StickFigures, JetsCarryTheFigureUpAndSideways)
{
	const struct
	{
		const char *what;
		bool jets;
		int command;
		int sideways;  // expected sign of the column change
		bool rises;
	} cases[] = {
		{"falls without jets", false, 0x04, 0, false},
		{"jets up", true, 0x04, 0, true},
		{"jets left", true, 0x05, -1, true},
		{"jets right", true, 0x06, 1, true},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = sim->create_part(-1, 300, 200, PT_STKM);
		ASSERT_GE(i, 0);
		sim->player.jetMode = c.jets;
		sim->player.command = (uint8_t)c.command;
		sim->player.lastCommand = (uint8_t)c.command;
		const float x0 = sim->parts[i].x, y0 = sim->parts[i].y;
		Frames(*sim, 12);
		ASSERT_EQ(sim->parts[i].type, PT_STKM) << c.what;
		// Twelve frames must move the head more than 3 rows, upwards (smaller y) with jets and
		// downwards without.
		if (c.rises)
			EXPECT_LT(sim->parts[i].y, y0 - 3) << c.what;
		else
			EXPECT_GT(sim->parts[i].y, y0 + 3) << c.what;
		float dx = sim->parts[i].x - x0;
		if (c.sideways < 0)
			EXPECT_LT(dx, -1) << c.what;
		else if (c.sideways > 0)
			EXPECT_GT(dx, 1) << c.what;
		else
			EXPECT_NEAR(dx, 0, 0.5f) << c.what;
		// The jets burn plasma below the feet.
		EXPECT_EQ(CountOf(*sim, PT_PLSM) > 0, c.jets) << c.what;
	}
}

// One update over the wall is enough: the gravity wall turns jets on, the energy hole wall turns
// them off, and the fan replaces the carried dust with air while leaving the jets as they were.
TEST(StickFigures, WallsSwitchJetsAndFansGiveAir)
{
	const struct
	{
		int wall;
		bool jetsBefore;
		bool jetsAfter;
		int element;
	} cases[] = {
		{WL_GRAV, false, true, PT_DUST},
		{WL_EHOLE, true, false, PT_DUST},
		{WL_FAN, false, false, Simulation::AirPuff},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = sim->create_part(-1, 101, 101, PT_STKM);
		sim->player.element = PT_DUST;
		sim->player.jetMode = c.jetsBefore;
		// The wall cell that holds the figure and two pixels right of it.
		SetWall(*sim, 102, 101, c.wall);
		EXPECT_EQ(rules::Update(*sim, i), 0);
		EXPECT_EQ(sim->player.jetMode, c.jetsAfter) << "wall " << c.wall;
		EXPECT_EQ(sim->player.element, c.element) << "wall " << c.wall;
	}
}

// Calls the pick-up rule directly with a bare record, so no figure particle has to exist. Most
// offers are either taken as they are or refused; a tesla coil is the exception and yields
// lightning.
TEST(StickFigures, PickUpRuleChoosesWhatAFigureCarries)
{
	const struct
	{
		int offered;
		bool jets;
		int carried;
	} cases[] = {
		{PT_SAND, false, PT_SAND},
		{PT_WATR, false, PT_WATR},
		{PT_GAS, false, PT_GAS},
		{PT_PHOT, false, PT_PHOT},
		{PT_DMND, false, PT_DUST},  // solids are not picked up
		{PT_METL, false, PT_DUST},
		{PT_LOVE, false, PT_LOVE},
		{PT_LOLZ, false, PT_LOLZ},
		{Simulation::AirPuff, false, Simulation::AirPuff},
		{PT_TESC, false, PT_LIGH},
		{PT_LIGH, false, PT_LIGH},
		{PT_PLSM, false, PT_PLSM},
		{PT_PLSM, true, PT_DUST},  // a figure on plasma jets does not take plasma
		{0, false, PT_DUST},
		{-3, false, PT_DUST},
		{600, false, PT_DUST},
	};
	auto sim = NewWorld();
	for (const auto &c : cases)
	{
		// A new record for each case, carrying dust, so a refused offer shows as dust still being
		// carried. This also lets the cases share one world.
		playerst figure{};
		figure.element = PT_DUST;
		figure.jetMode = c.jets;
		// Offers that name no element, such as 0, -3 and 600, must leave the record unchanged
		// rather than index a table with them.
		Element_STKM::STKM_set_element(sim.get(), &figure, c.offered);
		EXPECT_EQ(figure.element, c.carried) << "offered " << c.offered << (c.jets ? " with jets" : "");
	}
}

// Neutron damage depends on the life before: 100 loses 1, 50 loses 26 and 150 loses 15, a tenth.
// Plant adds 5 but stops at 100, so 97 gains 3, and a figure at full life does not eat it.
TEST(StickFigures, TouchingParticlesChangesLifeAndCarriedElement)
{
	const struct
	{
		const char *what;
		int t;
		int life;     // figure's life before
		int lifeAfter;
		int element;  // carried afterwards
		bool touchedRemains;
	} cases[] = {
		{"sand is picked up", PT_SAND, 100, 100, PT_SAND, true},
		{"water is picked up", PT_WATR, 100, 100, PT_WATR, true},
		{"tesla coil gives lightning", PT_TESC, 100, 100, PT_LIGH, true},
		{"neutron hurts a healthy figure", PT_NEUT, 100, 99, PT_NEUT, false},
		{"neutron above 100 takes a tenth", PT_NEUT, 150, 135, PT_NEUT, false},
		{"neutron hurts a weak figure more", PT_NEUT, 50, 24, PT_NEUT, false},
		{"plant heals", PT_PLNT, 90, 95, PT_DUST, false},
		{"plant heals up to 100", PT_PLNT, 97, 100, PT_DUST, false},
		{"plant is left alone at full life", PT_PLNT, 100, 100, PT_DUST, true},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = sim->create_part(-1, 100, 100, PT_STKM);
		sim->player.element = PT_DUST;
		sim->parts[i].life = c.life;
		// Two columns right and one row up from the head: within its reach, but well away from the
		// feet at row 112.
		int o = Place(*sim, c.t, 102, 99);
		ASSERT_GE(o, 0) << c.what;
		EXPECT_EQ(rules::Update(*sim, i), 0) << c.what;
		EXPECT_EQ(sim->parts[i].life, c.lifeAfter) << c.what;
		EXPECT_EQ(sim->player.element, c.element) << c.what;
		// The particle's ctype must agree with the record after the update, including the plant
		// cases where nothing is picked up.
		EXPECT_EQ(sim->parts[i].ctype, c.element) << c.what;
		// Neutrons and eaten plant are used up, so their slot no longer holds the type; sand,
		// water and the coil stay in place.
		EXPECT_EQ(sim->parts[o].type == c.t, c.touchedRemains) << c.what;
	}
}

// Heat hurts from 323 upwards, unless lightning is carried, while cold hurts the lightning carrier
// too. The losses are two equal looks at one foot: 4 is 2 + 2, acid's 10 is 5 + 5 and plutonium's
// 2 is 1 + 1.
TEST(StickFigures, WhatTheFeetStandInHurtsOrSwallowsTheFigure)
{
	const struct
	{
		const char *what;
		int t;
		float temp;
		int element;   // carried
		int lifeLost;  // with the figure's feet on the particle, one update
		bool dies;
	} cases[] = {
		{"warm stone is harmless", PT_STNE, 300, PT_DUST, 0, false},
		{"hot stone hurts only while touched", PT_STNE, 323, PT_DUST, 4, false},
		{"hot stone burns", PT_STNE, 400, PT_DUST, 4, false},
		{"lightning carriers do not burn", PT_STNE, 400, PT_LIGH, 0, false},
		{"cold stone freezes", PT_STNE, 200, PT_LIGH, 4, false},
		{"acid", PT_ACID, 295, PT_DUST, 10, false},
		{"plutonium", PT_PLUT, 295, PT_DUST, 2, false},
		{"vacuum swallows", PT_BHOL, 295, PT_DUST, 0, true},
		{"void swallows", PT_VOID, 295, PT_DUST, 0, true},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = CarryingFigure(*sim, c.element);
		// Under foot 1 (97, 112): each foot is looked at twice, rounded and truncated.
		Block(*sim, c.t, 97, 112, c.temp);
		// Exactly one update, because a second one would charge the damage again.
		rules::Update(*sim, i);
		if (c.dies)
		{
			// A swallowed figure gives up both its particle and its record, so there is no life
			// left to compare.
			EXPECT_EQ(sim->parts[i].type, 0) << c.what;
			EXPECT_EQ(sim->player.spawned, 0) << c.what;
			continue;
		}
		ASSERT_EQ(sim->parts[i].type, PT_STKM) << c.what;
		EXPECT_EQ(100 - sim->parts[i].life, c.lifeLost) << c.what;
	}
}

TEST(StickFigures, VacuumHeatsUpByHalfTheFigure)
{
	// With legacyEnable set, heat is not passed on, but the figure is swallowed all the same.
	for (int legacy : {0, 1})
	{
		auto sim = NewWorld();
		sim->legacyEnable = legacy;
		int i = sim->create_part(-1, 100, 100, PT_STKM);
		std::vector<int> hole = Block(*sim, PT_BHOL, 97, 112, 400.0f);
		rules::Update(*sim, i);
		EXPECT_EQ(sim->parts[i].type, 0);
		// One hole particle takes the figure in and gains half its temperature.
		float total = 0;
		// Sums the whole block, so the test need not know which of the nine particles took the
		// figure in.
		for (int o : hole)
			total += sim->parts[o].temp;
		// Nine particles at 400 make 3600. With heat simulated, half of the figure's 309.75 is
		// added, 154.875, for a total of 3754.875.
		EXPECT_FLOAT_EQ(total, legacy ? 3600.0f : 3600.0f + 309.75f / 2) << "legacy " << legacy;
	}
}

// A cool figure warms by one degree per update until it reaches body heat: 309 becomes 310, and
// 310 stays. At 200 it is too cold to warm itself and loses a point of life instead.
TEST(StickFigures, TemperatureOfTheFigure)
{
	const struct
	{
		float temp;
		float tempAfter;
		int lifeAfter;
	} cases[] = {
		{200.0f, 200.0f, 99},
		{250.0f, 251.0f, 100},
		{309.0f, 310.0f, 100},
		{310.0f, 310.0f, 100},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		int i = sim->create_part(-1, 100, 100, PT_STKM);
		sim->parts[i].temp = c.temp;
		rules::Update(*sim, i);
		EXPECT_FLOAT_EQ(sim->parts[i].temp, c.tempAfter) << "at " << c.temp;
		EXPECT_EQ(sim->parts[i].life, c.lifeAfter) << "at " << c.temp;
	}
}

// Either running out of life or pressure can kill. Pressure of 4.5 is enough and 4.4 is not, but a
// figure carrying air withstands 4.5.
TEST(StickFigures, DeadFigureBurstsIntoItsElement)
{
	const struct
	{
		const char *what;
		int life;
		float pressure;
		int element;
		bool dies;
	} cases[] = {
		{"no life left", 0, 0.0f, PT_DUST, true},
		{"high pressure", 100, 4.5f, PT_DUST, true},
		{"pressure just below the limit", 100, 4.4f, PT_DUST, false},
		{"air carriers survive pressure", 100, 4.5f, Simulation::AirPuff, false},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = sim->create_part(-1, 100, 100, PT_STKM);
		sim->parts[i].life = c.life;
		sim->player.element = c.element;
		sim->parts[i].ctype = c.element;
		// The pressure grid is indexed by row, then column, in cells rather than pixels.
		sim->pressure[100 / CellSize][100 / CellSize] = c.pressure;
		int result = rules::Update(*sim, i);
		if (!c.dies)
		{
			EXPECT_EQ(result, 0) << c.what;
			EXPECT_EQ(sim->parts[i].type, PT_STKM) << c.what;
			continue;
		}
		EXPECT_EQ(result, 0) << c.what;  // the update rule itself always answers 0
		EXPECT_EQ(sim->parts[i].type, 0) << c.what;
		EXPECT_EQ(sim->player.spawned, 0) << c.what;
		// The 16 border pixels of the 5 x 5 square hold the element, nothing else does.
		std::set<std::pair<int, int>> dust;
		// Free slots have type 0 and drop out of the scan. The set merges particles that share a
		// pixel, so its size counts distinct pixels.
		for (int k = 0; k <= sim->lastActiveIndex; k++)
			if (sim->parts[k].type == PT_DUST)
				dust.insert({rules::PixelOf(sim->parts[k].x), rules::PixelOf(sim->parts[k].y)});
		// A 5 x 5 square has 25 pixels and its inner 3 x 3 has 9, which leaves 16 on the border.
		EXPECT_EQ(dust.size(), 16u) << c.what;
		// The larger of the two offsets must be exactly 2, which holds on the border of the square
		// and nowhere else.
		for (const auto &p : dust)
			EXPECT_EQ(std::max(abs(p.first - 100), abs(p.second - 100)), 2) << c.what;
	}
}

TEST(StickFigures, FigureDiesInLavaAndComesBackAtItsSpawnPoint)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Floor(*sim);
	// A pool of lava on the floor between two diamond walls.
	for (int y = FloorY - 20; y < FloorY; y++)
	{
		Place(*sim, PT_DMND, 120, y);
		Place(*sim, PT_DMND, 180, y);
	}
	for (int x = 121; x < 180; x++)
		for (int y = FloorY - 14; y < FloorY; y++)
			Place(*sim, PT_LAVA, x, y);
	// Starts 36 rows above the lava surface at row 186, so the spawn point stays clear of the
	// pool.
	int i = sim->create_part(-1, 150, 150, PT_STKM);
	ASSERT_GE(i, 0);
	// Slot and position are noted while the figure lives, to show afterwards that the same spawn
	// point was used and kept.
	const int spawn = sim->player.spawnPoint;
	const float spawnX = sim->parts[spawn].x, spawnY = sim->parts[spawn].y;

	int frame = 0;
	// The frame limit turns a figure that survives into a failed test instead of an endless loop.
	while (sim->parts[i].type == PT_STKM && frame < 300)
	{
		Frames(*sim);
		frame++;
	}
	ASSERT_LT(frame, 300) << "the figure never died";
	// Must be read before another frame runs, since that frame already brings the figure back.
	EXPECT_EQ(sim->player.spawned, 0);
	// It took up the lava before burning.
	EXPECT_EQ(sim->player.element, PT_LAVA);

	// The next frame brings it back where its spawn point is.
	Frames(*sim);
	EXPECT_EQ(sim->player.spawned, 1);
	// The new figure may occupy a different slot, so it is looked up by type rather than through
	// i.
	int j = FirstOf(*sim, PT_STKM);
	ASSERT_GE(j, 0);
	EXPECT_EQ(sim->parts[j].life, 100);
	EXPECT_NEAR(sim->parts[j].x, spawnX, 1.5f);
	EXPECT_NEAR(sim->parts[j].y, spawnY, 1.5f);
	EXPECT_EQ(sim->player.spawnPoint, spawn);
}

// The low bits of lastCommand give the facing. Facing right from (100, 100), dust appears at
// column 103 in row 99 or 97 with speed 5; with no facing it appears above the head in row 96 or
// 94, at rest.
TEST(StickFigures, UseCommandEmitsTheCarriedElementInTheFacingDirection)
{
	const struct
	{
		const char *what;
		int element;
		int lastCommand;
		int dx;        // emission column offset
		int dyNear;    // the two rows it may choose from
		int dyFar;
		float vx, vy;  // the emitted particle's velocity
	} cases[] = {
		{"dust to the right", PT_DUST, 0x02, 3, -1, -3, 5.0f, 0.0f},
		{"dust to the left", PT_DUST, 0x01, -3, -1, -3, -5.0f, 0.0f},
		{"dust straight up when never turned", PT_DUST, 0x00, 0, -4, -6, 0.0f, 0.0f},
		{"water to the right", PT_WATR, 0x02, 3, -1, -3, 5.0f, 0.0f},
	};
	for (const auto &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = CarryingFigure(*sim, c.element);
		sim->player.command = 0x08;
		sim->player.lastCommand = (uint8_t)c.lastCommand;
		// Starts above zero so that the reset by the emission can be seen.
		sim->player.framesSinceEmit = 5;
		rules::Update(*sim, i);
		ASSERT_EQ(CountOf(*sim, c.element), 1) << c.what;
		const Particle &e = sim->parts[FirstOf(*sim, c.element)];
		EXPECT_EQ(rules::PixelOf(e.x), 100 + c.dx) << c.what;
		// The row is picked at random from the two, so either one is accepted.
		EXPECT_TRUE(rules::PixelOf(e.y) == 100 + c.dyNear || rules::PixelOf(e.y) == 100 + c.dyFar) << c.what << " row " << rules::PixelOf(e.y);
		EXPECT_FLOAT_EQ(e.vx, c.vx) << c.what;
		EXPECT_FLOAT_EQ(e.vy, c.vy) << c.what;
		EXPECT_EQ(sim->player.framesSinceEmit, 0) << c.what;
		// Recoil pushes the figure the other way.
		if (c.vx != 0)
		{
			// Opposite directions have opposite signs, so the product is negative; a figure left
			// without any sideways speed would fail too.
			EXPECT_LT(sim->parts[i].vx * c.vx, 0.0f) << c.what;
		}
	}
}

// Whether a photon survives is random, so 30 worlds with seeds 1 to 30 are tried and the outcomes
// counted. Fixed seeds keep the counts the same from run to run.
TEST(StickFigures, EmittedPhotonsFlyLevelAndSomeVanish)
{
	int kept = 0, vanished = 0;
	for (int n = 0; n < 30; n++)
	{
		auto sim = NewWorld();
		sim->rng.Seed(n + 1);
		int i = CarryingFigure(*sim, PT_PHOT);
		sim->player.command = 0x08;
		sim->player.lastCommand = 0x01;
		rules::Update(*sim, i);
		int p = FirstOf(*sim, PT_PHOT);
		// No photon in the world means that this one vanished, and there is no velocity to check.
		if (p < 0)
		{
			vanished++;
			continue;
		}
		kept++;
		EXPECT_FLOAT_EQ(sim->parts[p].vx, -3.0f);
		EXPECT_FLOAT_EQ(sim->parts[p].vy, 0.0f);
	}
	EXPECT_GT(kept, 0);
	EXPECT_GT(vanished, 0);
	EXPECT_GT(kept, vanished);
}

TEST(StickFigures, LightningWaitsThirtyStepsBetweenBolts)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = CarryingFigure(*sim, PT_LIGH);
	sim->player.lastCommand = 0x02;
	sim->player.command = 0x08;
	sim->player.framesSinceEmit = 29;  // 30 after this step's count
	rules::Update(*sim, i);
	int bolt = FirstOf(*sim, PT_LIGH);
	ASSERT_GE(bolt, 0);
	EXPECT_EQ(sim->player.framesSinceEmit, 0);
	// Under plain gravity the bolt points along it: angle 0.
	EXPECT_EQ(sim->parts[bolt].tmp, 0);
	EXPECT_EQ(sim->parts[bolt].tmp2, 1);
	EXPECT_GE(sim->parts[bolt].life, 14);
	EXPECT_LE(sim->parts[bolt].life, 21);
	// The bolt's heat follows its random life: a life of 14 gives 560 and 21 gives 840.
	EXPECT_FLOAT_EQ(sim->parts[bolt].temp, sim->parts[bolt].life * 40.0f);
	// Removes the first bolt so that any lightning counted below must be a new one. The use
	// command stays on, and 28 steps bring the timer from 0 to 28, short of 30.
	sim->kill_part(bolt);

	// Too soon for the next one.
	for (int n = 0; n < 28; n++)
	{
		rules::Update(*sim, i);
		ASSERT_EQ(CountOf(*sim, PT_LIGH), 0) << "step " << n;
	}
}

TEST(StickFigures, UseCommandSparksASolidInsteadOfEmitting)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = sim->create_part(-1, 100, 100, PT_STKM);
	sim->player.element = PT_WATR;
	sim->player.command = 0x08;
	sim->player.lastCommand = 0x02;
	// Metal fills both pixels the emission may choose, (103, 99) and (103, 97), so the random row
	// always meets a solid. Just the chosen one is sparked, and no water comes out.
	int near = Place(*sim, PT_METL, 103, 99);
	int far = Place(*sim, PT_METL, 103, 97);
	rules::Update(*sim, i);
	EXPECT_EQ(CountOf(*sim, PT_WATR), 0);
	EXPECT_EQ((sim->parts[near].type == PT_SPRK) + (sim->parts[far].type == PT_SPRK), 1);
	EXPECT_EQ(sim->player.framesSinceEmit, 0);
}

TEST(StickFigures, AirCarrierBlowsPressureAhead)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = sim->create_part(-1, 100, 100, PT_STKM);
	sim->player.element = Simulation::AirPuff;
	sim->player.command = 0x08;
	sim->player.lastCommand = 0x02;
	sim->player.framesSinceEmit = 3;
	rules::Update(*sim, i);
	// The puffs land in the cells around (106, 96..98) and do not reset the emit timer.
	EXPECT_GT(sim->pressure[96 / CellSize][106 / CellSize], 0.5f);
	// Twenty columns behind the figure the air must stay still.
	EXPECT_EQ(sim->pressure[100 / CellSize][80 / CellSize], 0.0f);
	EXPECT_EQ(sim->player.framesSinceEmit, 4);
	EXPECT_EQ(sim->parts[i].type, PT_STKM);
}

TEST(StickFigures, UseCommandNearTheTopEdgeReadsNothingOutsideTheField)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	// With no facing, emission goes 4 or 6 rows up. From row 4 that is row 0 or row -2, and the
	// second lies outside the field; repeated updates give the random choice several chances to
	// pick it.
	int i = sim->create_part(-1, 100, 4, PT_STKM);
	ASSERT_GE(i, 0);
	sim->player.element = PT_DUST;
	sim->player.command = 0x08;
	sim->player.lastCommand = 0;
	for (int n = 0; n < 10; n++)
		rules::Update(*sim, i);
	EXPECT_EQ(sim->parts[i].type, PT_STKM);
}

TEST(StickFigures, FigureEntersAPortalAndStaysSpawned)
{
	for (int t : {PT_STKM, PT_FIGH})
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int i = sim->create_part(-1, 100, 100, t);
		ASSERT_GE(i, 0);
		int fighters = sim->fighterCount;
		int portal = Place(*sim, PT_PRTI, 101, 101);
		sim->parts[portal].temp = 323.15f;  // channel 3
		rules::Update(*sim, i);
		// The particle leaves the world but its record stays claimed, because the figure still
		// exists inside the portal. Releasing it would let a second first figure be created
		// meanwhile.
		EXPECT_EQ(sim->parts[i].type, 0) << t;
		EXPECT_EQ(sim->parts[portal].tmp, 3) << t;
		EXPECT_EQ(sim->portalParticles[3][1][0].type, t) << t;
		EXPECT_EQ(sim->fighterCount, fighters) << t;
		// Slot i is empty by now, so the fighter's record index has to come from the copy stored
		// in the portal.
		playerst &record = t == PT_STKM ? sim->player : sim->fighters[sim->portalParticles[3][1][0].tmp];
		EXPECT_EQ(record.spawned, 1) << t;
		if (t == PT_STKM)
		{
			EXPECT_EQ(sim->create_part(-1, 200, 100, PT_STKM), -1);
		}
	}
}

// The figures stand 260 columns apart, so a change in one while the other is commanded points to
// mixed-up records and not to a collision.
TEST(StickFigures, SecondFigureFollowsItsOwnCommands)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Floor(*sim);
	int a = sim->create_part(-1, 60, FloorY - 20, PT_STKM);
	int b = sim->create_part(-1, 320, FloorY - 20, PT_STKM2);
	ASSERT_GE(a, 0);
	ASSERT_GE(b, 0);
	EXPECT_EQ(sim->parts[sim->player2.spawnPoint].type, PT_SPAWN2);
	EXPECT_NE(sim->player.spawnPoint, sim->player2.spawnPoint);
	Frames(*sim, 30);
	const float ax = sim->parts[a].x, bx = sim->parts[b].x;

	sim->player2.command = 0x01;
	Frames(*sim, 40);
	EXPECT_LT(sim->parts[b].x, bx - 20);
	EXPECT_NEAR(sim->parts[a].x, ax, 1.0f);

	// A running figure needs a while to come to rest.
	sim->player2.command = 0;
	Frames(*sim, 60);
	sim->player.command = 0x02;
	// Measured again after the rest; the wider tolerance of 3 allows for a little remaining slide.
	const float bx2 = sim->parts[b].x;
	Frames(*sim, 40);
	EXPECT_GT(sim->parts[a].x, ax + 20);
	EXPECT_NEAR(sim->parts[b].x, bx2, 3.0f);

	// Killing one leaves the other.
	sim->kill_part(a);
	// Removing the particle releases its record at once, with no update in between.
	EXPECT_EQ(sim->player.spawned, 0);
	EXPECT_EQ(sim->player2.spawned, 1);
	EXPECT_EQ(sim->parts[b].type, PT_STKM2);
}

namespace
{
// Adds nothing to its base, which supplies the sim member; it just gives the fighter tests a suite
// of their own.
class Fighter : public rules::ElementWorld
{
};
} // namespace

TEST_F(Fighter, WalksTowardsTheFigureAndAttacksWithAWeapon)
{
	const struct
	{
		const char *what;
		int weapon;
		bool attacks;
	} cases[] = {
		{"acid hurts", PT_ACID, true},
		{"dust does not", PT_DUST, false},
	};
	for (const auto &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		Floor(*sim, 40, 500);
		int stkm = sim->create_part(-1, 300, FloorY - 12, PT_STKM);
		sim->player.element = PT_DUST;
		int figh = sim->create_part(-1, 100, FloorY - 12, PT_FIGH);
		ASSERT_GE(figh, 0);
		// Taken after the new world is in place, since the reference points into that world.
		playerst &f = RecordOf(*sim, figh);
		f.element = c.weapon;
		sim->parts[figh].ctype = c.weapon;
		const float startX = sim->parts[figh].x;
		Frames(*sim, 1);
		// tmp2 is 1 while the fighter has a target. The target stands at column 300, to the right
		// of 100, hence the walk-right command.
		EXPECT_EQ(sim->parts[figh].tmp2, 1) << c.what;
		EXPECT_EQ(f.command, 0x02) << c.what;

		// Far from its target it walks right; close up, with a weapon, it uses it.
		bool used = false;
		// Stops early if the acid kills the target, because the fighter would then have nothing to
		// pursue.
		for (int n = 0; n < 300 && sim->parts[stkm].type == PT_STKM; n++)
		{
			Frames(*sim);
			// The fighter chooses its command anew as it goes, so the use bit is remembered from
			// any frame in which it appears.
			if (f.command & 0x08)
				used = true;
		}
		EXPECT_GT(sim->parts[figh].x, startX + 100) << c.what;
		EXPECT_EQ(used, c.attacks) << c.what;
	}
}

TEST_F(Fighter, StandsStillWithoutATargetAndDiesWithoutARecord)
{
	int figh = sim->create_part(-1, 100, 100, PT_FIGH);
	ASSERT_GE(figh, 0);
	EXPECT_EQ(sim->fighterCount, 1);
	playerst &f = RecordOf(*sim, figh);
	// A leftover command must be cleared when there is no figure to chase, or the fighter would
	// keep walking.
	f.command = 0x02;
	EXPECT_EQ(rules::Update(*sim, figh), 0);
	EXPECT_EQ(f.command, 0);
	EXPECT_EQ(sim->parts[figh].tmp2, 0);

	// None of these values names a record. The update must remove the particle without touching
	// the fighters array, and it answers 1 to report that the particle is gone.
	for (int tmp : {100, -1, 1000})
	{
		int other = sim->create_part(-1, 200, 100, PT_FIGH);
		ASSERT_GE(other, 0);
		// Read after creation, so it already includes the new fighter.
		uint8_t count = sim->fighterCount;
		sim->parts[other].tmp = tmp;
		EXPECT_EQ(rules::Update(*sim, other), 1) << tmp;
		EXPECT_EQ(sim->parts[other].type, 0) << tmp;
		// No record was named, so none is given up.
		EXPECT_EQ(sim->fighterCount, count) << tmp;
		// The record the particle first took is left claimed; release it by hand.
		sim->fighters[1].spawned = 0;
		// Flag and count go back together, so the next round claims record 1 again; record 0
		// belongs to the first fighter.
		sim->fighterCount--;
	}
}

// A target stands close by, so the lack of steering can only come from the unclaimed record, not
// from having nobody to chase.
TEST_F(Fighter, FighterWithoutAClaimedRecordIsNotSteered)
{
	int stkm = sim->create_part(-1, 150, 100, PT_STKM);
	ASSERT_GE(stkm, 0);
	int i = Place(*sim, PT_DMND, 100, 100);
	sim->parts[i].tmp = 7;
	// Changing the type of an existing particle skips the claim made on creation. That leaves a
	// fighter whose tmp names record 7, a usable index that no one has claimed.
	sim->part_change_type(i, 100, 100, PT_FIGH);
	ASSERT_EQ(sim->parts[i].type, PT_FIGH);
	ASSERT_EQ(sim->fighters[7].spawned, 0);
	EXPECT_EQ(rules::Update(*sim, i), 0);
	EXPECT_EQ(sim->parts[i].type, PT_FIGH);
	EXPECT_EQ(sim->fighters[7].command, 0);
	EXPECT_EQ(sim->fighters[7].spawned, 0);
	EXPECT_EQ(sim->parts[i].tmp2, 0);
}

// The fighter stands at column 110. With figures at 50 and 300 the distances are 60 and 190, so it
// goes left; with 160 and 40 they are 50 and 70, so it goes right. Swapping the two figures must
// not change the answer.
TEST_F(Fighter, ChoosesTheNearerFigure)
{
	const struct
	{
		int stkmX, stkm2X;
		int command;  // 0x01 walk left, 0x02 walk right
	} cases[] = {
		{50, 300, 0x01},
		{300, 50, 0x01},
		{160, 40, 0x02},
		{40, 160, 0x02},
		{61, 161, 0x01},  // a tie goes to the first figure
	};
	for (const auto &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		Floor(*sim, 20, 400);
		// All three with their feet on the floor.
		ASSERT_GE(sim->create_part(-1, c.stkmX, FloorY - 12, PT_STKM), 0);
		ASSERT_GE(sim->create_part(-1, c.stkm2X, FloorY - 12, PT_STKM2), 0);
		int figh = sim->create_part(-1, 110, FloorY - 12, PT_FIGH);
		rules::Update(*sim, figh);
		EXPECT_EQ(RecordOf(*sim, figh).command, c.command) << c.stkmX << " " << c.stkm2X;
		EXPECT_EQ(RecordOf(*sim, figh).lastCommand, c.command) << c.stkmX << " " << c.stkm2X;
		EXPECT_EQ(sim->parts[figh].tmp2, 1);
	}
}
