// Hydrogen, carbon dioxide, caustic gas, Boyle gas and fog: the gases whose rules react with what
// they touch, stepped frame by frame and rule by rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
// Runs the rules of five gases in small hand-built worlds and compares particle types, life, heat
// and cell pressure afterwards. The broad tests fill a closed box and step whole frames, so
// movement has to bring the particles together; the focused ones place a few particles around X, Y
// and call rules::Update on the gas alone. Where a rule may need several tries, the call is
// repeated up to a cap. Table rows each start from NewWorld, so a particle index must not be
// carried from one row to the next.
class ReactiveGasesTest : public ElementWorld
{
};

// Hydrogen.

TEST_F(ReactiveGasesTest, HydrogenAndOxygenBurnIntoWater)
{
	Box(*sim, 280, 280, 320, 320);
	for (int x = 281; x < 320; x++)
		for (int y = 281; y < 320; y++)
			Place(*sim, (x + y) % 2 ? PT_H2 : PT_O2, x, y);
	// The inside is 39 by 39 pixels, 1521 in all, and the count is taken before the flame goes in.
	// With integer division the limits below become fewer than 76 unburnt particles and more than
	// 152 of water or steam.
	int gas = CountOf(*sim, PT_H2) + CountOf(*sim, PT_O2);
	Place(*sim, PT_FIRE, 300, 300);

	Frames(*sim, 300);
	// The mixture is used up in one blast and leaves water behind (as steam while it is hot).
	EXPECT_LT(CountOf(*sim, PT_H2) + CountOf(*sim, PT_O2), gas / 20);
	EXPECT_GT(CountOf(*sim, PT_DSTW) + CountOf(*sim, PT_WTRV), gas / 10);
}

TEST_F(ReactiveGasesTest, HydrogenWithoutAFlameStaysHydrogen)
{
	Box(*sim, 280, 280, 320, 320);
	for (int x = 281; x < 320; x++)
		for (int y = 281; y < 320; y++)
			Place(*sim, (x + y) % 2 ? PT_H2 : PT_O2, x, y);
	int h2 = CountOf(*sim, PT_H2);
	// The same checkerboard as in the burning test but with no flame, so the exact count shows
	// that contact with oxygen alone uses up no hydrogen.
	Frames(*sim, 100);
	EXPECT_EQ(CountOf(*sim, PT_H2), h2);
	EXPECT_EQ(CountOf(*sim, PT_FIRE), 0);
}

// Each row gives the hydrogen one neighbour and one call, so these reactions may not depend on a
// lucky draw. Some rows pair up around a limit: diesel reacts at pressure 10 but not at 8, and a
// flame that lights the gas at 0 fails at 50.
TEST_F(ReactiveGasesTest, HydrogenReactsWithWhatTouchesIt)
{
	struct Case
	{
		const char *name;
		int neighbour, neighbourCtype, neighbourTmp;
		float pressure;
		int hydrogenBecomes, neighbourBecomes;
		int result;
	};
	const Case cases[] = {
		{"flame lights it", PT_FIRE, 0, 0, 0.0f, PT_FIRE, PT_FIRE, 1},
		{"lava lights it", PT_LAVA, PT_STNE, 0, 0.0f, PT_FIRE, PT_LAVA, 1},
		{"plasma lights it", PT_PLSM, 0, 0, 0.0f, PT_FIRE, PT_PLSM, 1},
		{"lava of broken metal does not", PT_LAVA, PT_BMTL, 0, 0.0f, PT_H2, PT_LAVA, 0},
		{"fusion plasma does not", PT_PLSM, 0, 4, 0.0f, PT_H2, PT_PLSM, 0},
		{"too compressed to burn", PT_FIRE, 0, 0, 50.0f, PT_H2, PT_FIRE, 0},
		{"diesel is hydrogenated under pressure", PT_DESL, 0, 0, 10.0f, PT_OIL, PT_WATR, 1},
		{"diesel needs pressure", PT_DESL, 0, 0, 8.0f, PT_H2, PT_DESL, 0},
		{"a stone does nothing", PT_STNE, 0, 0, 0.0f, PT_H2, PT_STNE, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int h2 = Place(*sim, PT_H2, X, Y);
		// Two columns and one row away, so the rule has to reach beyond the directly adjacent
		// pixels.
		int n = Place(*sim, c.neighbour, X - 2, Y + 1);
		sim->parts[n].ctype = c.neighbourCtype;
		sim->parts[n].tmp = c.neighbourTmp;
		sim->pressure[CY][CX] = c.pressure;
		EXPECT_EQ(rules::Update(*sim, h2), c.result);
		EXPECT_EQ(sim->parts[h2].type, c.hydrogenBecomes);
		EXPECT_EQ(sim->parts[n].type, c.neighbourBecomes);
		if (c.hydrogenBecomes == PT_FIRE)
		{
			// A hydrogen flame: FIRE's start values, a little hotter, tagged as burning hydrogen.
			EXPECT_EQ(sim->parts[h2].tmp, 1);
			EXPECT_GE(sim->parts[h2].temp, 695.15f);
			EXPECT_LT(sim->parts[h2].temp, 795.15f);
			EXPECT_GE(sim->parts[h2].life, 120);
		}
	}
}

TEST_F(ReactiveGasesTest, HydrogenHeatsAndTagsTheFlameThatLightsIt)
{
	struct Case
	{
		int flameTmp;
		float flameTemp;
	};
	// A flame that oxygen fed burns hotter; either way it now carries the hydrogen bit.
	for (Case c : {Case{0, 2473.15f}, Case{2, 3473.0f}})
	{
		SCOPED_TRACE(c.flameTmp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int h2 = Place(*sim, PT_H2, X, Y);
		int fire = Place(*sim, PT_FIRE, X + 1, Y);
		sim->parts[fire].tmp = c.flameTmp;
		rules::Update(*sim, h2);
		EXPECT_EQ(sim->parts[fire].temp, c.flameTemp);
		// The bit is added with OR, so what the flame carried before must survive: 0 becomes 1 and
		// 2 becomes 3.
		EXPECT_EQ(sim->parts[fire].tmp, c.flameTmp | 1);
	}
}

TEST_F(ReactiveGasesTest, HotCompressedHydrogenFusesIntoNobleGas)
{
	int h2 = Place(*sim, PT_H2, X, Y);
	sim->parts[h2].temp = 3000.0f;
	sim->pressure[CY][CX] = 60.0f;
	int result = 0;
	int frames = 0;
	// Fusion may take several calls. The loop stops at the call that changed the type, so result
	// holds that call's return value.
	while (sim->parts[h2].type == PT_H2 && frames < 100)
	{
		result = rules::Update(*sim, h2);
		frames++;
	}
	ASSERT_EQ(sim->parts[h2].type, PT_NBLE);
	EXPECT_EQ(result, 1);
	EXPECT_EQ(sim->parts[h2].tmp, 1);
	// The gas gains 750 to 1250 degrees on its 3000. The pressure gains exactly 30, which also
	// means that calls before the fusing one left it alone.
	EXPECT_GE(sim->parts[h2].temp, 3750.0f);
	EXPECT_LT(sim->parts[h2].temp, 4250.0f);
	EXPECT_EQ(sim->pressure[CY][CX], 90.0f);

	int neut = FirstOf(*sim, PT_NEUT);
	ASSERT_GE(neut, 0);
	// The particles thrown off carry the 3000 degrees the hydrogen had before fusing, not the
	// raised heat of the noble gas.
	EXPECT_EQ(sim->parts[neut].temp, 3000.0f);
	int phot = FirstOf(*sim, PT_PHOT);
	ASSERT_GE(phot, 0);
	EXPECT_EQ(sim->parts[phot].ctype, 0x7C0000);
	EXPECT_EQ(sim->parts[phot].tmp, 1);
	EXPECT_EQ(sim->parts[phot].temp, 3000.0f);
	int plsm = FirstOf(*sim, PT_PLSM);
	// Plasma may be absent, so it is checked just when found. Bit 4 matters to hydrogen: the
	// reaction table above shows that plasma with tmp 4 does not light it.
	if (plsm >= 0)
	{
		EXPECT_EQ(sim->parts[plsm].tmp & 4, 4);
		EXPECT_EQ(sim->parts[plsm].temp, 3000.0f);
	}
}

TEST_F(ReactiveGasesTest, HydrogenBelowTheFusionPointDoesNotFuse)
{
	struct Case
	{
		float temp, pressure;
	};
	// One value of each pair is as high as in the fusing test (3000 degrees or pressure 60) and
	// the other is too low, so each condition is tested alone.
	for (Case c : {Case{3000.0f, 50.0f}, Case{2273.15f, 60.0f}})
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int h2 = Place(*sim, PT_H2, X, Y);
		sim->parts[h2].temp = c.temp;
		sim->pressure[CY][CX] = c.pressure;
		for (int k = 0; k < 50; k++)
			EXPECT_EQ(rules::Update(*sim, h2), 0);
		EXPECT_EQ(sim->parts[h2].type, PT_H2);
		// No particle may have been made in a slot above the hydrogen's, so a stray neutron or
		// photon there would show even though the gas kept its type.
		EXPECT_EQ(sim->lastActiveIndex, h2);
	}
}

// Caustic gas.

int TotalLife(const Simulation &sim, int type)
{
	// After whole frames it is not known which particle did the eating, so strength is followed as
	// a sum over all the gas.
	int total = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == type)
			total += sim.parts[i].life;
	return total;
}

TEST_F(ReactiveGasesTest, CausticGasEatsWoodAndWearsOut)
{
	Box(*sim, 280, 280, 320, 320);
	Block(*sim, PT_WOOD, 281, 310, 319, 319);
	Block(*sim, PT_CAUS, 281, 281, 319, 300);
	int wood = CountOf(*sim, PT_WOOD);
	int caus = CountOf(*sim, PT_CAUS);
	// 780 gas particles with a start life of 75 give 58500, and eating 390 wood particles should
	// leave 58110. That is half a unit per particle on average, far from the 50 at which touching
	// diamond ends the gas and would upset the count.
	int strength = TotalLife(*sim, PT_CAUS);
	int dmnd = CountOf(*sim, PT_DMND);

	Frames(*sim, 400);
	EXPECT_EQ(CountOf(*sim, PT_WOOD), 0);
	// Every particle eaten cost the gas one unit of strength; none of it was spent yet.
	EXPECT_EQ(CountOf(*sim, PT_CAUS), caus);
	EXPECT_EQ(TotalLife(*sim, PT_CAUS), strength - wood);
	// Diamond (hardness 0) is never eaten.
	EXPECT_EQ(CountOf(*sim, PT_DMND), dmnd);
}

TEST_F(ReactiveGasesTest, CausticGasDissolvesByHardnessAndStrength)
{
	struct Case
	{
		const char *name;
		int target;
		int life;
		bool targetGone, gasGone;
		// Life and heat are compared just for gas that survives; for spent gas the type 0 and the
		// return value decide.
		int lifeAfter;
		float heat;
	};
	// WOOD has hardness 15: dissolving it warms the gas by (60 - 15) x 7.
	const Case cases[] = {
		{"fresh gas eats wood", PT_WOOD, 75, true, false, 74, 315.0f},
		{"gas below 50 is spent", PT_WOOD, 49, false, true, 49, 0.0f},
		{"diamond ends spent gas", PT_DMND, 50, false, true, 50, 0.0f},
		{"clone ends spent gas", PT_CLNE, 50, false, true, 50, 0.0f},
		{"clone leaves fresh gas be", PT_CLNE, 51, false, false, 51, 0.0f},
		{"acid is left alone", PT_ACID, 10, false, false, 10, 0.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int caus = Place(*sim, PT_CAUS, X, Y);
		int target = Place(*sim, c.target, X + 1, Y - 2);
		sim->parts[caus].life = c.life;
		float temp = sim->parts[caus].temp;
		int result = 0;
		// Wood gives way in about 15 of 1000 calls, so 2000 failures in a row come up less than
		// once in a trillion. Rows in which nothing should happen run through all 2000 calls.
		for (int k = 0; k < 2000 && sim->parts[target].type == c.target && sim->parts[caus].type == PT_CAUS; k++)
			result = rules::Update(*sim, caus);
		EXPECT_EQ(sim->parts[target].type == 0, c.targetGone);
		EXPECT_EQ(sim->parts[caus].type == 0, c.gasGone);
		EXPECT_EQ(result, c.gasGone ? 1 : 0);
		if (!c.gasGone)
		{
			EXPECT_EQ(sim->parts[caus].life, c.lifeAfter);
			EXPECT_EQ(sim->parts[caus].temp, temp + c.heat);
		}
	}
}

TEST_F(ReactiveGasesTest, CausticGasAtFiftyEitherEatsOnceMoreOrIsSpent)
{
	// At life 50 a successful hardness draw still dissolves (only a gas below 50 dies there); a
	// failed one, 985 times in 1000 for WOOD, uses the gas up.
	int dissolved = 0;
	// The loop does not call Seed: the trials need different draws, or all thousand would end
	// alike.
	for (int trial = 0; trial < 1000; trial++)
	{
		sim->clear_sim();
		int caus = Place(*sim, PT_CAUS, X, Y);
		int wood = Place(*sim, PT_WOOD, X, Y + 1);
		sim->parts[caus].life = 50;
		int result = rules::Update(*sim, caus);
		if (sim->parts[wood].type == 0)
		{
			dissolved++;
			EXPECT_EQ(result, 0);
			EXPECT_EQ(sim->parts[caus].type, PT_CAUS);
			EXPECT_EQ(sim->parts[caus].life, 49);
		}
		else
		{
			EXPECT_EQ(result, 1);
			EXPECT_EQ(sim->parts[caus].type, 0);
		}
	}
	// At 15 in 1000 the mean is 15 with a standard deviation of about 4, so accepting 4 to 39 hits
	// leaves wide room on both sides.
	EXPECT_GT(dissolved, 3);
	EXPECT_LT(dissolved, 40);
}

TEST_F(ReactiveGasesTest, GlassHalfwayShieldsFromCausticGas)
{
	int caus = Place(*sim, PT_CAUS, X, Y);
	int wood = Place(*sim, PT_WOOD, X + 2, Y);
	int glass = Place(*sim, PT_GLAS, X + 1, Y);
	for (int k = 0; k < 2000; k++)
		rules::Update(*sim, caus);
	EXPECT_EQ(sim->parts[wood].type, PT_WOOD);
	// The glass itself has hardness 0 and is never eaten either.
	EXPECT_EQ(sim->parts[glass].type, PT_GLAS);
	// The start life is untouched, so neither the shielded wood nor the glass cost the gas any
	// strength.
	EXPECT_EQ(sim->parts[caus].life, 75);
}

TEST_F(ReactiveGasesTest, CausticGasAndCompressedGasMakeRefrigerant)
{
	struct Case
	{
		float pressure;
		int becomes;
	};
	for (Case c : {Case{4.0f, PT_RFRG}, Case{3.0f, PT_GAS}})
	{
		SCOPED_TRACE(c.pressure);
		sim->rng.Seed(1);
		sim = NewWorld();
		int caus = Place(*sim, PT_CAUS, X, Y);
		// Two pixels to the right: the pressure that counts is the gas's own cell.
		int gas = Place(*sim, PT_GAS, X + 2, Y);
		sim->pressure[CY][(X + 2) / CellSize] = c.pressure;
		// One call decides, and it returns 0 even when the gas changes type. Both particles become
		// refrigerant or neither does.
		EXPECT_EQ(rules::Update(*sim, caus), 0);
		EXPECT_EQ(sim->parts[gas].type, c.becomes);
		EXPECT_EQ(sim->parts[caus].type, c.becomes == PT_RFRG ? PT_RFRG : PT_CAUS);
	}
}

// Carbon dioxide.

TEST_F(ReactiveGasesTest, CarbonDioxideCarbonatesWaterAndSmothersFire)
{
	Box(*sim, 280, 280, 320, 320);
	Block(*sim, PT_WATR, 281, 305, 319, 319);
	// Rows 291 to 304 stay empty, so gas and water start 14 rows apart and have to meet by moving.
	Block(*sim, PT_CO2, 281, 281, 319, 290);
	int co2 = CountOf(*sim, PT_CO2);
	Frames(*sim, 400);
	EXPECT_GT(CountOf(*sim, PT_CBNW), 0);
	EXPECT_LT(CountOf(*sim, PT_CO2), co2);
}

TEST_F(ReactiveGasesTest, CarbonDioxideMeetingWater)
{
	struct Case
	{
		const char *name;
		int ctype;
		int becomes;
		int result;
	};
	const Case cases[] = {
		{"plain gas dissolves", 0, 0, 1},
		{"gas carrying water leaves it", 5, PT_WATR, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		// Surrounded, so that no free pixel takes a draw.
		Block(*sim, PT_STNE, X - 1, Y - 1, X + 1, Y + 1);
		int co2 = Place(*sim, PT_CO2, X, Y);
		int water = Place(*sim, PT_WATR, X + 1, Y);
		sim->parts[co2].ctype = c.ctype;
		int result = 0;
		// The water is carbonated in both rows, though it may take many calls. Gas that vanishes
		// returns 1; gas that turns into water keeps its slot and returns 0.
		for (int k = 0; k < 1000 && sim->parts[co2].type == PT_CO2; k++)
			result = rules::Update(*sim, co2);
		EXPECT_EQ(sim->parts[water].type, PT_CBNW);
		EXPECT_EQ(sim->parts[co2].type, c.becomes);
		EXPECT_EQ(result, c.result);
	}
}

TEST_F(ReactiveGasesTest, CarbonDioxideAlwaysPutsOutFire)
{
	int co2 = Place(*sim, PT_CO2, X, Y);
	for (int k = 0; k < 20; k++)
	{
		int fire = Place(*sim, PT_FIRE, X, Y + 1);
		// Once the gas has turned into something else, Update would no longer run the carbon
		// dioxide rule. Until then each new flame must go out in a single call.
		if (sim->parts[co2].type != PT_CO2)
			break;
		rules::Update(*sim, co2);
		EXPECT_EQ(sim->parts[fire].type, 0);
	}
}

TEST_F(ReactiveGasesTest, CarbonDioxideGivesBackItsWaterIntoFreeSpace)
{
	int co2 = Place(*sim, PT_CO2, X, Y);
	sim->parts[co2].ctype = 5;
	int frames = 0;
	while (sim->parts[co2].ctype == 5 && frames < 5000)
	{
		rules::Update(*sim, co2);
		frames++;
	}
	// The mark is cleared as the water is released, so the gas cannot give the same water twice.
	EXPECT_EQ(sim->parts[co2].ctype, 0);
	EXPECT_EQ(sim->parts[co2].type, PT_CO2);
	EXPECT_EQ(CountOf(*sim, PT_WATR), 1);
}

TEST_F(ReactiveGasesTest, HotCompressedCarbonDioxideFusesIntoOxygen)
{
	int co2 = Place(*sim, PT_CO2, X, Y);
	sim->parts[co2].temp = 9800.0f;
	sim->pressure[CY][CX] = 201.0f;
	for (int k = 0; k < 100 && sim->parts[co2].type == PT_CO2; k++)
		EXPECT_EQ(rules::Update(*sim, co2), 0);
	ASSERT_EQ(sim->parts[co2].type, PT_O2);
	// Unlike hydrogen, this gas ends at an exact heat, and its neutron carries that raised 9999
	// rather than the 9800 from before. The pressure gains 100.
	EXPECT_EQ(sim->parts[co2].temp, 9999.0f);
	EXPECT_EQ(sim->pressure[CY][CX], 301.0f);
	int neut = FirstOf(*sim, PT_NEUT);
	ASSERT_GE(neut, 0);
	EXPECT_EQ(sim->parts[neut].temp, 9999.0f);
}

// Boyle gas.

TEST_F(ReactiveGasesTest, BoyleGasHoldsThePressureItsTemperatureSets)
{
	int boyl = Place(*sim, PT_BOYL, X, Y);
	// At 500 degrees the target pressure is 5, and the cells beside the gas start on either side
	// of it.
	sim->parts[boyl].temp = 500.0f;
	sim->pressure[CY][CX + 1] = 8.0f;  // right: pulled down
	sim->pressure[CY][CX - 1] = 2.0f;  // left: pulled up
	sim->pressure[CY - 1][CX] = 7.0f;  // above: never lowered
	float last = 0;
	for (int k = 0; k < 8000; k++)
	{
		rules::Update(*sim, boyl);
		// The gas's own cell may only climb towards 5 and not overshoot. ASSERT ends the test at
		// the first drop instead of reporting up to 8000 of them.
		ASSERT_GE(sim->pressure[CY][CX], last);
		last = sim->pressure[CY][CX];
	}
	EXPECT_GT(sim->pressure[CY][CX], 4.99f);
	EXPECT_LE(sim->pressure[CY][CX], 5.0f);
	EXPECT_NEAR(sim->pressure[CY][CX + 1], 5.0f, 0.01f);
	EXPECT_NEAR(sim->pressure[CY][CX - 1], 5.0f, 0.01f);
	EXPECT_EQ(sim->pressure[CY - 1][CX], 7.0f);
}

TEST_F(ReactiveGasesTest, BoyleGasBurnsWithOxygenIntoWaterAndMistsWater)
{
	int boyl = Place(*sim, PT_BOYL, X, Y);
	int o2 = Place(*sim, PT_O2, X, Y + 1);
	int frames = 0;
	while (sim->parts[boyl].type == PT_BOYL && frames < 500)
	{
		// Burning returns 0 too, even on the call that turns the gas into water.
		EXPECT_EQ(rules::Update(*sim, boyl), 0);
		frames++;
	}
	EXPECT_EQ(sim->parts[boyl].type, PT_WATR);
	EXPECT_EQ(sim->parts[o2].type, 0);
	EXPECT_GT(sim->pressure[CY][CX], 4.0f);

	// The first half used up the gas and raised the pressure, so misting needs a new world and new
	// indices.
	sim->rng.Seed(1);
	sim = NewWorld();
	boyl = Place(*sim, PT_BOYL, X, Y);
	int water = Place(*sim, PT_WATR, X - 1, Y);
	for (int k = 0; k < 1000 && sim->parts[water].type == PT_WATR; k++)
		rules::Update(*sim, boyl);
	EXPECT_EQ(sim->parts[water].type, PT_FOG);
	// Misting, unlike burning, does not consume the gas.
	EXPECT_EQ(sim->parts[boyl].type, PT_BOYL);
}

// Fog.

TEST_F(ReactiveGasesTest, FogFreezesOnSolidsUnlessStirred)
{
	struct Case
	{
		const char *name;
		int neighbour;
		int life;
		int becomes;
	};
	const Case cases[] = {
		{"on brick", PT_BRCK, 0, PT_RIME},
		{"on metal", PT_METL, 0, PT_RIME},
		{"not on a cloner", PT_CLNE, 0, PT_FOG},
		{"not while stirred", PT_BRCK, 5000, PT_FOG},
		{"not on stone, a zovuzi", PT_STNE, 0, PT_FOG},
		{"not next to water", PT_WATR, 0, PT_FOG},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int fog = Place(*sim, PT_FOG, X, Y);
		Place(*sim, c.neighbour, X + 1, Y + 1);
		sim->parts[fog].life = c.life;
		// Freezing may take several calls. A life of 5000 is far above the 200 made here, so that
		// fog stays stirred throughout even if each call took one off.
		for (int k = 0; k < 200 && sim->parts[fog].type == PT_FOG; k++)
			EXPECT_EQ(rules::Update(*sim, fog), 0);
		EXPECT_EQ(sim->parts[fog].type, c.becomes);
	}
}

TEST_F(ReactiveGasesTest, SparksStirFog)
{
	int fog = Place(*sim, PT_FOG, X, Y);
	Place(*sim, PT_METL, X - 1, Y);
	ASSERT_GE(sim->create_part(-3, X - 1, Y, PT_SPRK), 0);
	sim->parts[fog].life = 1;  // not freezing on the spark, which is a solid
	for (int k = 0; k < 20; k++)
		rules::Update(*sim, fog);
	// From a life of 1, twenty calls must add at least 20 and at most 20 x 19 = 380, so 381 is the
	// highest value accepted.
	EXPECT_GT(sim->parts[fog].life, 20);
	EXPECT_LT(sim->parts[fog].life, 1 + 20 * 19 + 1);
	EXPECT_EQ(sim->parts[fog].type, PT_FOG);
}
}  // namespace
