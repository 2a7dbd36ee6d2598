// Legacy-mode reactions: pressure thresholds of the fuels and steam, and the chance reactions of
// water, ice and snow with their neighbours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "simulation/Simulation.h"

namespace
{
std::unique_ptr<Simulation> NewWorld()
{
	auto sim = std::make_unique<Simulation>();
	sim->legacyEnable = 1;
	return sim;
}

// Calls the reaction directly, without the movement step. Adding 0.5 before the cast rounds a
// positive position to its nearest pixel.
void React(Simulation &sim, int i)
{
	int x = (int)(sim.parts[i].x + 0.5f), y = (int)(sim.parts[i].y + 0.5f);
	Element::legacyUpdate(&sim, i, x, y, 0, 0, sim.parts, sim.pmap);
}
}

TEST(LegacyTest, PressureChangesHappenOnlyPastTheirThresholds)
{
	struct Case
	{
		int type;
		float pressure;
		int becomes;
	};
	// Each threshold is tested on both sides: a pressure equal to it changes nothing, 0.01 beyond
	// it does. Sand has no such reaction even at 100.
	const Case cases[] = {
		{PT_OIL, -6.0f, PT_OIL},   {PT_OIL, -6.01f, PT_GAS}, {PT_GAS, 6.0f, PT_GAS},
		{PT_GAS, 6.01f, PT_OIL},   {PT_WTRV, 4.0f, PT_WTRV}, {PT_WTRV, 4.01f, PT_DSTW},
		{PT_DESL, 12.0f, PT_DESL}, {PT_DESL, 12.01f, PT_FIRE}, {PT_SAND, 100.0f, PT_SAND},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int i = sim->create_part(-3, 101, 101, c.type);
		// Pressure is held per cell of four pixels, so pixel 101 belongs to cell 101 / 4 = 25.
		sim->pressure[25][25] = c.pressure;
		React(*sim, i);
		EXPECT_EQ(sim->parts[i].type, c.becomes) << c.type << " at " << c.pressure;
		if (c.becomes == PT_FIRE)
		{
			EXPECT_GE(sim->parts[i].life, 120);
			EXPECT_LT(sim->parts[i].life, 170);
		}
	}
}

TEST(LegacyTest, WaterIsTestedAgainstEveryFlameAroundItEvenAfterBoiling)
{
	auto sim = NewWorld();
	for (int dx = -2; dx <= 2; dx++)
		for (int dy = -2; dy <= 2; dy++)
			if (dx || dy)
				sim->create_part(-3, 100 + dx, 100 + dy, PT_FIRE);
	int i = sim->create_part(-3, 100, 100, PT_WATR);
	// One draw per flame, 24 in all, whether or not the water has boiled already.
	sim->rng.Seed(7);
	for (int k = 0; k < 24; k++)
		sim->rng();
	// This is the 25th draw of the sequence. After reseeding, React must use up exactly 24 for the
	// next draw to match it.
	int next = sim->rng();
	sim->rng.Seed(7);
	React(*sim, i);
	EXPECT_EQ(sim->rng(), next);
	EXPECT_EQ(sim->parts[i].type, PT_WTRV);
}

TEST(LegacyTest, IceFreezesFreshAndDistilledWaterButNotSaltWater)
{
	struct Case
	{
		int water;
		bool freezes;
	};
	const Case cases[] = {{PT_DSTW, true}, {PT_WATR, true}, {PT_SLTW, false}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		// The fixed seed makes the run repeatable. With 20000 tries at one in a thousand, about 20
		// freezes would be due, so missing all of them is next to impossible.
		sim->rng.Seed(1);
		int ice = sim->create_part(-3, 100, 100, PT_ICEI);
		int water = sim->create_part(-3, 101, 100, c.water);
		// One chance in a thousand per touching water pixel and call.
		for (int k = 0; k < 20000 && sim->parts[water].type == c.water; k++)
			React(*sim, ice);
		EXPECT_EQ(sim->parts[water].type, c.freezes ? PT_ICEI : c.water) << c.water;
		EXPECT_EQ(sim->parts[ice].type, PT_ICEI);
	}
}

TEST(LegacyTest, SnowTouchingWaterMeltsMoreOftenThanItFreezesIt)
{
	int melted = 0, froze = 0;
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int snow = sim->create_part(-3, 100, 100, PT_SNOW);
	int water = sim->create_part(-3, 101, 100, PT_WATR);
	for (int trial = 0; trial < 2000; trial++)
	{
		React(*sim, snow);
		if (sim->parts[water].type == PT_ICEI)
			froze++;
		if (sim->parts[snow].type == PT_WATR)
			melted++;
		// Both particles are put back after each trial, so every call starts from snow beside
		// water.
		sim->part_change_type(snow, 100, 100, PT_SNOW);
		sim->part_change_type(water, 101, 100, PT_WATR);
	}
	// 15 in 1000 and 1 in 1000 per call.
	EXPECT_GT(melted, 10);
	// 2000 trials give about 30 melts and 2 freezes on average; the limits leave room for chance.
	EXPECT_LT(melted, 60);
	EXPECT_LT(froze, 10);
}

TEST(LegacyTest, TheParticlePassRunsTheReactionsOnlyInLegacyMode)
{
	for (int legacy = 0; legacy <= 1; legacy++)
	{
		auto sim = NewWorld();
		sim->legacyEnable = legacy;
		sim->rng.Seed(1);
		int i = sim->create_part(-3, 101, 101, PT_OIL);
		sim->pressure[25][25] = -7.0f;
		// The range is inclusive, so only slot i is updated. Its pressure of -7 is past the oil
		// threshold of -6, which leaves the mode as the only difference between the two rounds.
		sim->UpdateParticles(i, i);
		EXPECT_EQ(sim->parts[i].type, legacy ? PT_GAS : PT_OIL) << legacy;
	}
}
