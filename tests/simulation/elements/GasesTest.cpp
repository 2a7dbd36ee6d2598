// Noble gas, oxygen, refrigerant, smoke and steam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"
#include "simulation/elements/RFRG.h"

using namespace rules;

namespace
{
// Reinterprets the bits instead of converting the number, so a float kept in a particle's integer
// tmp can be read back unchanged; a cast to and from int would turn 2.57 into 2. memcpy avoids the
// aliasing rules a pointer cast would break, and needs int and float to be the same size.
float FloatBits(int v)
{
	float f;
	std::memcpy(&f, &v, sizeof(f));
	return f;
}

// Inverse of FloatBits, used to plant a previous pressure in tmp before a refrigerant update.
int IntBits(float f)
{
	int v;
	std::memcpy(&v, &f, sizeof(v));
	return v;
}

// Fusion happens by chance, so the test steps the gas until it changes, then checks the heat,
// pressure and particles it leaves behind.
TEST(GasesTest, HotCompressedNobleGasFusesIntoCarbonDioxideAndRadiation)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int nble = Place(*sim, PT_NBLE, X, Y);
	sim->parts[nble].temp = 6000.0f;
	sim->pressure[CY][CX] = 120.0f;

	int frames = 0;
	// The limit of 200 frames stops a gas that never fuses from hanging the test; the ASSERT after
	// the loop then reports it.
	while (sim->parts[nble].type == PT_NBLE && frames < 200)
	{
		Update(*sim, nble);
		frames++;
		// Every frame it stays gas, it is too hot and compressed to be ionised by sparks any more.
		if (sim->parts[nble].type == PT_NBLE)
		{
			EXPECT_EQ(sim->parts[nble].tmp & 1, 1);
		}
	}
	ASSERT_EQ(sim->parts[nble].type, PT_CO2);
	// A range because the gain is random: 6000 plus at least 1750 and less than 2250.
	EXPECT_GE(sim->parts[nble].temp, 7750.0f);
	EXPECT_LT(sim->parts[nble].temp, 8250.0f);
	// The starting 120 plus 50 from a single fusion.
	EXPECT_EQ(sim->pressure[CY][CX], 170.0f);

	int phot = FirstOf(*sim, PT_PHOT);
	ASSERT_GE(phot, 0);
	EXPECT_EQ(sim->parts[phot].ctype, 0xF800000);
	EXPECT_EQ(sim->parts[phot].tmp, 1);
	// The radiation carries the gas's temperature from before the fusion heat was added.
	EXPECT_EQ(sim->parts[phot].temp, 6000.0f);
	EXPECT_EQ(PixelOf(sim->parts[phot].x), X);
	EXPECT_EQ(PixelOf(sim->parts[phot].y), Y);
	int neut = FirstOf(*sim, PT_NEUT);
	ASSERT_GE(neut, 0);
	EXPECT_EQ(sim->parts[neut].temp, 6000.0f);
	int plsm = FirstOf(*sim, PT_PLSM);
	// Plasma may or may not appear, so its absence is accepted. When present it must carry bit 4,
	// the mark that keeps plasma from igniting oxygen in the flame test below.
	if (plsm >= 0)
	{
		EXPECT_EQ(sim->parts[plsm].tmp & 4, 4);
	}
}

TEST(GasesTest, NobleGasBelowTheFusionPointStaysAsItIs)
{
	struct Case
	{
		float temp, pressure;
	};
	// One case is hot with too little pressure, one compressed but too cool, and the last sits
	// exactly at 5273.15, which must not be enough.
	for (Case c : {Case{6000.0f, 90.0f}, Case{5000.0f, 150.0f}, Case{5273.15f, 101.0f}})
	{
		SCOPED_TRACE(c.temp);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int nble = Place(*sim, PT_NBLE, X, Y);
		sim->parts[nble].temp = c.temp;
		sim->pressure[CY][CX] = c.pressure;
		for (int n = 0; n < 50; n++)
			Update(*sim, nble);
		EXPECT_EQ(sim->parts[nble].type, PT_NBLE);
		EXPECT_EQ(sim->parts[nble].tmp, 0);
		EXPECT_EQ(sim->parts[nble].temp, c.temp);
	}
}

TEST(GasesTest, OxygenBurnsAtTheTouchOfFlameAndTagsIt)
{
	struct Case
	{
		const char *name;
		int flame, flameTmp;
		bool burns;
	};
	const Case cases[] = {
		{"plain fire", PT_FIRE, 0, true},
		{"hydrogen fire", PT_FIRE, 1, true},
		{"plasma", PT_PLSM, 0, true},
		{"fusion plasma", PT_PLSM, 4, false},
		{"no flame", PT_WOOD, 0, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int o2 = Place(*sim, PT_O2, X, Y);
		int flame = Place(*sim, c.flame, X + 2, Y - 1);
		sim->parts[flame].tmp = c.flameTmp;
		// Saved before the update, which may heat the flame as well as the oxygen.
		float flameTemp = sim->parts[flame].temp;
		EXPECT_EQ(Update(*sim, o2), 0);

		EXPECT_EQ(sim->parts[o2].type, c.burns ? PT_FIRE : PT_O2);
		if (c.burns)
		{
			EXPECT_EQ(sim->parts[o2].tmp & 2, 2);
			// FIRE's start temperature plus up to 99.
			EXPECT_GE(sim->parts[o2].temp, 695.15f);
			EXPECT_LT(sim->parts[o2].temp, 795.15f);
			EXPECT_GE(sim->parts[o2].life, 120);
		}
		// Only fire is checked for the tag. Fire with bit 1 set jumps to exactly 3473; other fire
		// gains less than 100.
		if (c.flame == PT_FIRE)
		{
			EXPECT_EQ(sim->parts[flame].tmp & 2, 2);
			if (c.flameTmp & 1)
			{
				EXPECT_EQ(sim->parts[flame].temp, 3473.0f);
			}
			else
			{
				EXPECT_GE(sim->parts[flame].temp, flameTemp);
				EXPECT_LT(sim->parts[flame].temp, flameTemp + 100.0f);
			}
		}
	}
}

TEST(GasesTest, OxygenFusesOnlyUnderStrongGravity)
{
	for (float grav : {0.0f, 15.0f})
	{
		SCOPED_TRACE(grav);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int o2 = Place(*sim, PT_O2, X, Y);
		sim->parts[o2].temp = 9999.0f;
		sim->pressure[CY][CX] = 260.0f;
		sim->gravX[CY][CX] = grav;
		sim->gravY[CY][CX] = -grav;
		bool fused = UpdateUntil(*sim, o2, 200, [&] { return sim->parts[o2].type != PT_O2; });
		// The same heat and pressure are used in both runs, so gravity alone decides.
		EXPECT_EQ(fused, grav > 0.0f);
		if (!fused)
			continue;
		EXPECT_EQ(sim->parts[o2].type, PT_BRMT);
		EXPECT_EQ(sim->parts[o2].temp, 9999.0f);
		// Lower than the 260 set above: the pressure ends at 256 despite the fusion.
		EXPECT_EQ(sim->pressure[CY][CX], 256.0f);
		EXPECT_EQ(CountOf(*sim, PT_NEUT), 1);
		EXPECT_EQ(CountOf(*sim, PT_PHOT), 1);
		int grvt = FirstOf(*sim, PT_GRVT);
		ASSERT_GE(grvt, 0);
		EXPECT_EQ(sim->parts[grvt].temp, 9999.0f);
	}
}

// Temperature scales with the ratio of pressures, each shifted by 257. Going from 10 to -10 at 300
// gives 247 / 267 * 300, about 277.5. From -100 to 200 at 9000 the formula gives about 26197, so
// the result is held at 9999.
TEST(GasesTest, RefrigerantTemperatureFollowsItsPressureChange)
{
	struct Case
	{
		int type;
		float previous, now, temp, expected;
	};
	const Case cases[] = {
		{PT_RFRG, 0.0f, 2.57f, 300.0f, 259.57f / 257.0f * 300.0f},
		{PT_RFRG, 0.0f, 0.0f, 300.0f, 300.0f},
		{PT_RFRG, 10.0f, -10.0f, 300.0f, 247.0f / 267.0f * 300.0f},
		{PT_RFRG, -100.0f, 200.0f, 9000.0f, 9999.0f},
		{PT_RFGL, 0.0f, 5.0f, 250.0f, 262.0f / 257.0f * 250.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.type << " " << c.previous << " -> " << c.now);
		auto sim = NewWorld();
		int r = Place(*sim, c.type, X, Y);
		sim->parts[r].tmp = IntBits(c.previous);
		sim->parts[r].temp = c.temp;
		sim->pressure[CY][CX] = c.now;
		EXPECT_EQ(Update(*sim, r), 0);
		EXPECT_FLOAT_EQ(sim->parts[r].temp, c.expected);
		// The current pressure replaces the old one, ready for the next frame's ratio.
		EXPECT_EQ(FloatBits(sim->parts[r].tmp), c.now);
	}
}

TEST(GasesTest, RefrigerantWithoutAValidLastPressureKeepsItsTemperature)
{
	auto sim = NewWorld();
	int r = Place(*sim, PT_RFRG, X, Y);
	// Used in the ratio, a NaN would make the temperature NaN too. The update must skip the
	// scaling yet still store the new pressure.
	sim->parts[r].tmp = IntBits(std::nanf(""));
	sim->parts[r].temp = 321.0f;
	sim->pressure[CY][CX] = 3.0f;
	Update(*sim, r);
	EXPECT_EQ(sim->parts[r].temp, 321.0f);
	EXPECT_EQ(FloatBits(sim->parts[r].tmp), 3.0f);
}

TEST(GasesTest, SteamSetsRubidiumAlightWhenWarmAndNotInLegacyMode)
{
	struct Case
	{
		float temp;
		int legacy;
		bool ignites;
	};
	for (Case c : {Case{300.0f, 0, true}, Case{280.0f, 0, false}, Case{300.0f, 1, false}})
	{
		SCOPED_TRACE(testing::Message() << c.temp << " legacy " << c.legacy);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		sim->legacyEnable = c.legacy;
		int steam = Place(*sim, PT_WTRV, X, Y);
		sim->parts[steam].temp = c.temp;
		Place(*sim, PT_RBDM, X - 1, Y + 1);
		// Ignition is random, so the cases that must stay steam run all 2000 frames.
		bool lit = UpdateUntil(*sim, steam, 2000, [&] { return sim->parts[steam].type != PT_WTRV; });
		EXPECT_EQ(lit, c.ignites);
		if (lit)
		{
			EXPECT_EQ(sim->parts[steam].type, PT_FIRE);
			EXPECT_EQ(sim->parts[steam].life, 4);
			EXPECT_EQ(sim->parts[steam].ctype, PT_WATR);
		}
	}
}

TEST(GasesTest, VeryHotSteamFromFlamesCoolsItself)
{
	struct Case
	{
		float temp;
		int ctype;
		float expected;
	};
	// One update removes 2 degrees, but only from steam whose ctype is PT_FIRE, and not at exactly
	// 1273.
	for (Case c : {Case{2000.0f, PT_FIRE, 1998.0f}, Case{2000.0f, 0, 2000.0f}, Case{1273.0f, PT_FIRE, 1273.0f}})
	{
		SCOPED_TRACE(testing::Message() << c.temp << " ctype " << c.ctype);
		auto sim = NewWorld();
		int steam = Place(*sim, PT_WTRV, X, Y);
		sim->parts[steam].temp = c.temp;
		sim->parts[steam].ctype = c.ctype;
		Update(*sim, steam);
		EXPECT_EQ(sim->parts[steam].temp, c.expected);
	}
}

TEST(GasesTest, SmokeIsDrawnTheSameWhateverItsLife)
{
	auto sim = NewWorld();
	// The renderer gets a raw pointer, so sim is declared first and is destroyed last.
	Renderer ren(nullptr, sim.get());
	for (int life : {0, 100, 269})
	{
		Particle p = Make(PT_SMKE, life);
		Drawn d = Draw(ren, p);
		EXPECT_NE(d.result, 0);
		EXPECT_EQ(d.pixelMode, 0x20000);
		EXPECT_EQ(d.colr, 55);
		EXPECT_EQ(d.colg, 55);
		EXPECT_EQ(d.colb, 55);
		EXPECT_EQ(d.firea, 75);
		EXPECT_EQ(d.firer, 55);
		EXPECT_EQ(d.fireg, 55);
		EXPECT_EQ(d.fireb, 55);
	}
}
} // namespace
