// Quartz breaking, feeding and growing; titanium sealing the air; rime turning to fog; the
// steam train; and what the graphics rules of these solids hand to the renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/Air.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/QRTZ.h"
#include "simulation/elements/RIME.h"
#include "simulation/elements/RuleHarness.h"
#include "simulation/elements/TTAN.h"

namespace {

class SolidsWorld : public rules::ElementWorld
{
};

struct BreakCase
{
	float temp;
	float pressureJump;
	bool breaks;
};

TEST_F(SolidsWorld, QuartzBreaksOnlyWhenThePressureJumpExceedsItsTemperatureLimit)
{
	// The limit is temp / 3 * 0.05: 5 at 300 K, 0.5 at 30 K.
	const BreakCase cases[] = {
		{300.0f, 5.1f, true}, {300.0f, 4.9f, false}, {300.0f, -5.1f, true}, {300.0f, -4.9f, false},
		{30.0f, 0.51f, true}, {30.0f, 0.49f, false}, {30.0f, -0.51f, true},
	};
	for (const BreakCase &c : cases)
	{
		sim->clear_sim();
		int i = Add(PT_QRTZ, 100, 100);
		sim->parts[i].temp = c.temp;
		sim->parts[i].tmp = -1;  // no feeding or growing in the way
		sim->pressure[100 / CellSize][100 / CellSize] = c.pressureJump;
		Update(i);
		SCOPED_TRACE(testing::Message() << "temp " << c.temp << ", jump " << c.pressureJump);
		if (c.breaks)
		{
			EXPECT_EQ(sim->parts[i].type, PT_PQRT);
			EXPECT_EQ(sim->parts[i].life, 5);
		}
		else
		{
			EXPECT_EQ(sim->parts[i].type, PT_QRTZ);
		}
		EXPECT_FLOAT_EQ(sim->parts[i].pavg[1], c.pressureJump);
	}
}

TEST_F(SolidsWorld, QuartzUnderSteadyPressureDoesNotBreak)
{
	sim->pressure[100 / CellSize][100 / CellSize] = 50.0f;
	int i = Add(PT_QRTZ, 100, 100);  // starts with the cell's pressure as its last reading
	sim->parts[i].tmp = -1;
	for (int n = 0; n < 5; n++)
		Update(i);
	EXPECT_EQ(sim->parts[i].type, PT_QRTZ);
}

TEST_F(SolidsWorld, BrokenQuartzNeverBreaksFurther)
{
	int i = Add(PT_PQRT, 100, 100);
	sim->parts[i].tmp = -1;
	sim->pressure[100 / CellSize][100 / CellSize] = 100.0f;
	Update(i);
	EXPECT_EQ(sim->parts[i].type, PT_PQRT);
	EXPECT_FLOAT_EQ(sim->parts[i].pavg[1], 0.0f);
}

TEST_F(SolidsWorld, QuartzEatsSaltWaterAndGrowsOneCrystalPerPixelEaten)
{
	int q = Add(PT_QRTZ, 100, 100);
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if (rx || ry)
				Add(PT_SLTW, 100 + rx, 100 + ry);
	for (int n = 0; n < 3000; n++)
		Update(q);
	int eaten = 8 - Count(PT_SLTW);
	int grown = Count(PT_QRTZ) - 1;
	int stored = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_QRTZ)
		{
			if (sim->parts[i].tmp > 0)
				stored += sim->parts[i].tmp;
			// New crystals take their parent's temperature and colour variation.
			EXPECT_FLOAT_EQ(sim->parts[i].temp, sim->parts[q].temp);
			EXPECT_EQ(sim->parts[i].tmp2, sim->parts[q].tmp2);
		}
	EXPECT_GT(eaten, 0);
	EXPECT_GT(grown, 0);
	// Every pixel eaten is either stored material or a new crystal.
	EXPECT_EQ(eaten, grown + stored);
}

TEST_F(SolidsWorld, QuartzAtRestSpendsItsMaterialOnNewCrystals)
{
	int q = Add(PT_QRTZ, 200, 200);
	sim->parts[q].tmp = 5;
	for (int n = 0; n < 300; n++)
		Frame();
	int stored = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_QRTZ && sim->parts[i].tmp > 0)
			stored += sim->parts[i].tmp;
	EXPECT_EQ(Count(PT_QRTZ) - 1 + stored, 5);
	EXPECT_GE(Count(PT_QRTZ), 2);
}

TEST_F(SolidsWorld, MovingQuartzNeverGrows)
{
	int q = Add(PT_QRTZ, 100, 100);
	sim->parts[q].tmp = 5;
	sim->parts[q].vx = 0.5f;  // 0.25 >= 0.2
	for (int n = 0; n < 100; n++)
		Update(q);
	EXPECT_EQ(Count(PT_QRTZ), 1);
	EXPECT_EQ(sim->parts[q].tmp, 5);
}

TEST_F(SolidsWorld, BrokenQuartzRestsBeforeGrowingAndTurnsBackIntoQuartzWhenItGrows)
{
	int q = Add(PT_PQRT, 100, 100);
	sim->parts[q].tmp = 1;
	sim->parts[q].life = 9;  // capped at 5 by the rule
	Update(q);
	EXPECT_EQ(sim->parts[q].life, 5);
	EXPECT_EQ(Count(PT_QRTZ), 0);

	sim->parts[q].life = 0;
	for (int n = 0; n < 20 && sim->parts[q].type == PT_PQRT; n++)
		Update(q);
	EXPECT_EQ(sim->parts[q].type, PT_QRTZ);
	EXPECT_EQ(Count(PT_QRTZ), 2);
	EXPECT_EQ(sim->parts[q].tmp, 0);
}

TEST_F(SolidsWorld, QuartzSharesMaterialWithANeighbourThatHasLess)
{
	// Hemmed in by glass, the crystal cannot grow, so it can only share.
	int q = Add(PT_QRTZ, 100, 100);
	int n = Add(PT_QRTZ, 101, 100);
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
			if (!sim->pmap[100 + ry][100 + rx])
				Add(PT_GLAS, 100 + rx, 100 + ry);
	sim->parts[q].tmp = 7;
	sim->parts[n].tmp = 1;
	for (int k = 0; k < 200 && sim->parts[n].tmp == 1; k++)
		Update(q);
	EXPECT_EQ(sim->parts[n].tmp, 4);  // half of the difference of 6
	EXPECT_EQ(sim->parts[q].tmp, 4);
}

TEST_F(SolidsWorld, TitaniumSealsItsCellOnlyWhenItFormsAMass)
{
	// A 3 x 3 block: its centre has no neighbours of another element.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			Add(PT_TTAN, 101 + rx, 101 + ry);
	// A lone pixel and a diagonal line (no two orthogonal titanium neighbours).
	Add(PT_TTAN, 201, 201);
	for (int k = 0; k < 5; k++)
		Add(PT_TTAN, 300 + k, 300 + k);
	// A lone pixel with tmp set always seals.
	int marked = Add(PT_TTAN, 401, 201);
	sim->parts[marked].tmp = 1;

	Frame();
	EXPECT_EQ(sim->air->blockAir[101 / 4][101 / 4], 1);
	EXPECT_EQ(sim->air->blockAirH[101 / 4][101 / 4], 8);
	EXPECT_EQ(sim->air->blockAir[201 / 4][201 / 4], 0);
	for (int k = 0; k < 5; k++)
		EXPECT_EQ(sim->air->blockAir[(300 + k) / 4][(300 + k) / 4], 0) << k;
	EXPECT_EQ(sim->air->blockAir[201 / 4][401 / 4], 1);
}

TEST_F(SolidsWorld, RimeTurnsIntoFogWhenSparkedOrTouchedByLivingFog)
{
	int rime = Add(PT_RIME, 100, 100);
	int metal = Add(PT_METL, 101, 100);
	sim->part_change_type(metal, 101, 100, PT_SPRK);
	Update(rime);
	EXPECT_EQ(sim->parts[rime].type, PT_FOG);
	EXPECT_GE(sim->parts[rime].life, 60);
	EXPECT_LT(sim->parts[rime].life, 110);

	int second = Add(PT_RIME, 200, 100);
	int fog = Add(PT_FOG, 200, 101);
	sim->parts[fog].life = 0;
	Update(second);
	EXPECT_EQ(sim->parts[second].type, PT_RIME);
	sim->parts[fog].life = 33;
	Update(second);
	EXPECT_EQ(sim->parts[second].type, PT_FOG);
	EXPECT_EQ(sim->parts[second].life, 33);
}

TEST_F(SolidsWorld, SteamTrainDriftsRightAndLeavesSmoke)
{
	int train = Add(PT_MORT, 100, 200);
	sim->parts[train].vx = 2.0f;  // its start velocity
	for (int n = 0; n < 10; n++)
		Frame();
	ASSERT_EQ(sim->parts[train].type, PT_MORT);
	EXPECT_GT(sim->parts[train].x, 112.0f);
	EXPECT_LT(sim->parts[train].x, 125.0f);
	EXPECT_GE(Count(PT_SMKE), 5);
}

struct DrawCase
{
	int type;
	int tmp2;
	int pixelMode;
	int r, g, b;
	int fireA, fireR, fireG, fireB;
	bool sameForEveryParticle;
};

TEST_F(SolidsWorld, GraphicsHooksGiveTheElementColours)
{
	using namespace PixelMode;
	const DrawCase cases[] = {
		// Quartz colours vary per particle by tmp2 x 16 - 80.
		{PT_QRTZ, 5, Flat, 0xAA, 0xDD, 0xDD, 0, 0, 0, 0, false},
		{PT_QRTZ, 0, Flat, 0xAA - 80, 0xDD - 80, 0xDD - 80, 0, 0, 0, 0, false},
		{PT_QRTZ, 10, Flat, 0xAA + 80, 0xDD + 80, 0xDD + 80, 0, 0, 0, 0, false},
		{PT_PQRT, 2, Flat, 0x88 - 48, 0xBB - 48, 0xBB - 48, 0, 0, 0, 0, false},
		// The others draw flat in their own colour; the steam train as a gas cloud.
		{PT_TTAN, 0, Flat, 0x90, 0x90, 0x90, 0, 0, 0, 0, true},
		{PT_RIME, 0, Flat, 0xCC, 0xCC, 0xCC, 0, 0, 0, 0, true},
		{PT_NICE, 0, Flat, 0xC0, 0xE0, 0xFF, 0, 0, 0, 0, true},
		{PT_WAX, 0, Flat, 0xF0, 0xF0, 0xBB, 0, 0, 0, 0, true},
		{PT_PSTS, 0, Flat, 0x77, 0x66, 0x77, 0, 0, 0, 0, true},
		{PT_SPAWN, 0, Flat, 0xAA, 0xAA, 0xAA, 0, 0, 0, 0, true},
		{PT_SPAWN2, 0, Flat, 0xAA, 0xAA, 0xAA, 0, 0, 0, 0, true},
		{PT_MORT, 0, FireBlend | DecorateFire, 0xE0, 0xE0, 0xE0, 125, 0x70, 0x70, 0x70, true},
	};
	Renderer ren(nullptr, sim.get());
	for (const DrawCase &c : cases)
	{
		SCOPED_TRACE(sim->elements[c.type].Name);
		ASSERT_NE(sim->elements[c.type].Graphics, nullptr);
		Particle p{};
		p.type = c.type;
		p.tmp2 = c.tmp2;
		p.x = p.y = 100;
		rules::Drawn d = rules::Draw(ren, p);
		// Of the rule's answer only whether it may be cached is fixed.
		rules::ExpectDrawn(d, {d.result, c.pixelMode, 255, c.r, c.g, c.b, c.fireA, c.fireR, c.fireG, c.fireB});
		EXPECT_EQ(d.result != 0, c.sameForEveryParticle);
	}
}

}
