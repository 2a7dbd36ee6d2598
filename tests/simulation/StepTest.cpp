// The frame step around the particle pass: pause and single stepping, the map and free-list
// rebuild with the life rules, stacking collapse, the EMP flash, LOVE stamping, WIRE, PPIP and
// WIFI frame-start work, figure respawn, and determinism of whole frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "simulation/Air.h"
#include "simulation/Scenes.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"
#include "simulation/elements/LOLZ.h"
#include "simulation/elements/LOVE.h"

namespace
{
// FNV-1a over the particle array and the air and heat grids.
uint64_t Hash(const Simulation &sim)
{
	uint64_t h = 1469598103934665603ull;
	auto add = [&h](const void *data, size_t size) {
		const unsigned char *p = static_cast<const unsigned char *>(data);
		for (size_t k = 0; k < size; k++)
			h = (h ^ p[k]) * 1099511628211ull;
	};
	// Slots up to lastActiveIndex are hashed whole, dead ones included. A dead slot keeps its
	// free-list link in life, so two worlds with the same live particles but differently linked
	// free slots hash differently.
	add(sim.parts, sizeof(Particle) * (sim.lastActiveIndex + 1));
	add(sim.pressure, sizeof(float) * CellRows * CellColumns);
	add(sim.ambientHeat, sizeof(float) * CellRows * CellColumns);
	add(&sim.lastActiveIndex, sizeof(sim.lastActiveIndex));
	return h;
}
}

TEST(StepTest, PausedWorldRebuildsMapsAndCyclesSandColourButCountsNothing)
{
	auto sim = NewWorld();
	sim->paused = 1;
	int i = sim->create_part(-3, 100, 100, PT_DUST);
	int fire = sim->create_part(-3, 200, 200, PT_FIRE);
	ASSERT_GE(i, 0);
	ASSERT_GE(fire, 0);
	// A running rebuild would take this to 4, so the 5 expected below proves that the countdown
	// was skipped.
	sim->parts[fire].life = 5;
	// A particle placed behind the maps' back is found by the rebuild.
	sim->pmap[100][100] = 0;
	int tick = sim->currentTick;
	int frame = sim->sandColourFrame;

	sim->Frame();

	EXPECT_EQ(sim->pmap[100][100], PMAP(i, PT_DUST));
	EXPECT_EQ(sim->pmapCount[100][100], 1);
	EXPECT_EQ(sim->particleCount, 2);
	EXPECT_EQ(sim->parts[fire].life, 5);  // no life countdown
	EXPECT_EQ(sim->sandColourFrame, frame + 1);
	EXPECT_EQ(sim->currentTick, tick);
	EXPECT_TRUE(sim->elementRecount);
	EXPECT_EQ(sim->parts[i].type, PT_DUST);
	EXPECT_EQ(sim->parts[i].x, 100.0f);  // the pass did not run
}

TEST(StepTest, SandColourFollowsASineOverThreeHundredSixtyFrames)
{
	auto sim = NewWorld();
	sim->paused = 1;
	// The colour is computed before the frame number advances: sin(90 degrees) * 20 gives exactly
	// 20, while frame 91 would give 19.997, truncated to 19.
	sim->sandColourFrame = 90;
	sim->Frame();
	EXPECT_EQ(sim->sandColour, 20);
	EXPECT_EQ(sim->sandColourFrame, 91);
	sim->sandColourFrame = 359;
	sim->Frame();
	EXPECT_EQ(sim->sandColourFrame, 0);
	EXPECT_EQ(sim->sandColour, 0);  // sin(359 degrees) * 20 = -0.35, truncated
}

TEST(StepTest, SingleFrameStepRunsExactlyOneFrameWhilePaused)
{
	auto sim = NewWorld();
	sim->paused = 1;
	sim->frameStep = 1;
	int tick = sim->currentTick;
	sim->Frame();
	EXPECT_EQ(sim->currentTick, tick + 1);
	EXPECT_EQ(sim->frameStep, 0);
	// The second call finds frameStep back at 0 and the world still paused, so the tick stays
	// where the single step left it.
	sim->Frame();
	EXPECT_EQ(sim->currentTick, tick + 1);
}

TEST(StepTest, RebuildRelinksFreeSlotsInOrderAndLowersLastActiveIndex)
{
	auto sim = NewWorld();
	int a = sim->create_part(-3, 50, 50, PT_DMND);
	int b = sim->create_part(-3, 51, 50, PT_DMND);
	int c = sim->create_part(-3, 52, 50, PT_DMND);
	// A fresh world hands out slots in ascending order. The literal slot numbers below depend on
	// that, so it is asserted first.
	ASSERT_EQ(a, 0);
	ASSERT_EQ(b, 1);
	ASSERT_EQ(c, 2);
	sim->kill_part(c);
	sim->kill_part(a);

	sim->RecalcFreeParticles(false);

	EXPECT_EQ(sim->lastActiveIndex, 1);
	// The free chain reads 0, 2, 3: the head names slot 0, whose life names slot 2, whose life
	// names slot 3. Slot 1 still holds b and is not in the chain, and it is now the highest live
	// slot.
	EXPECT_EQ(sim->freeListHead, 0);
	EXPECT_EQ(sim->parts[0].life, 2);
	EXPECT_EQ(sim->parts[2].life, 3);  // the old last active index + 1
	EXPECT_EQ(sim->particleCount, 1);
	EXPECT_EQ(sim->pmap[50][51], PMAP(1, PT_DMND));
	EXPECT_EQ(sim->pmap[50][50], 0);
}

TEST(StepTest, InvisibleAndFilterDoNotHideAParticleSharingTheirPixel)
{
	auto sim = NewWorld();
	int dmnd = sim->create_part(-3, 60, 60, PT_DMND);
	sim->create_part(-3, 60, 60, PT_FILT);
	sim->RecalcFreeParticles(false);
	// FILT was created second and sits in the later slot, so a rebuild that simply wrote each
	// particle over the last would leave FILT here. It still adds to the pixel's count.
	EXPECT_EQ(sim->pmap[60][60], PMAP(dmnd, PT_DMND));
	EXPECT_EQ(sim->pmapCount[60][60], 2);
}

TEST(StepTest, LifeCountdownRemovesParticlesWhenTheirLifeRunsOut)
{
	auto sim = NewWorld();
	// FIRE counts down and dies at zero life.
	int fire = sim->create_part(-3, 100, 100, PT_FIRE);
	ASSERT_GE(fire, 0);
	// Two steps from death: the first rebuild takes life to 1 and keeps the particle, the second
	// takes it to 0 and removes it in the same call.
	sim->parts[fire].life = 2;
	sim->RecalcFreeParticles(true);
	EXPECT_EQ(sim->parts[fire].life, 1);
	EXPECT_EQ(sim->parts[fire].type, PT_FIRE);
	sim->RecalcFreeParticles(true);
	EXPECT_EQ(sim->parts[fire].type, 0);
}

TEST(StepTest, ParticlesOfDisabledOrUnknownElementsAreRemovedInARunningFrame)
{
	auto sim = NewWorld();
	int a = sim->create_part(-3, 100, 100, PT_DMND);
	int b = sim->create_part(-3, 101, 100, PT_DMND);
	int c = sim->create_part(-3, 102, 100, PT_DMND);
	// The types are written straight into the slots, so the maps know nothing of them until the
	// rebuild below.
	sim->parts[a].type = 146;  // the disabled placeholder element
	sim->parts[b].type = 300;  // an id without an element
	sim->parts[c].type = 600;  // beyond the element table
	sim->paused = 1;
	sim->RecalcFreeParticles(true);
	// Kept while paused; an id beyond the table cannot be written into a map entry.
	EXPECT_EQ(sim->parts[c].type, 600);
	EXPECT_EQ(sim->pmap[100][101], PMAP(b, 300));
	EXPECT_EQ(sim->pmap[100][102], 0);
	// The call is the same as before; clearing the pause is what lets it remove all three.
	sim->paused = 0;
	sim->RecalcFreeParticles(true);
	EXPECT_EQ(sim->parts[a].type, 0);
	EXPECT_EQ(sim->parts[b].type, 0);
	EXPECT_EQ(sim->parts[c].type, 0);
}

TEST(StepTest, ElementCountsAreRecountedEveryHundredAndEightiethFrame)
{
	auto sim = NewWorld();
	sim->create_part(-3, 100, 100, PT_DMND);
	sim->create_part(-3, 101, 100, PT_DMND);
	sim->Frame();
	EXPECT_EQ(sim->elementCount[PT_DMND], 2);
	// A running frame that has recounted clears the request. The paused frame in the first test
	// leaves it raised.
	EXPECT_FALSE(sim->elementRecount);
	sim->elementCount[PT_DMND] = 7;  // bookkeeping gone wrong
	// The first frame moves the tick to 179 and leaves the planted 7 alone; the second reaches 180
	// and counts the two particles again.
	sim->currentTick = 178;
	sim->Frame();
	EXPECT_EQ(sim->elementCount[PT_DMND], 7);
	sim->Frame();  // tick 180
	EXPECT_EQ(sim->elementCount[PT_DMND], 2);
}

TEST(StepTest, EmpFlashFadesByAFractionPlusTwo)
{
	auto sim = NewWorld();
	// Each step here takes off 3, one for the integer fraction and the fixed two: 40, 37, 34, 31.
	const int expected[] = {37, 34, 31};
	sim->empFlash = 40;
	for (int value : expected)
	{
		sim->Frame();
		EXPECT_EQ(sim->empFlash, value);
	}
	// Taking two from 1 would go below zero; the flash stops at 0 instead.
	sim->empFlash = 1;
	sim->Frame();
	EXPECT_EQ(sim->empFlash, 0);
}

TEST(StepTest, StackedParticlesCollapseIntoNBHL)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	for (int k = 0; k < 7; k++)
		ASSERT_GE(sim->create_part(-3, 200, 200, PT_DMND), 0);
	sim->RecalcFreeParticles(false);
	ASSERT_EQ(sim->pmapCount[200][200], 7);
	// Seven particles collapse only on the frames whose draw allows it.
	int tries = 0;
	// The limit of 1000 tries turns a collapse that never comes into a failed assertion rather
	// than an endless loop.
	while (CountOf(*sim, PT_NBHL) == 0 && tries++ < 1000)
		sim->CheckStacking();
	ASSERT_EQ(CountOf(*sim, PT_NBHL), 1);
	EXPECT_EQ(CountOf(*sim, PT_DMND), 0);
	// The map entry already names the hole, with no rebuild after the collapse. Its tmp holds the
	// number of particles it swallowed.
	int hole = ID(sim->pmap[200][200]);
	EXPECT_EQ(sim->parts[hole].type, PT_NBHL);
	EXPECT_EQ(sim->parts[hole].temp, 9999.0f);
	EXPECT_EQ(sim->parts[hole].tmp, 7);
}

TEST(StepTest, MoreThanFifteenHundredStackedParticlesAlwaysCollapseEvenInAnEHole)
{
	struct Case
	{
		int count;
		bool collapses;
	};
	// The limit is exclusive: 1501 particles collapse on a single check, 1500 in the same wall
	// cell do not.
	const Case cases[] = {{1501, true}, {1500, false}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->wallMap[300 / CellSize][300 / CellSize] = WL_EHOLE;
		for (int k = 0; k < c.count; k++)
			ASSERT_GE(sim->create_part(-3, 300, 300, PT_DMND), 0);
		sim->RecalcFreeParticles(false);
		sim->CheckStacking();
		EXPECT_EQ(CountOf(*sim, PT_NBHL), c.collapses ? 1 : 0) << c.count;
		EXPECT_EQ(CountOf(*sim, PT_DMND), c.collapses ? 0 : c.count) << c.count;
		if (c.collapses)
		{
			EXPECT_EQ(sim->parts[ID(sim->pmap[300][300])].tmp, 1501);
		}
	}
}

TEST(StepTest, ForcedStackingCheckRunsInTheNextFrameAndIsCleared)
{
	auto sim = NewWorld();
	// 1600 is above the 1500 limit, so the outcome does not hang on a random draw as it does for a
	// small stack.
	for (int k = 0; k < 1600; k++)
		sim->create_part(-3, 300, 300, PT_DMND);
	sim->forceStackingCheck = true;
	sim->Frame();
	EXPECT_FALSE(sim->forceStackingCheck);
	EXPECT_EQ(CountOf(*sim, PT_NBHL), 1);
}

TEST(StepTest, WallPowerRunsDownAndAirBlockingFollowsTheWalls)
{
	auto sim = NewWorld();
	sim->wallMap[10][10] = WL_EWALL;
	sim->wallPowerMap[10][10] = 2;
	sim->wallMap[10][11] = WL_GRAV;
	sim->wallMap[10][12] = WL_WALL;
	sim->Frame();
	EXPECT_EQ(sim->wallPowerMap[10][10], 1);
	EXPECT_EQ(sim->air->blockAir[10][10], 0);  // a powered e-wall lets air through
	EXPECT_EQ(sim->air->blockAir[10][11], 0);
	EXPECT_EQ(sim->air->blockAirH[10][11], 8);
	EXPECT_EQ(sim->air->blockAir[10][12], 1);
	// Air blocking is worked out after the power has run down: this frame takes the power from 1
	// to 0, and the wall blocks air at once rather than a frame later.
	sim->Frame();
	EXPECT_EQ(sim->wallPowerMap[10][10], 0);
	EXPECT_EQ(sim->air->blockAir[10][10], 1);
	EXPECT_EQ(sim->air->blockAirH[10][10], 8);
}

TEST(StepTest, LoveParticleBecomesAHeartInItsBlock)
{
	auto sim = NewWorld();
	ASSERT_GE(sim->create_part(-3, 50, 50, PT_LOVE), 0);
	// This one sits in the block at the world's corner (5 / 9 = 0), where no heart is stamped and
	// the pixel ends up empty.
	int outside = sim->create_part(-3, 5, 5, PT_LOVE);
	ASSERT_GE(outside, 0);
	sim->BeforeSim();
	EXPECT_EQ(sim->pmap[5][5], 0);
	// Pixel 50 lies in block 5 (50 / 9), which starts at pixel 45. The heart table is indexed
	// column first, unlike the LOLZ table in the next test.
	for (int dx = 0; dx < 9; dx++)
	{
		for (int dy = 0; dy < 9; dy++)
		{
			bool heart = Element_LOVE::RuleTable[dx][dy] == 1;
			EXPECT_EQ(TYP(sim->pmap[45 + dy][45 + dx]) == PT_LOVE, heart) << dx << "," << dy;
		}
	}
	EXPECT_EQ(sim->love[5][5], 0);
}

TEST(StepTest, LolzPictureIsReadRowByRow)
{
	auto sim = NewWorld();
	ASSERT_GE(sim->create_part(-3, 95, 95, PT_LOLZ), 0);
	sim->BeforeSim();
	// Pixel 95 lies in block 10, which starts at pixel 90.
	for (int dx = 0; dx < 9; dx++)
		for (int dy = 0; dy < 9; dy++)
		{
			EXPECT_EQ(TYP(sim->pmap[90 + dy][90 + dx]) == PT_LOLZ, Element_LOLZ::RuleTable[dy][dx] == 1)
			    << dx << "," << dy;
		}
}

TEST(StepTest, WireRemembersItsStateAndPipesCommitPendingBits)
{
	auto sim = NewWorld();
	int wire = sim->create_part(-3, 100, 100, PT_WIRE);
	int pipe = sim->create_part(-3, 110, 100, PT_PPIP);
	ASSERT_GE(wire, 0);
	ASSERT_GE(pipe, 0);
	sim->parts[wire].ctype = 2;
	sim->parts[wire].tmp = 0;
	sim->parts[pipe].tmp = (int)0xA0000005u;  // pending bits 29 and 31
	sim->ppip_changed = 1;
	sim->BeforeSim();
	EXPECT_EQ(sim->parts[wire].tmp, 2);
	// Each pending bit moves down three places, 29 to 26 and 31 to 28, and its old position is
	// cleared. The low bits, 5, are left as they were.
	EXPECT_EQ((unsigned)sim->parts[pipe].tmp, 0x14000005u);
	EXPECT_EQ(sim->ppip_changed, 0);
}

TEST(StepTest, WirelessChannelsTakeTheirNextStateWhileTheCountdownLasts)
{
	auto sim = NewWorld();
	// Index 1 holds a channel's next state and index 0 its current one. The first frame moves the
	// 1 across and clears the next state, so with no new sender the second frame brings the
	// channel back to 0.
	sim->wireless[7][1] = 1;
	sim->wirelessCountdown = 2;
	sim->Frame();
	EXPECT_EQ(sim->wireless[7][0], 1);
	EXPECT_EQ(sim->wireless[7][1], 0);
	EXPECT_EQ(sim->wirelessCountdown, 1);
	sim->Frame();
	EXPECT_EQ(sim->wireless[7][0], 0);
	EXPECT_EQ(sim->wirelessCountdown, 0);
}

TEST(StepTest, DeadStickFiguresRespawnAtTheirSpawnPointOnePerFrame)
{
	auto sim = NewWorld();
	int one = sim->create_part(-1, 100, 100, PT_STKM);
	int two = sim->create_part(-1, 200, 100, PT_STKM2);
	ASSERT_GE(one, 0);
	ASSERT_GE(two, 0);
	ASSERT_GE(sim->player.spawnPoint, 0);
	ASSERT_GE(sim->player2.spawnPoint, 0);
	// Only the figures are killed; their spawn points stay behind and give the respawn its
	// position.
	sim->kill_part(one);
	sim->kill_part(two);
	ASSERT_EQ(sim->player.spawned, 0);

	sim->paused = 1;
	sim->BeforeSim();
	EXPECT_EQ(CountOf(*sim, PT_STKM), 0);  // nothing respawns while paused

	sim->paused = 0;
	sim->BeforeSim();
	EXPECT_EQ(CountOf(*sim, PT_STKM), 1);
	EXPECT_EQ(CountOf(*sim, PT_STKM2), 0);
	// The first running call brought back STKM alone, so STKM2 has to wait for this one.
	sim->BeforeSim();
	EXPECT_EQ(CountOf(*sim, PT_STKM2), 1);
	// The respawned figure need not get its old slot back, so it is looked up by type.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		if (sim->parts[i].type == PT_STKM2)
		{
			EXPECT_EQ(PixelOf(sim->parts[i].x), 200);
			EXPECT_EQ(PixelOf(sim->parts[i].y), 100);
		}
	}
}

TEST(StepTest, EmpTriggersAreConsumedAfterThePass)
{
	auto sim = NewWorld();
	// No EMP particle exists here; the count is set by hand to stand for triggers gathered during
	// a pass.
	sim->empTriggerCount = 3;
	sim->Frame();
	EXPECT_EQ(sim->empTriggerCount, 0);
}

TEST(StepTest, SameSeedGivesTheSameWorldAfterManyFrames)
{
	auto run = []() {
		auto sim = NewWorld();
		sim->rng.Seed(1);
		const int mix[] = {PT_SAND, PT_WATR, PT_OIL, PT_STNE, PT_METL, PT_WOOD, PT_GAS, PT_SALT, PT_FIRE, PT_PHOT};
		// The material of each pixel is drawn from the world's own generator, so the starting
		// layout depends on the seed as much as the frames do.
		for (int y = 150; y < 250; y++)
			for (int x = 200; x < 400; x++)
				sim->create_part(-1, x, y, mix[sim->rng() % 10]);
		// With ambient heat on, the heat grid takes part in the simulation and its share of the
		// hash means something.
		sim->aheatEnable = 1;
		for (int f = 0; f < 40; f++)
			sim->Frame();
		return Hash(*sim);
	};
	// Two runs are compared with each other instead of with a stored value, so a deliberate rule
	// change does not break the test. State kept outside the world and carried from the first run
	// into the second would show as a difference.
	uint64_t first = run();
	EXPECT_EQ(run(), first);
}
