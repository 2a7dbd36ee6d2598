// The per-particle update before movement: walls, gravity, heat exchange and the state changes
// by temperature, pressure and gravity, the element hook contract, legacy mode.
//
// Most tests call UpdateParticles alone, without the frame start, so the air and the maps stay
// exactly as the test left them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
void Update(Simulation &sim, int times = 1)
{
	// Frame() is never called between passes, so wall power set by a test does not run down
	// however many passes it asks for.
	for (int k = 0; k < times; k++)
		sim.UpdateParticles(0, ParticleCapacity);
}

// An insulator box whose inside is x0..x1 by y0..y1: keeps a moving particle in one place
// without exchanging heat with it. INSL is made non-flammable so hot contents cannot set it alight.
void Box(Simulation &sim, int x0, int y0, int x1, int y1)
{
	sim.elements[PT_INSL].Flammable = 0;
	// The top and bottom rows reach one pixel past the inside at both ends and close the corners.
	// For an inside of 100..104 they cover 99..105, while the sides cover y 100..104, so no pixel
	// gets two insulators.
	for (int x = x0 - 1; x <= x1 + 1; x++)
	{
		sim.create_part(-3, x, y0 - 1, PT_INSL);
		sim.create_part(-3, x, y1 + 1, PT_INSL);
	}
	for (int y = y0; y <= y1; y++)
	{
		sim.create_part(-3, x0 - 1, y, PT_INSL);
		sim.create_part(-3, x1 + 1, y, PT_INSL);
	}
}

// The whole grid gets the same pressure because a particle loose in a box can change cells:
// 100..104 spans cells 25 and 26.
void SetPressure(Simulation &sim, float p)
{
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
			sim.pressure[cy][cx] = p;
}

}

TEST(UpdateTest, WallsKeepOnlyTheKindTheyAdmit)
{
	struct Case
	{
		int wall;
		int power;
		int type;
		bool survives;
	};
	// Several rows come in pairs that differ in one thing: the detector removes the conductor METL
	// but keeps DMND, and the e-wall removes SAND unless it has power.
	const Case cases[] = {
		{WL_ALLOWZOVUZI, 0, PT_SAND, true},
		{WL_ALLOWZOVUZI, 0, PT_WATR, false},
		{WL_ALLOWZOVUZI, 0, PT_STKM, true},
		{WL_ALLOWLIQUID, 0, PT_WATR, true},
		{WL_ALLOWLIQUID, 0, PT_SAND, false},
		{WL_ALLOWGAS, 0, PT_WTRV, true},
		{WL_ALLOWENERGY, 0, PT_DMND, false},
		{WL_WALL, 0, PT_DMND, false},
		{WL_DESTROYALL, 0, PT_DMND, false},
		{WL_DETECT, 0, PT_METL, false},
		{WL_DETECT, 0, PT_DMND, true},
		{WL_EWALL, 0, PT_SAND, false},
		{WL_EWALL, 10, PT_SAND, true},
		{WL_STREAM, 0, PT_SAND, true},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->wallMap[25][25] = (uint8_t)c.wall;
		sim->wallPowerMap[25][25] = (uint8_t)c.power;
		int i = sim->create_part(-3, 101, 101, c.type);
		// Placement must succeed even on a wall that will remove the particle; otherwise an empty
		// slot after the update would prove nothing.
		ASSERT_GE(i, 0);
		Update(*sim);
		EXPECT_EQ(sim->parts[i].type != 0, c.survives) << "wall " << c.wall << " type " << c.type;
	}
}

TEST(UpdateTest, SomethingInsideADetectorPowersIt)
{
	auto sim = NewWorld();
	sim->wallMap[25][25] = WL_DETECT;
	// DMND is used because it survives in a detector; the table above shows METL being removed
	// there.
	sim->create_part(-3, 101, 101, PT_DMND);
	Update(*sim);
	EXPECT_EQ(sim->wallPowerMap[25][25], 16);
}

TEST(UpdateTest, RadialGravityPullsTowardsTheCentre)
{
	auto sim = NewWorld();
	sim->gravityMode = 2;
	// The centre is at (306, 192), so the particle is 100 pixels to its right on the same row. The
	// horizontal pull is g * 100 / -99.99, slightly more than g towards the left, and the vertical
	// pull is zero.
	int i = sim->create_part(-3, 406, 192, PT_SAND);
	Update(*sim);
	const float g = sim->elements[PT_SAND].Gravity;
	EXPECT_EQ(sim->parts[i].vx, g * 100.0f / (0.01f - 100.0f));
	EXPECT_EQ(sim->parts[i].vy, 0.0f);
	EXPECT_LT(sim->parts[i].x, 406.0f);
}

TEST(UpdateTest, AnInsulatorRaisesTheHeatBlockingOfItsCellUpToEight)
{
	auto sim = NewWorld();
	sim->create_part(-3, 101, 101, PT_INSL);
	sim->air->blockAirH[25][25] = 0;
	Update(*sim, 3);
	EXPECT_EQ(sim->air->blockAirH[25][25], 3);
	// Three passes and seven more would make ten; the value stops at 8.
	Update(*sim, 7);
	EXPECT_EQ(sim->air->blockAirH[25][25], 8);
}

TEST(UpdateTest, NeighboursShareTheirMeanTemperature)
{
	auto sim = NewWorld();
	// METL conducts on every update and does not move.
	int a = sim->create_part(-3, 100, 100, PT_METL);
	int b = sim->create_part(-3, 101, 100, PT_METL);
	sim->parts[a].temp = 300.0f;
	sim->parts[b].temp = 400.0f;
	// Only slot a is updated, yet b changes too: the exchange writes the mean, (300 + 400) / 2,
	// into both particles.
	sim->UpdateParticles(a, a);
	EXPECT_EQ(sim->parts[a].temp, 350.0f);
	EXPECT_EQ(sim->parts[b].temp, 350.0f);
}

TEST(UpdateTest, AmbientHeatExchangesFourPercentOfTheDifference)
{
	auto sim = NewWorld();
	sim->aheatEnable = 1;
	int i = sim->create_part(-3, 101, 101, PT_METL);
	sim->parts[i].temp = 300.0f;
	sim->ambientHeat[25][25] = 400.0f;
	Update(*sim);
	// The difference is 100 K, so 4 K pass from the air to the particle, and the air cell loses
	// what the particle gains.
	EXPECT_EQ(sim->parts[i].temp, 304.0f);
	EXPECT_EQ(sim->ambientHeat[25][25], 396.0f);
}

TEST(UpdateTest, PressureShiftsBoilingAndCondensationPoints)
{
	struct Case
	{
		int type;
		float temp;
		float pressure;
		int becomes;  // the same type: it never changes
	};
	// Rows at the same temperature show the effect of pressure: WATR at 374 K boils at pressure 0
	// but not at 1, and WTRV at 372 K condenses at pressure 1 but not at 0.
	const Case cases[] = {
		{PT_WATR, 374.0f, 1.0f, PT_WATR},  // boiling point 373 + 2 under pressure 1
		{PT_WATR, 374.0f, 0.0f, PT_WTRV},
		{PT_WATR, 373.0f, 0.0f, PT_WTRV},  // at the point itself
		{PT_WTRV, 372.0f, 1.0f, PT_DSTW},  // condensation point 371 - 2 under pressure 1
		{PT_WTRV, 372.0f, 0.0f, PT_WTRV},
		{PT_WTRV, 272.0f, 0.0f, PT_RIME},
		{PT_LAVA, 982.9f, 0.0f, PT_STNE},  // LAVA of STNE freezes below STNE's melting point
		{PT_LAVA, 983.0f, 0.0f, PT_LAVA},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		Box(*sim, 100, 100, 104, 104);
		SetPressure(*sim, c.pressure);
		int i = sim->create_part(-3, 102, 102, c.type);
		sim->parts[i].temp = c.temp;
		if (c.type == PT_LAVA)
			sim->parts[i].ctype = PT_STNE;
		// Conduction happens on a random share of updates; a hundred are plenty.
		for (int k = 0; k < 100 && sim->parts[i].type == c.type; k++)
			Update(*sim);
		EXPECT_EQ(sim->parts[i].type, c.becomes) << c.type << " at " << c.temp << " K, pressure " << c.pressure;
		// Once the lava has turned into the element its ctype named, the ctype is cleared, so the
		// solid does not carry it along.
		if (c.type == PT_LAVA && c.becomes == PT_STNE)
		{
			EXPECT_EQ(sim->parts[i].ctype, 0);
		}
	}
}

TEST(UpdateTest, LavaWithoutAValidCtypeFreezesIntoStoneBelow973K)
{
	// The limit itself still counts as molten. LAVA with ctype STNE would freeze at both
	// temperatures, since its limit is 983 K, so the ctype of 0 is what makes the second case stay
	// liquid.
	const float temps[] = {972.9f, 973.0f};
	for (float temp : temps)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		Box(*sim, 100, 100, 104, 104);
		int i = sim->create_part(-3, 102, 102, PT_LAVA);
		sim->parts[i].temp = temp;
		sim->parts[i].ctype = 0;
		for (int k = 0; k < 100 && sim->parts[i].type == PT_LAVA; k++)
			Update(*sim);
		EXPECT_EQ(sim->parts[i].type, temp < 973.0f ? PT_STNE : PT_LAVA) << temp;
	}
}

TEST(UpdateTest, BoilingAddsPressureAndTheNewGasStaysPutThatFrame)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Box(*sim, 100, 100, 110, 110);
	int i = sim->create_part(-3, 105, 105, PT_WATR);
	sim->parts[i].temp = 400.0f;
	for (int k = 0; k < 100 && sim->parts[i].type == PT_WATR; k++)
	{
		// The push is renewed before each pass. Without a velocity, a particle that stayed in
		// place would not show that boiling had ended its step.
		sim->parts[i].vx = 0.5f;
		// Position and pressure are read again each round, because the water may move to another
		// cell in a pass where it does not boil.
		float x = sim->parts[i].x, y = sim->parts[i].y;
		int cx = PixelOf(x) / CellSize, cy = PixelOf(y) / CellSize;
		float before = sim->pressure[cy][cx];
		Update(*sim);
		if (sim->parts[i].type == PT_WTRV)
		{
			EXPECT_EQ(sim->parts[i].x, x);
			EXPECT_EQ(sim->parts[i].y, y);
			EXPECT_EQ(sim->pressure[cy][cx], before + 0.5f);
		}
	}
	// The checks inside the loop run only if the water boils, so this one catches water that never
	// does.
	EXPECT_EQ(sim->parts[i].type, PT_WTRV);
}

TEST(UpdateTest, LowPressureTransitionNeedsWeakGravity)
{
	struct Case
	{
		float gravity;  // per component
		int becomes;
	};
	// The pressure is the same 0.4 in both cases; the stronger gravity alone keeps PSTS from
	// changing.
	const Case cases[] = {{0.1f, PT_PSTS}, {0.05f, PT_PSTE}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int i = sim->create_part(-3, 101, 101, PT_PSTS);
		sim->pressure[25][25] = 0.4f;
		sim->gravX[25][25] = c.gravity;
		sim->gravY[25][25] = c.gravity;
		Update(*sim);
		EXPECT_EQ(sim->parts[i].type, c.becomes) << c.gravity;
	}
}

TEST(UpdateTest, ExplosiveUnderPressureBurstsIntoFlame)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = sim->create_part(-3, 101, 101, PT_NITR);
	sim->pressure[25][25] = 3.0f;
	Update(*sim);
	EXPECT_EQ(sim->parts[i].type, PT_FIRE);
	EXPECT_GE(sim->parts[i].life, 180);
	EXPECT_LT(sim->parts[i].life, 260);
	// The flame starts hotter than ordinary FIRE by half of NITR's flammability, halved as an
	// integer before the conversion to float.
	EXPECT_EQ(sim->parts[i].temp, sim->elements[PT_FIRE].Temperature + (float)(sim->elements[PT_NITR].Flammable / 2));
	EXPECT_EQ(sim->pressure[25][25], 3.25f);
}

TEST(UpdateTest, ConductorsNextToAFreshlyPoweredWallSpark)
{
	auto sim = NewWorld();
	// x 44 is the first pixel column of cell 11, so the metal touches cell 10 as well.
	sim->wallMap[25][10] = WL_ALLOWALLELEC;
	sim->wallPowerMap[25][10] = 12;
	// The metal stands outside the walled cell; being at the edge of its own cell is enough for
	// the power next door to reach it.
	int i = sim->create_part(-3, 44, 101, PT_METL);
	Update(*sim);
	EXPECT_EQ(sim->parts[i].type, PT_SPRK);
	EXPECT_EQ(sim->parts[i].life, 4);
	EXPECT_EQ(sim->parts[i].ctype, PT_METL);
}

TEST(UpdateTest, PowerLeftInACellWhoseWallIsGoneStillSparksConductors)
{
	// Placing a save over a powered wall can clear the wall and leave its power to run down.
	auto sim = NewWorld();
	// Only the power is set, with no wall in the cell. The position is the same as in the test
	// above, so the spark must come from the power map alone.
	sim->wallPowerMap[25][10] = 12;
	int i = sim->create_part(-3, 44, 101, PT_METL);
	Update(*sim);
	EXPECT_EQ(sim->parts[i].type, PT_SPRK);
	EXPECT_EQ(sim->parts[i].ctype, PT_METL);
}

TEST(UpdateTest, SparksPowerTheConductiveWallTheyTouch)
{
	auto sim = NewWorld();
	sim->wallMap[25][25] = WL_ALLOWALLELEC;
	int i = sim->create_part(-3, 101, 101, PT_METL);
	// Creating SPRK on a conductor returns the conductor's own slot, so i now names the spark.
	ASSERT_EQ(sim->create_part(-1, 101, 101, PT_SPRK), i);  // sparks the metal in place
	Update(*sim);
	EXPECT_EQ(sim->wallPowerMap[25][25], 16);
}

namespace
{
// The hooks are plain functions with a fixed signature, so they report through this counter. It is
// reset before each case.
int hookCalls;
int StopHook(UPDATE_FUNC_ARGS)
{
	(void)sim; (void)i; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours; (void)parts; (void)pmap;
	hookCalls++;
	return 1;
}
int PassHook(UPDATE_FUNC_ARGS)
{
	(void)sim; (void)i; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours; (void)parts; (void)pmap;
	hookCalls++;
	return 0;
}
}

TEST(UpdateTest, AnUpdateRuleReturningOneEndsTheParticlesStep)
{
	struct Case
	{
		ElementUpdateFunc hook;
		bool moves;
	};
	const Case cases[] = {{StopHook, false}, {PassHook, true}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		// The hook replaces SAND's own rule in the element table, so the fall seen with PassHook
		// comes from the movement that follows the hook.
		sim->elements[PT_SAND].Update = c.hook;
		int i = sim->create_part(-3, 100, 100, PT_SAND);
		hookCalls = 0;
		Update(*sim);
		EXPECT_EQ(hookCalls, 1);
		EXPECT_EQ(sim->parts[i].y != 100.0f, c.moves);
	}
}

TEST(UpdateTest, LegacyModeChangesNoTemperatureButLifeCools)
{
	auto sim = NewWorld();
	sim->legacyEnable = 1;
	Box(*sim, 100, 100, 104, 104);
	int water = sim->create_part(-3, 102, 102, PT_WATR);
	int life = sim->create_part(-3, 300, 300, PT_LIFE, 0);
	int metl = sim->create_part(-3, 200, 200, PT_METL);
	int metl2 = sim->create_part(-3, 201, 200, PT_METL);
	sim->parts[water].temp = 500.0f;
	// Next to a cooler METL, this would drop to the mean on the first pass if heat were exchanged.
	sim->parts[metl].temp = 1000.0f;
	Update(*sim, 20);
	EXPECT_EQ(sim->parts[water].type, PT_WATR);
	EXPECT_EQ(sim->parts[water].temp, 500.0f);
	EXPECT_EQ(sim->parts[metl].temp, 1000.0f);
	EXPECT_EQ(sim->parts[metl2].temp, sim->elements[PT_METL].Temperature);
	// LIFE loses 50 K in each of the 20 passes, 1000 K in all, through its own rule rather than
	// heat exchange.
	EXPECT_EQ(sim->parts[life].temp, sim->elements[PT_LIFE].Temperature - 20 * 50.0f);
}

TEST(UpdateTest, ParticlesLeavingTheLiveAreaAreRemoved)
{
	auto sim = NewWorld();
	int i = sim->create_part(-3, 2, 100, PT_DMND);
	Update(*sim);
	EXPECT_EQ(sim->parts[i].type, 0);
	// The map entry is cleared by the removal itself, as no rebuild runs here.
	EXPECT_EQ(sim->pmap[100][2], 0);
}

TEST(UpdateTest, SingleFrameStepIsUsedUpByOnePass)
{
	auto sim = NewWorld();
	sim->paused = 1;
	sim->frameStep = 1;
	Update(*sim);
	// The request is cleared by the particle pass, not by the frame around it; this is what ends a
	// single step after one frame.
	EXPECT_EQ(sim->frameStep, 0);
}
