// The shared burn step (FIRE, LAVA, PLSM and the callers that use it as a sub-step), its legacy
// melting and quenching, the cold flame and embers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"
#include "simulation/WallType.h"
#include "simulation/elements/CFLM.h"
#include "simulation/elements/FIRE.h"

using namespace rules;

namespace
{
// One row gives the fields a lone flame starts with and what a single update must leave behind.
// The life pair brackets a randomly drawn value, as in 250 to 269 for smoke; where no draw is
// involved both ends are equal.
struct BurnOutCase
{
	const char *name;
	int type, life, tmp, ctype;
	float temp;
	int expectType, expectLifeMin, expectLifeMax, expectCtype;
};

// The rows come in pairs that differ in one input, so a failure points at one rule: 600 K against
// 700 K for the smoke limit, tmp 1 against tmp 3 for the water product, life 1 against life 2 for
// burning out. The lava row has spent life and both tmp bits, yet must come through unchanged.
const BurnOutCase BurnOutCases[] = {
	{"cool fire turns to smoke", PT_FIRE, 1, 0, 0, 600.0f, PT_SMKE, 250, 269, 0},
	{"hot fire stays fire", PT_FIRE, 1, 0, 0, 700.0f, PT_FIRE, 1, 1, 0},
	{"hydrogen and oxygen fire leaves water", PT_FIRE, 1, 3, 0, 700.0f, PT_DSTW, 0, 0, PT_FIRE},
	{"one combustion bit is not enough", PT_FIRE, 1, 1, 0, 600.0f, PT_SMKE, 250, 269, 0},
	{"fire with life left does not burn out", PT_FIRE, 2, 3, 0, 600.0f, PT_FIRE, 2, 2, 0},
	{"spent fire below zero life burns out", PT_FIRE, -3, 0, 0, 300.0f, PT_SMKE, 250, 269, 0},
	{"ionised plasma falls back to noble gas", PT_PLSM, 1, 3, PT_NBLE, 5000.0f, PT_NBLE, 0, 0, PT_NBLE},
	{"plasma with both bits leaves water", PT_PLSM, 1, 3, 0, 5000.0f, PT_DSTW, 0, 0, PT_FIRE},
	{"plain plasma stays until its countdown", PT_PLSM, 1, 0, 0, 500.0f, PT_PLSM, 1, 1, 0},
	{"lava never burns out", PT_LAVA, 0, 3, PT_STNE, 500.0f, PT_LAVA, 0, 0, PT_STNE},
};

class BurnOut : public testing::TestWithParam<BurnOutCase>
{
};

// Runs one update on a flame with no neighbours, so that only the burn-out rules can act. The
// result must be 0 even in rows where the type changes.
TEST_P(BurnOut, LoneFlameEndsAsItsProduct)
{
	const BurnOutCase &c = GetParam();
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int i = Place(*sim, c.type, X, Y);
	// A negative index means nothing was placed, and the writes below would then land outside the
	// particle array.
	ASSERT_GE(i, 0);
	sim->parts[i].life = c.life;
	sim->parts[i].tmp = c.tmp;
	sim->parts[i].ctype = c.ctype;
	sim->parts[i].temp = c.temp;

	EXPECT_EQ(Update(*sim, i), 0);
	EXPECT_EQ(sim->parts[i].type, c.expectType);
	// The type is checked by position as well as in the particle, because a change that reached
	// only one of the two would leave the map and the particle list in disagreement.
	EXPECT_EQ(TypeAt(*sim, X, Y), c.expectType);
	EXPECT_GE(sim->parts[i].life, c.expectLifeMin);
	EXPECT_LE(sim->parts[i].life, c.expectLifeMax);
	EXPECT_EQ(sim->parts[i].ctype, c.expectCtype);
}

INSTANTIATE_TEST_SUITE_P(FireTest, BurnOut, testing::ValuesIn(BurnOutCases),
                         [](const testing::TestParamInfo<BurnOutCase> &info) {
	                         // GoogleTest accepts only letters, digits and underscores in a
	                         // parameter name, so "lava never burns out" becomes
	                         // lava_never_burns_out. Names must also stay unique after this step:
	                         // two rows that differ only in punctuation would collide.
	                         std::string name = info.param.name;
	                         // The cast inside the loop matters because isalnum is undefined for
	                         // negative values, which a plain char can hold.
	                         for (char &ch : name)
		                         if (!isalnum((unsigned char)ch))
			                         ch = '_';
	                         return name;
                         });

class FireTest : public ElementWorld
{
};

// Gives the flame up to 50 tries, since ignition is a matter of chance, and then checks every
// field that ignition sets on the gas.
TEST_F(FireTest, IgnitesAFlammableNeighbourNextToOpenSpace)
{
	int fire = Place(*sim, PT_FIRE, X, Y);
	int gas = Place(*sim, PT_GAS, X + 1, Y);
	ASSERT_TRUE(UpdateUntil(*sim, fire, 50, [&] { return sim->parts[gas].type == PT_FIRE; }));

	// Ignition changes the particle in place, so the index returned for the gas still refers to it
	// after it has become fire.
	const Particle &lit = sim->parts[gas];
	// 695.15 K plus half of GAS's flammability of 600.
	EXPECT_FLOAT_EQ(lit.temp, 995.15f);
	EXPECT_GE(lit.life, 180);
	EXPECT_LE(lit.life, 259);
	EXPECT_EQ(lit.ctype, 0);
	EXPECT_EQ(lit.tmp, 0);
	EXPECT_EQ(TypeAt(*sim, X + 1, Y), PT_FIRE);
	// GAS is not explosive: no pressure from its ignition.
	EXPECT_EQ(sim->pressure[Y / CellSize][X / CellSize], 0.0f);
}

TEST_F(FireTest, FireBurnsWoodDownToSmoke)
{
	// A flame ignites the wood beside it; the new flame, once cooled and spent, leaves smoke.
	int fire = Place(*sim, PT_FIRE, X, Y);
	int wood = Place(*sim, PT_WOOD, X, Y + 1);
	ASSERT_TRUE(UpdateUntil(*sim, fire, 2000, [&] { return sim->parts[wood].type == PT_FIRE; }));
	// Puts the new flame straight into the state of a spent, cool one instead of waiting for it to
	// get there: life 1 and 500 K, below the 600 K at which the burn-out table already expects
	// smoke.
	sim->parts[wood].life = 1;
	sim->parts[wood].temp = 500.0f;
	rules::Update(*sim, wood);
	EXPECT_EQ(sim->parts[wood].type, PT_SMKE);
	EXPECT_GE(sim->parts[wood].life, 250);
}

// Surrounds the flame completely, so that no open pixel lies within its reach. Wood then must not
// catch in 200 updates, while gunpowder must, which shows that explosives are exempt from the need
// for open space.
TEST_F(FireTest, EnclosedFlameIgnitesOnlyExplosives)
{
	struct Case
	{
		int fuel;
		bool ignites;
	};
	for (Case c : {Case{PT_WOOD, false}, Case{PT_GUNP, true}})
	{
		SCOPED_TRACE(c.fuel);
		sim->rng.Seed(1);
		sim = NewWorld();
		int fire = Place(*sim, PT_FIRE, X, Y);
		// Fills the 5 by 5 block around the flame except its centre, 24 particles in all.
		for (int rx = -2; rx <= 2; rx++)
			for (int ry = -2; ry <= 2; ry++)
				if (rx || ry)
					Place(*sim, c.fuel, X + rx, Y + ry);

		int lit = 0;
		// Stops after the first update that lights anything. Running on would count the same
		// burning particles again, and the total would no longer match the pressure added.
		for (int n = 0; n < 200 && !lit; n++)
		{
			rules::Update(*sim, fire);
			for (int rx = -2; rx <= 2; rx++)
				for (int ry = -2; ry <= 2; ry++)
					if ((rx || ry) && TypeAt(*sim, X + rx, Y + ry) == PT_FIRE)
						lit++;
		}
		// For gunpowder the count is also the yardstick for the pressure: three grains lit in one
		// update must leave 0.75. For wood the count is 0, so the pressure must be exactly 0 as
		// well.
		EXPECT_EQ(lit > 0, c.ignites);
		// Each explosive that catches adds a quarter to the pressure of the flame's own cell.
		EXPECT_EQ(sim->pressure[Y / CellSize][X / CellSize], 0.25f * (c.ignites ? lit : 0));
	}
}

TEST_F(FireTest, LowPressureStopsIgnition)
{
	int fire = Place(*sim, PT_FIRE, X, Y);
	int gas = Place(*sim, PT_GAS, X + 1, Y);
	// 600 + (int)(10 x -60) is 0: the chance can never be met.
	sim->pressure[Y / CellSize][(X + 1) / CellSize] = -60.0f;
	// The condition is any change away from GAS, not just a change to fire, so all 300 updates
	// must leave the gas as it was.
	EXPECT_FALSE(UpdateUntil(*sim, fire, 300, [&] { return sim->parts[gas].type != PT_GAS; }));
}

// Runs the burn step for different callers and checks which targets each may light. The rows pair
// a refusal with a caller or state that does ignite the same material, so a target that could
// never burn at all would not pass unnoticed.
TEST_F(FireTest, CallersThatNeverIgniteSomeMaterials)
{
	struct Case
	{
		const char *name;
		int caller, target, targetLife;
		bool ignites;
	};
	const Case cases[] = {
		{"fire ignites rubidium", PT_FIRE, PT_RBDM, 0, true},
		{"spark never ignites rubidium", PT_SPRK, PT_RBDM, 0, false},
		{"spark never ignites liquid rubidium", PT_SPRK, PT_LRBD, 0, false},
		{"spark never ignites insulator", PT_SPRK, PT_INSL, 0, false},
		{"photon never ignites insulator", PT_PHOT, PT_INSL, 0, false},
		{"fire ignites insulator", PT_FIRE, PT_INSL, 0, true},
		{"dry sponge burns", PT_FIRE, PT_SPNG, 0, true},
		{"wet sponge does not", PT_FIRE, PT_SPNG, 5, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		// The spark starts as METL and is changed in place, so the index keeps referring to the
		// caller whichever type the row asks for.
		int caller = Place(*sim, c.caller == PT_SPRK ? PT_METL : c.caller, X, Y);
		ASSERT_GE(caller, 0);
		if (c.caller == PT_SPRK)
			sim->part_change_type(caller, X, Y, PT_SPRK);
		// The target sits two pixels away with nothing in between, which leaves open space beside
		// it for ordinary ignition.
		int target = Place(*sim, c.target, X + 2, Y);
		sim->parts[target].life = c.targetLife;
		// Passes the burn step explicitly, so that sparks and photons are run through it too
		// rather than through whatever update their own type has. Rows that must not ignite use up
		// all 3000 tries; the others stop at the first success.
		bool lit = UpdateUntil(*sim, caller, 3000, [&] { return sim->parts[target].type == PT_FIRE; },
		                       &Element_FIRE::update);
		EXPECT_EQ(lit, c.ignites);
	}
}

// A single update with no retry loop: the thermite must turn molten the first time the flame
// reaches it. Its place, one left and two down, also tests a pixel off the straight axes.
TEST_F(FireTest, FlameTurnsThermiteIntoMoltenThermite)
{
	int fire = Place(*sim, PT_FIRE, X, Y);
	int thrm = Place(*sim, PT_THRM, X - 1, Y + 2);
	// Read from the thermite's own cell before the update, because one of the two outcomes adds 50
	// to whatever is there.
	float before = sim->pressure[(Y + 2) / CellSize][(X - 1) / CellSize];
	rules::Update(*sim, fire);

	const Particle &t = sim->parts[thrm];
	ASSERT_EQ(t.type, PT_LAVA);
	EXPECT_EQ(t.temp, 3500.0f);
	// Chance decides between two results, and the test accepts either: thermite that stays molten
	// with its own life and tmp, or molten BMTL with a burst of pressure. Only the temperature is
	// common to both.
	if (t.ctype == PT_THRM)
	{
		EXPECT_EQ(t.life, 400);
		EXPECT_EQ(t.tmp, 20);
	}
	else
	{
		EXPECT_EQ(t.ctype, PT_BMTL);
		EXPECT_EQ(sim->pressure[(Y + 2) / CellSize][(X - 1) / CellSize], before + 50.0f);
	}
}

// Calls the burn step directly with a spark as the caller. A flame converts thermite in one
// update, so 50 updates without a change show that the caller's type decides.
TEST_F(FireTest, SparkLeavesThermiteAlone)
{
	int spark = Place(*sim, PT_METL, X, Y);
	sim->part_change_type(spark, X, Y, PT_SPRK);
	int thrm = Place(*sim, PT_THRM, X + 1, Y);
	for (int n = 0; n < 50; n++)
		Element_FIRE::update(sim.get(), spark, X, Y, 7, 8, sim->parts, sim->pmap);
	EXPECT_EQ(sim->parts[thrm].type, PT_THRM);
}

TEST_F(FireTest, FlameHastensCoalAndMoltenIronTakesUpCoal)
{
	int fire = Place(*sim, PT_FIRE, X, Y);
	int coal = Place(*sim, PT_COAL, X + 1, Y);
	sim->parts[coal].life = 110;
	// Waits for the first change of any size, so the 99 checked next shows that one step takes the
	// coal from 110 straight there instead of counting it down.
	ASSERT_TRUE(UpdateUntil(*sim, fire, 20000, [&] { return sim->parts[coal].life != 110; }));
	EXPECT_EQ(sim->parts[coal].life, 99);
	EXPECT_EQ(sim->parts[coal].type, PT_COAL);

	// The second half uses a world of its own, so that the flame and coal from the first half
	// cannot take part.
	auto world = NewWorld();
	int lava = Place(*world, PT_LAVA, X, Y);
	world->parts[lava].ctype = PT_IRON;
	int carbon = Place(*world, PT_BCOL, X, Y - 1);
	ASSERT_TRUE(UpdateUntil(*world, lava, 20000, [&] { return world->parts[lava].ctype != PT_IRON; }));
	EXPECT_EQ(world->parts[lava].ctype, PT_METL);
	// The coal is used up: one BCOL turns one molten IRON into molten METL, and its pixel must be
	// empty afterwards.
	EXPECT_EQ(world->parts[carbon].type, 0);
	EXPECT_EQ(TypeAt(*world, X, Y - 1), 0);
}

// Both particles must change together or not at all. With pressure 2 the limit is 2887.15 + 50 +
// 20 = 2957.15 K, so 2950 K fails there although it would be enough at pressure 0.
TEST_F(FireTest, MoltenQuartzAndClayMakeCeramicOnlyWhenHotEnough)
{
	struct Case
	{
		float temp, pressure;
		bool forms;
	};
	// CRMC melts at 2887.15 K; the quartz must be 50 K above that plus ten times the pressure.
	const Case cases[] = {
		{2937.15f, 0.0f, true},
		{2937.0f, 0.0f, false},
		{2937.15f, -20.0f, true},
		{2957.15f, 2.0f, true},
		{2950.0f, 2.0f, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int quartz = Place(*sim, PT_LAVA, X, Y);
		int clay = Place(*sim, PT_LAVA, X + 1, Y);
		sim->parts[quartz].ctype = PT_QRTZ;
		sim->parts[quartz].temp = c.temp;
		sim->parts[clay].ctype = PT_CLST;
		// The clay is left far too cold, which shows that only the temperature of the quartz
		// counts.
		sim->parts[clay].temp = 300.0f;
		sim->pressure[Y / CellSize][X / CellSize] = c.pressure;
		rules::Update(*sim, quartz);
		EXPECT_EQ(sim->parts[quartz].ctype, c.forms ? PT_CRMC : PT_QRTZ);
		EXPECT_EQ(sim->parts[clay].ctype, c.forms ? PT_CRMC : PT_CLST);
	}
}

TEST_F(FireTest, MoltenHeatConductorMeltsHotHeatConductor)
{
	int lava = Place(*sim, PT_LAVA, X, Y);
	sim->parts[lava].ctype = PT_HEAC;
	int cold = Place(*sim, PT_HEAC, X + 1, Y);
	int hot = Place(*sim, PT_HEAC, X - 1, Y);
	// The two solid conductors differ only in temperature, so the molten one beside them must
	// choose by heat. The cold one is checked at the moment the hot one melts.
	sim->parts[hot].temp = 1900.0f;
	ASSERT_TRUE(UpdateUntil(*sim, lava, 20, [&] { return sim->parts[hot].type == PT_LAVA; }));
	EXPECT_EQ(sim->parts[hot].ctype, PT_HEAC);
	EXPECT_EQ(sim->parts[cold].type, PT_HEAC);
}

// The water lies at the corner of the reach, two pixels away on both axes. The update returns 0
// although the flame has removed itself, unlike the ember's update, which returns 1 when it goes
// out.
TEST_F(FireTest, LegacyFlameAndWaterPutEachOtherOut)
{
	sim->legacyEnable = 1;
	int fire = Place(*sim, PT_FIRE, X, Y);
	int water = Place(*sim, PT_WATR, X + 2, Y + 2);
	EXPECT_EQ(rules::Update(*sim, fire), 0);
	EXPECT_EQ(sim->parts[fire].type, 0);
	EXPECT_EQ(sim->parts[water].type, 0);
	EXPECT_EQ(TypeAt(*sim, X, Y), 0);
}

// The lava holds METL but still sets as STNE, so its ctype has no say in what it becomes. An
// expected type of 0 means that the coolant is gone.
TEST_F(FireTest, LegacyLavaQuenchesIntoStone)
{
	struct Case
	{
		int coolant, coolantAfter, lavaCtypeAfter;
	};
	// Water is used up and resets the lava's ctype; ice melts and the stone keeps it.
	const Case cases[] = {
		{PT_WATR, 0, 0},
		{PT_SLTW, 0, 0},
		{PT_ICEI, PT_WATR, PT_METL},
		{PT_SNOW, PT_WATR, PT_METL},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.coolant);
		sim->rng.Seed(1);
		sim = NewWorld();
		sim->legacyEnable = 1;
		int lava = Place(*sim, PT_LAVA, X, Y);
		sim->parts[lava].ctype = PT_METL;
		int coolant = Place(*sim, c.coolant, X, Y + 1);
		EXPECT_EQ(rules::Update(*sim, lava), 0);
		EXPECT_EQ(sim->parts[lava].type, PT_STNE);
		EXPECT_EQ(sim->parts[lava].life, 0);
		EXPECT_EQ(sim->parts[lava].ctype, c.lavaCtypeAfter);
		EXPECT_EQ(sim->parts[coolant].type, c.coolantAfter);
	}
}

// Repeats the same lava and water with two kinds of wall over the water's cell. A plain wall must
// protect the water, while the streamline lets the lava use it up as if nothing were there.
TEST_F(FireTest, LegacyWallsShieldAllButTheStreamline)
{
	for (int wall : {WL_WALL, WL_STREAM})
	{
		SCOPED_TRACE(wall);
		sim->rng.Seed(1);
		sim = NewWorld();
		sim->legacyEnable = 1;
		// The lava's pixel opens cell column 25; the water two pixels left lies in column 24, under the wall.
		int lava = Place(*sim, PT_LAVA, X, Y);
		int water = Place(*sim, PT_WATR, X - 2, Y);
		sim->wallMap[Y / CellSize][(X - 2) / CellSize] = (uint8_t)wall;
		rules::Update(*sim, lava);
		if (wall == WL_STREAM)
		{
			EXPECT_EQ(sim->parts[water].type, 0);
		}
		else
		{
			EXPECT_EQ(sim->parts[water].type, PT_WATR);
		}
	}
}

TEST_F(FireTest, LegacyFlamesDoNotMeltMetalButLavaDoes)
{
	for (int caller : {PT_FIRE, PT_PLSM, PT_LAVA})
	{
		SCOPED_TRACE(caller);
		sim->rng.Seed(1);
		sim = NewWorld();
		sim->legacyEnable = 1;
		int flame = Place(*sim, caller, X, Y);
		// Keeps the life well above 1, the value at which a cool flame burns out, so that the
		// caller stays a flame while it tries.
		sim->parts[flame].life = 100;
		int metal = Place(*sim, PT_METL, X + 1, Y);
		// METL has Meltable 1: one in a thousand per frame at pressure 1 or less.
		bool melted = UpdateUntil(*sim, flame, 20000, [&] { return sim->parts[metal].type == PT_LAVA; });
		// At one chance in a thousand, 20000 updates would all miss with a probability of about 2
		// in a billion, so a metal that is still solid means the caller is refused, not unlucky.
		EXPECT_EQ(melted, caller == PT_LAVA);
		if (melted)
		{
			EXPECT_EQ(sim->parts[metal].ctype, PT_METL);
			EXPECT_GE(sim->parts[metal].life, 240);
			EXPECT_LE(sim->parts[metal].life, 359);
		}
	}
}

// Sand is the counterpart to metal in the test above: here a plain flame is enough. The ctype must
// be GLAS rather than SAND, so the melt remembers its product and not its source.
TEST_F(FireTest, LegacyMeltsSandIntoMoltenGlass)
{
	sim->legacyEnable = 1;
	int fire = Place(*sim, PT_FIRE, X, Y);
	int sand = Place(*sim, PT_SAND, X + 1, Y);
	ASSERT_TRUE(UpdateUntil(*sim, fire, 5000, [&] { return sim->parts[sand].type == PT_LAVA; }));
	EXPECT_EQ(sim->parts[sand].ctype, PT_GLAS);
}

// Lava and water this close would quench in a single update in legacy mode; without it, 100
// updates must leave both alone.
TEST_F(FireTest, NoLegacyRulesWithoutLegacyMode)
{
	int lava = Place(*sim, PT_LAVA, X, Y);
	int water = Place(*sim, PT_WATR, X + 1, Y);
	for (int n = 0; n < 100; n++)
		rules::Update(*sim, lava);
	EXPECT_EQ(sim->parts[lava].type, PT_LAVA);
	EXPECT_EQ(sim->parts[water].type, PT_WATR);
}

// The neighbour touches only diagonally, which must be enough to put the ember out. The return
// value has to agree with the ember's fate: 1 when it has been removed, 0 when it lives on.
TEST_F(FireTest, EmberGoesOutOnTouchingMatterThatIsNotEmberSafe)
{
	struct Case
	{
		int neighbour;
		bool goesOut;
	};
	const Case cases[] = {
		{0, false},       {PT_SAND, true}, {PT_WOOD, true}, {PT_WATR, true}, {PT_GLAS, false},
		{PT_EMBR, false}, {PT_BOMB, false}, {PT_IGNT, false}, {PT_DMG, false}, {PT_GAS, false},
		{PT_PHOT, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.neighbour);
		sim->rng.Seed(1);
		sim = NewWorld();
		int ember = Place(*sim, PT_EMBR, X, Y);
		// A neighbour of 0 stands for the empty surroundings case and is not a type to place.
		if (c.neighbour)
		{
			ASSERT_GE(Place(*sim, c.neighbour, X + 1, Y + 1), 0);
		}
		EXPECT_EQ(rules::Update(*sim, ember), c.goesOut ? 1 : 0);
		EXPECT_EQ(sim->parts[ember].type, c.goesOut ? 0 : PT_EMBR);
	}
}

// Graphics.

TEST_F(FireTest, FlameAndPlasmaAreDrawnFromTheRendererRampsByLife)
{
	Renderer ren(nullptr, sim.get());
	// Both ramps are indexed below, so a missing one must end the test before it is read.
	ASSERT_NE(ren.flameGradient, nullptr);
	ASSERT_NE(ren.plasmaGradient, nullptr);
	struct Case
	{
		int type, life;
		const unsigned char *ramp;
		int entry, pixelMode;
	};
	const Case cases[] = {
		{PT_FIRE, 300, ren.flameGradient, 199, 0x10000},
		{PT_FIRE, 199, ren.flameGradient, 199, 0x10000},
		{PT_FIRE, 100, ren.flameGradient, 100, 0x10000},
		{PT_FIRE, 0, ren.flameGradient, 0, 0x10000},
		{PT_FIRE, -5, ren.flameGradient, 0, 0x10000},
		{PT_PLSM, 250, ren.plasmaGradient, 199, 0x10088},
		{PT_PLSM, 50, ren.plasmaGradient, 50, 0x10088},
		{PT_PLSM, -1, ren.plasmaGradient, 0, 0x10088},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.type << " life " << c.life);
		Particle p = Make(c.type, c.life);
		Drawn d = Draw(ren, p);
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ(d.pixelMode, c.pixelMode);
		// Each ramp entry takes three bytes, and life is held to entries 0 to 199: a life of 300
		// reads bytes 597 to 599, and a life of -5 reads bytes 0 to 2.
		EXPECT_EQ(d.colr, c.ramp[3 * c.entry]);
		EXPECT_EQ(d.colg, c.ramp[3 * c.entry + 1]);
		EXPECT_EQ(d.colb, c.ramp[3 * c.entry + 2]);
		EXPECT_EQ(d.firea, 255);
		EXPECT_EQ(d.firer, d.colr);
		EXPECT_EQ(d.fireg, d.colg);
		EXPECT_EQ(d.fireb, d.colb);
		EXPECT_EQ(d.cola, 255);
	}
	// Fixed ramp points: the flame's 0.5 stop and the plasma's 0.25 stop.
	Particle flame = Make(PT_FIRE, 100);
	// The cases above compare the drawing with the ramp it was read from, and would pass with
	// wrong colours in the ramp itself. These constants pin it down: life 100 of 200 is the
	// halfway point.
	Drawn d = Draw(ren, flame);
	EXPECT_EQ((d.colr << 16) | (d.colg << 8) | d.colb, 0x60300F);
	Particle plasma = Make(PT_PLSM, 50);
	d = Draw(ren, plasma);
	EXPECT_EQ((d.colr << 16) | (d.colg << 8) | d.colb, 0x301040);
}

// The table entry is life / 2, so lives 399 and 398 share entry 199 and life 1 already falls to
// entry 0. Negative life is held at entry 0, which is black.
TEST_F(FireTest, ColdFlameIsDrawnFromItsTableAtHalfLife)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		int life;
		unsigned colour;
	};
	const Case cases[] = {
		{399, 0x5EC1C4}, {398, 0x5EC1C4}, {1, 0x000000}, {20, 0x04040B}, {100, 0x211F4E},
		{200, 0x40598A}, {300, 0x5496AE}, {-7, 0x000000},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.life);
		Particle p = Make(PT_HFLM, c.life);
		Drawn d = Draw(ren, p);
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ((unsigned)((d.colr << 16) | (d.colg << 8) | d.colb), c.colour);
		EXPECT_EQ(d.firer, d.colr);
		EXPECT_EQ(d.fireg, d.colg);
		EXPECT_EQ(d.fireb, d.colb);
		EXPECT_EQ(d.firea, 255);
		EXPECT_EQ(d.pixelMode, 0x10000);
	}
}

// Takes the largest value of each channel over all 200 entries. The maxima 94, 193 and 196 are
// 0x5EC1C4, the colour drawn at life 399, and entry 150 is the 0x5496AE drawn at life 300.
TEST_F(FireTest, ColdFlameTableStaysWithinItsPaleBlue)
{
	int maxR = 0, maxG = 0, maxB = 0;
	for (int k = 0; k < 200; k++)
	{
		maxR = std::max(maxR, (int)Element_CFLM::hflm_data[3 * k]);
		maxG = std::max(maxG, (int)Element_CFLM::hflm_data[3 * k + 1]);
		maxB = std::max(maxB, (int)Element_CFLM::hflm_data[3 * k + 2]);
	}
	EXPECT_EQ(maxR, 94);
	EXPECT_EQ(maxG, 193);
	EXPECT_EQ(maxB, 196);
	EXPECT_EQ(Element_CFLM::hflm_data[3 * 150], 84);
	EXPECT_EQ(Element_CFLM::hflm_data[3 * 150 + 1], 150);
	EXPECT_EQ(Element_CFLM::hflm_data[3 * 150 + 2], 174);
}

// The ember's tmp picks the way it is drawn: 0 a spark, 1 a firework spark, 2 a flash. In the dim
// firework row the channels 0, 10 and 20 come out as 0, 30 and 60, while the bright colour passes
// through unchanged.
TEST_F(FireTest, EmbersAreDrawnAsSparksFireworkSparksOrFlashes)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		const char *name;
		int life, ctype, tmp;
		unsigned dcolour;
		int decorations;
		int pixelMode, cola, colr, colg, colb, firea;
	};
	const Case cases[] = {
		{"plain spark", 100, 0, 0, 0, 1, 0x90, 255, 0xFF, 0xF2, 0x88, 0},
		{"fading spark", 10, 0, 0, 0, 1, 0x90, 40, 0xFF, 0xF2, 0x88, 0},
		{"dim firework colour is lifted", 30, 0x000A14, 1, 0, 1, 0x10108, 180, 0, 30, 60, 60},
		{"bright firework colour kept", 30, 0x80FF20, 1, 0, 1, 0x10108, 180, 0x80, 0xFF, 0x20, 60},
		{"uncoloured firework spark is white", 50, 0, 1, 0, 1, 0x10108, 260, 255, 255, 255, 140},
		{"flash", 5, 0, 2, 0, 1, 0x10001, 255, 255, 255, 255, 255},
		{"decorated spark", 100, 0, 0, 0xFF0000FF, 1, 0x90, 255, 0, 0, 254, 0},
		{"decoration hidden", 100, 0, 0, 0xFF0000FF, 0, 0x90, 255, 0xFF, 0xF2, 0x88, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		// The renderer is shared by all rows, so the switch is set afresh each time; otherwise the
		// row that hides decorations would affect any row added after it.
		ren.decorationsEnabled = c.decorations;
		Particle p = Make(PT_EMBR, c.life, c.ctype, c.tmp);
		p.dcolour = c.dcolour;
		Drawn d = Draw(ren, p);
		// The glow must have the same colour as the pixel in every row, hence the repeated
		// channels; only its strength, firea, has a column of its own.
		ExpectDrawn(d, {0, c.pixelMode, c.cola, c.colr, c.colg, c.colb, c.firea, c.colr, c.colg, c.colb});
	}
}
} // namespace
