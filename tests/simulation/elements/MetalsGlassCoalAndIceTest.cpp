// Iron, breakable metal, gold, glass, coal, ceramic, goo and ice: the solids that rust, break,
// repair, shatter, burn, crumble and freeze, stepped frame by frame and rule by rule, and the
// colours they are drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
// Turns the metal at (x, y) into a spark with the given life.
int Spark(Simulation &sim, int x, int y, int life)
{
	Place(sim, PT_METL, x, y);
	int s = sim.create_part(-3, x, y, PT_SPRK);
	sim.parts[s].life = life;
	return s;
}

// Iron and breakable metal.

class MetalsGlassCoalAndIceTest : public ElementWorld
{
};

TEST_F(MetalsGlassCoalAndIceTest, IronRustsNextToOxygenIntoBreakingMetal)
{
	struct Case
	{
		const char *name;
		int oxidiser;
		int ironLife;
		int frames;
		bool rusts;
	};
	const Case cases[] = {
		{"liquid oxygen at once", PT_LO2, 0, 1, true},
		{"oxygen gas in time", PT_O2, 0, 200, true},
		{"salt water in time", PT_SLTW, 0, 200, true},
		{"not while sparked", PT_O2, 1000, 200, false},
		{"not next to stone", PT_STNE, 0, 200, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		Box(*sim, 290, 290, 310, 310);
		// The iron comes first in the pass, so it meets the liquid oxygen before that can boil.
		int iron = Place(*sim, PT_IRON, 300, 309);
		sim->parts[iron].life = c.ironLife;
		for (int x = 291; x < 310; x++)
			for (int y = 291; y < 310; y++)
				if (x != 300 || y != 309)
					Place(*sim, c.oxidiser, x, y);
		Frames(*sim, c.frames);
		if (c.frames == 1)
		{
			// Rust is metal that has just started to break.
			ASSERT_EQ(sim->parts[iron].type, PT_BMTL);
			EXPECT_GE(sim->parts[iron].tmp, 20);
			EXPECT_LE(sim->parts[iron].tmp, 29);
		}
		else if (c.rusts)
			// Breaking by now, or already crumbled.
			EXPECT_TRUE(sim->parts[iron].type == PT_BMTL || sim->parts[iron].type == PT_BRMT);
		else
			EXPECT_EQ(sim->parts[iron].type, PT_IRON);
	}
}

TEST_F(MetalsGlassCoalAndIceTest, RustSpreadsAlongIronAndCrumblesIntoBrokenMetal)
{
	Block(*sim, PT_DMND, 250, 303, 350, 306);
	Block(*sim, PT_IRON, 280, 300, 300, 302);
	Place(*sim, PT_LO2, 279, 302);
	int iron = CountOf(*sim, PT_IRON);
	Frames(*sim, 1);
	EXPECT_EQ(CountOf(*sim, PT_BMTL), 2);
	Frames(*sim, 1499);
	// More metal broke than the two pieces the oxygen touched, and most of it has crumbled.
	int broken = CountOf(*sim, PT_BMTL) + CountOf(*sim, PT_BRMT);
	EXPECT_GT(broken, 2);
	EXPECT_GT(CountOf(*sim, PT_BRMT), broken / 2);
	EXPECT_EQ(CountOf(*sim, PT_IRON) + broken, iron);
}

TEST_F(MetalsGlassCoalAndIceTest, BreakingMetalPassesItsCountdownOn)
{
	struct Case
	{
		int tmp;
		int neighbourLow, neighbourHigh, ownAfter;
	};
	// After its decrement 8 passes on 8 - 0..4; at 7 or below both crumble next.
	for (Case c : {Case{9, 4, 8, 8}, Case{8, 1, 1, 1}, Case{3, 1, 1, 1}})
	{
		SCOPED_TRACE(c.tmp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int bmtl = Place(*sim, PT_BMTL, X, Y);
		int iron = Place(*sim, PT_IRON, X + 1, Y);
		bool converted = false;
		for (int k = 0; k < 500 && !converted; k++)
		{
			sim->parts[bmtl].tmp = c.tmp;
			rules::Update(*sim, bmtl);
			converted = sim->parts[iron].type == PT_BMTL;
		}
		ASSERT_TRUE(converted);
		EXPECT_GE(sim->parts[iron].tmp, c.neighbourLow);
		EXPECT_LE(sim->parts[iron].tmp, c.neighbourHigh);
		EXPECT_EQ(sim->parts[bmtl].tmp, c.ownAfter);
	}
}

TEST_F(MetalsGlassCoalAndIceTest, BrokenMetalCountdownEndsInBrokenMetal)
{
	int bmtl = Place(*sim, PT_BMTL, X, Y);
	sim->parts[bmtl].tmp = 1;
	int updates = 0;
	while (sim->parts[bmtl].type == PT_BMTL && updates < 20000)
	{
		EXPECT_EQ(rules::Update(*sim, bmtl), 0);
		updates++;
	}
	EXPECT_EQ(sim->parts[bmtl].type, PT_BRMT);
	EXPECT_EQ(sim->parts[bmtl].tmp, 0);

	// Sound metal (tmp 0) never breaks by itself.
	int sound = Place(*sim, PT_BMTL, X + 10, Y);
	for (int k = 0; k < 5000; k++)
		rules::Update(*sim, sound);
	EXPECT_EQ(sim->parts[sound].type, PT_BMTL);
}

// Gold.

TEST_F(MetalsGlassCoalAndIceTest, GoldRepairsBreakingMetalInStraightLines)
{
	Place(*sim, PT_GOLD, 300, 200);
	int straight = Place(*sim, PT_BMTL, 303, 200);
	int below = Place(*sim, PT_BMTL, 300, 204);
	int diagonal = Place(*sim, PT_BMTL, 302, 202);
	for (int b : {straight, below, diagonal})
		sim->parts[b].tmp = 25;
	Frames(*sim, 300);
	for (int b : {straight, below})
	{
		EXPECT_EQ(sim->parts[b].type, PT_IRON);
		EXPECT_EQ(sim->parts[b].tmp, 0);
	}
	// Out of line: it goes on breaking (still counting down, or already crumbled).
	EXPECT_NE(sim->parts[diagonal].type, PT_IRON);
	EXPECT_TRUE(sim->parts[diagonal].type == PT_BRMT || sim->parts[diagonal].tmp == 1);
}

TEST_F(MetalsGlassCoalAndIceTest, GoldTakesSparksOnlyFromFourPixelsAway)
{
	struct Case
	{
		const char *name;
		int dx, dy, sparkLife, goldLife;
		bool sparks;
	};
	const Case cases[] = {
		{"four to the left", -4, 0, 3, 0, true},
		{"four below", 0, 4, 1, 0, true},
		{"three to the right", 3, 0, 3, 0, false},
		{"five above", 0, -5, 3, 0, false},
		{"diagonal", 4, 4, 3, 0, false},
		{"a fresh spark", 4, 0, 4, 0, false},
		{"gold still cooling down", 4, 0, 3, 2, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int gold = Place(*sim, PT_GOLD, X, Y);
		sim->parts[gold].life = c.goldLife;
		Spark(*sim, X + c.dx, Y + c.dy, c.sparkLife);
		EXPECT_EQ(rules::Update(*sim, gold), 0);
		EXPECT_EQ(sim->parts[gold].type, c.sparks ? PT_SPRK : PT_GOLD);
		if (c.sparks)
		{
			EXPECT_EQ(sim->parts[gold].life, 4);
			EXPECT_EQ(sim->parts[gold].ctype, PT_GOLD);
		}
	}
}

TEST_F(MetalsGlassCoalAndIceTest, GoldAbsorbsNeutronsPassingThrough)
{
	int gold = Place(*sim, PT_GOLD, X, Y);
	int neut = Place(*sim, PT_NEUT, X, Y);
	ASSERT_EQ(TYP(sim->photons[Y][X]), PT_NEUT);
	for (int k = 0; k < 200 && sim->parts[neut].type == PT_NEUT; k++)
		rules::Update(*sim, gold);
	EXPECT_EQ(sim->parts[neut].type, 0);
	EXPECT_EQ(sim->parts[gold].type, PT_GOLD);
}

// Glass.

TEST_F(MetalsGlassCoalAndIceTest, GlassShattersOnlyUnderASuddenPressureChange)
{
	struct Case
	{
		const char *name;
		float step;  // added to every cell before each frame
		int frames;
		int becomes;
	};
	const Case cases[] = {
		{"blast", 10.0f, 1, PT_BGLA},
		{"sudden suction", -1.0f, 1, PT_BGLA},
		{"slowly rising", 0.1f, 60, PT_GLAS},
		{"still air", 0.0f, 60, PT_GLAS},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int glass = Place(*sim, PT_GLAS, 300, 200);
		for (int k = 0; k < c.frames; k++)
		{
			for (int cy = 0; cy < CellRows; cy++)
				for (int cx = 0; cx < CellColumns; cx++)
					sim->pressure[cy][cx] += c.step;
			Frames(*sim, 1);
		}
		EXPECT_EQ(sim->parts[glass].type, c.becomes);
	}
}

// Coal.

TEST_F(MetalsGlassCoalAndIceTest, LitCoalSmouldersForItsLifeThenBecomesFire)
{
	for (int t : {PT_COAL, PT_BCOL})
	{
		SCOPED_TRACE(t);
		sim->rng.Seed(1);
		sim = NewWorld();
		Block(*sim, PT_DMND, 280, 201, 320, 204);
		int coal = Place(*sim, t, 300, 200);
		sim->parts[coal].life = 99;
		int mostFire = 0;
		for (int k = 0; k < 99; k++)
		{
			Frames(*sim, 1);
			ASSERT_EQ(sim->parts[coal].type, t);
			EXPECT_EQ(sim->parts[coal].life, 98 - k);
			mostFire = std::max(mostFire, CountOf(*sim, PT_FIRE));
		}
		// It threw flames around it while it smouldered, and they heated it.
		EXPECT_GT(mostFire, 0);
		EXPECT_GT(sim->parts[coal].tmp2, 400);
		Frames(*sim, 1);
		EXPECT_EQ(sim->parts[coal].type, PT_FIRE);
	}
}

TEST_F(MetalsGlassCoalAndIceTest, FlameSetsACoalHeapBurning)
{
	Block(*sim, PT_DMND, 250, 303, 350, 306);
	Block(*sim, PT_COAL, 294, 295, 306, 302);
	int coal = CountOf(*sim, PT_COAL);
	int mostBurning = 0;
	for (int k = 0; k < 1200; k++)
	{
		// A steady burner on top of the heap.
		if (k % 50 == 0)
			Place(*sim, PT_FIRE, 300, 294);
		Frames(*sim, 1);
		int burning = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == PT_COAL && sim->parts[i].life < 100)
				burning++;
		mostBurning = std::max(mostBurning, burning);
	}
	// The flames light coal after coal, and most of the heap has burnt away.
	EXPECT_GT(mostBurning, 10);
	EXPECT_LT(CountOf(*sim, PT_COAL), coal / 3);
}

TEST_F(MetalsGlassCoalAndIceTest, CoalCrumblesIntoBrokenCoalUnderPressure)
{
	int coal = Place(*sim, PT_COAL, X, Y);
	sim->pressure[CY][CX] = 5.0f;
	EXPECT_EQ(rules::Update(*sim, coal), 0);
	EXPECT_EQ(sim->parts[coal].tmp, 39);
	// Once started, the countdown runs on without pressure.
	sim->pressure[CY][CX] = 0.0f;
	for (int k = 0; k < 39; k++)
		EXPECT_EQ(rules::Update(*sim, coal), 0);
	EXPECT_EQ(sim->parts[coal].type, PT_COAL);
	EXPECT_EQ(sim->parts[coal].tmp, 0);
	EXPECT_EQ(rules::Update(*sim, coal), 1);
	EXPECT_EQ(sim->parts[coal].type, PT_BCOL);
	EXPECT_EQ(sim->parts[coal].life, 110);

	// Without pressure fresh coal keeps its countdown; broken coal never crumbles.
	int fresh = Place(*sim, PT_COAL, X + 10, Y);
	int broken = Place(*sim, PT_BCOL, X + 20, Y);
	sim->pressure[CY][(X + 20) / CellSize] = 5.0f;
	for (int k = 0; k < 100; k++)
	{
		rules::Update(*sim, fresh);
		rules::Update(*sim, broken);
	}
	EXPECT_EQ(sim->parts[fresh].tmp, 50);
	EXPECT_EQ(sim->parts[broken].type, PT_BCOL);
}

TEST_F(MetalsGlassCoalAndIceTest, CoalRemembersTheHottestItHasBeen)
{
	int coal = Place(*sim, PT_COAL, X, Y);
	for (float temp : {500.7f, 300.0f})
	{
		sim->parts[coal].temp = temp;
		rules::Update(*sim, coal);
	}
	EXPECT_EQ(sim->parts[coal].tmp2, 500);
}

// Ceramic and goo.

TEST_F(MetalsGlassCoalAndIceTest, CeramicCrumblesIntoClayUnderStrongSuction)
{
	for (float pressure : {-31.0f, -30.0f, 100.0f})
	{
		SCOPED_TRACE(pressure);
		sim->rng.Seed(1);
		sim = NewWorld();
		int crmc = Place(*sim, PT_CRMC, X, Y);
		sim->pressure[CY][CX] = pressure;
		EXPECT_EQ(rules::Update(*sim, crmc), 0);
		EXPECT_EQ(sim->parts[crmc].type, pressure < -30.0f ? PT_CLST : PT_CRMC);
	}
}

TEST_F(MetalsGlassCoalAndIceTest, GooDeformsUnderPressureAndDriftsWithTheAir)
{
	int goo = Place(*sim, PT_GOO, X, Y);
	sim->pressure[CY][CX] = 1.0f;
	sim->velocityX[CY][CX] = 2.0f;
	rules::Update(*sim, goo);
	EXPECT_EQ(sim->parts[goo].life, 0);
	EXPECT_EQ(sim->parts[goo].vx, 0.0f);

	sim->pressure[CY][CX] = 1.5f;
	rules::Update(*sim, goo);
	EXPECT_GE(sim->parts[goo].life, 300);
	EXPECT_LT(sim->parts[goo].life, 380);
	EXPECT_FLOAT_EQ(sim->parts[goo].vx, 0.2f);
	// Deformed, it keeps drifting whatever the pressure.
	sim->pressure[CY][CX] = 0.0f;
	rules::Update(*sim, goo);
	EXPECT_FLOAT_EQ(sim->parts[goo].vx, 0.4f);
}

TEST_F(MetalsGlassCoalAndIceTest, SqueezedGooRunsOutAndDisappears)
{
	Block(*sim, PT_GOO, 290, 190, 310, 210);
	Frames(*sim, 100);
	// Goo in still air stays as it is.
	EXPECT_EQ(CountOf(*sim, PT_GOO), 21 * 21);
	for (int k = 0; k < 500; k++)
	{
		for (int cy = 45; cy < 55; cy++)
			for (int cx = 70; cx < 80; cx++)
				sim->pressure[cy][cx] = 3.0f;
		Frames(*sim, 1);
	}
	EXPECT_EQ(CountOf(*sim, PT_GOO), 0);
}

// Ice, freeze zovuzi and freeze water.

TEST_F(MetalsGlassCoalAndIceTest, FreezeWaterFreezesAPoolOfWater)
{
	Block(*sim, PT_DMND, 270, 300, 330, 303);
	Block(*sim, PT_DMND, 270, 260, 273, 299);
	Block(*sim, PT_DMND, 327, 260, 330, 299);
	Block(*sim, PT_WATR, 274, 280, 326, 299);
	int water = CountOf(*sim, PT_WATR);
	Place(*sim, PT_FRZW, 300, 279);
	Frames(*sim, 200);
	// It spreads through the water far faster than it freezes.
	EXPECT_EQ(CountOf(*sim, PT_WATR), 0);
	Frames(*sim, 400);
	EXPECT_EQ(CountOf(*sim, PT_ICEI), water + 1);
	// Most of it froze from freeze water, which keeps cooling itself; the rest is water the cold
	// froze into plain ice before the freeze water reached it.
	int selfCooling = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_ICEI && sim->parts[i].ctype == PT_FRZW)
		{
			selfCooling++;
			EXPECT_LT(sim->parts[i].temp, 100.0f);
		}
	EXPECT_GT(selfCooling, water / 2);
	// None of it melts back.
	Frames(*sim, 100);
	EXPECT_EQ(CountOf(*sim, PT_ICEI), water + 1);
}

TEST_F(MetalsGlassCoalAndIceTest, FreezeZovuziTurnsOneDropOfWaterIntoFreezeWater)
{
	int frzz = Place(*sim, PT_FRZZ, X, Y);
	int a = Place(*sim, PT_WATR, X - 1, Y);
	int b = Place(*sim, PT_WATR, X + 1, Y);
	int result = 0;
	for (int k = 0; k < 500 && sim->parts[frzz].type == PT_FRZZ; k++)
		result = rules::Update(*sim, frzz);
	EXPECT_EQ(result, 1);
	EXPECT_EQ(sim->parts[frzz].type, 0);
	EXPECT_EQ((sim->parts[a].type == PT_FRZW) + (sim->parts[b].type == PT_FRZW), 1);
	int made = sim->parts[a].type == PT_FRZW ? a : b;
	EXPECT_EQ(sim->parts[made].life, 100);
}

TEST_F(MetalsGlassCoalAndIceTest, IceFreezesFreezeZovuziIntoEverCoolingIce)
{
	int ice = Place(*sim, PT_ICEI, X, Y);
	int frzz = Place(*sim, PT_FRZZ, X, Y + 1);
	for (int k = 0; k < 2000 && sim->parts[frzz].type == PT_FRZZ; k++)
		EXPECT_EQ(rules::Update(*sim, ice), 0);
	ASSERT_EQ(sim->parts[frzz].type, PT_ICEI);
	EXPECT_EQ(sim->parts[frzz].ctype, PT_FRZW);
	// Plain ice (ctype WATR) keeps its temperature; this one cools by 1 K per update down to 0 K.
	EXPECT_EQ(sim->parts[ice].temp, 245.15f);
	sim->parts[frzz].temp = 2.5f;
	for (float expected : {1.5f, 0.5f, 0.0f, 0.0f})
	{
		rules::Update(*sim, frzz);
		EXPECT_EQ(sim->parts[frzz].temp, expected);
	}
}

TEST_F(MetalsGlassCoalAndIceTest, SaltMeltsIceIntoSaltWater)
{
	struct Case
	{
		int salt;
		float iceTemp;
		bool melts;
	};
	// Ice no warmer than salt water's freezing point (252.05 K) stays.
	for (Case c : {Case{PT_SALT, 260.0f, true}, Case{PT_SLTW, 260.0f, true}, Case{PT_SALT, 252.05f, false}})
	{
		SCOPED_TRACE(c.iceTemp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int ice = Place(*sim, PT_ICEI, X, Y);
		int salt = Place(*sim, c.salt, X, Y - 1);
		sim->parts[ice].temp = c.iceTemp;
		for (int k = 0; k < 3000 && sim->parts[ice].type == PT_ICEI; k++)
			EXPECT_EQ(rules::Update(*sim, ice), 0);
		EXPECT_EQ(sim->parts[ice].type, c.melts ? PT_SLTW : PT_ICEI);
		EXPECT_EQ(sim->parts[salt].type, c.melts ? PT_SLTW : c.salt);
	}
}

// Graphics.

TEST_F(MetalsGlassCoalAndIceTest, SolidGraphicsGiveTheirColours)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		const char *name;
		Particle part;
		int pixelMode, colr, colg, colb, firea, firer, fireg, fireb;
	};
	auto coal = [](int t, int tmp2, float temp) {
		Particle p = Make(t, 110, 0, 0, temp);
		p.tmp2 = tmp2;
		return p;
	};
	auto ceramic = [](int tmp2) {
		Particle p = Make(PT_CRMC);
		p.tmp2 = tmp2;
		return p;
	};
	const Case cases[] = {
		// COAL 0x222222: grey from the hottest temperature seen, a red glow while hot.
		{"cold coal", coal(PT_COAL, 0, 295.15f), 0x1, 34, 34, 34, 0, 0, 0, 0},
		{"coal that was hot", coal(PT_COAL, 1000, 300.0f), 0x1, 170, 170, 170, 0, 0, 0, 0},
		{"warm coal", coal(PT_COAL, 500, 500.0f), 0x1, 239, 96, 38, 0, 0, 0, 0},
		{"glowing coal", coal(PT_COAL, 700, 700.0f), 0x1, 382, 186, 145, 0, 0, 0, 0},
		{"broken coal", coal(PT_BCOL, 0, 295.15f), 0x1, 51, 51, 51, 0, 0, 0, 0},
		{"warm broken coal", coal(PT_BCOL, 600, 450.0f), 0x1, 227, 118, 108, 0, 0, 0, 0},
		// BRCK 0x808080: glowing bricks get bluer with a fire glow of that colour.
		{"brick", Make(PT_BRCK, 0, 0, 0), 0x1, 128, 128, 128, 0, 0, 0, 0},
		{"glowing brick", Make(PT_BRCK, 0, 0, 1), 0x10001, 128, 128, 228, 40, 128, 128, 228},
		// CRMC 0xD6D1D4 in five shades.
		{"darkest ceramic", ceramic(0), 0x1, 0xD6 - 16, 0xD1 - 16, 0xD4 - 16, 0, 0, 0, 0},
		{"middle ceramic", ceramic(2), 0x1, 0xD6, 0xD1, 0xD4, 0, 0, 0, 0},
		{"brightest ceramic", ceramic(4), 0x1, 0xD6 + 16, 0xD1 + 16, 0xD4 + 16, 0, 0, 0, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = c.part;
		Drawn d = Draw(ren, p);
		ExpectDrawn(d, {0, c.pixelMode, 255, c.colr, c.colg, c.colb, c.firea, c.firer, c.fireg, c.fireb});
	}
}

TEST_F(MetalsGlassCoalAndIceTest, GoldGlittersAroundItsColour)
{
	Renderer ren(nullptr, sim.get());
	Particle gold = Make(PT_GOLD);
	bool varied = false;
	Drawn first = Draw(ren, gold);
	for (int k = 0; k < 200; k++)
	{
		Drawn d = Draw(ren, gold);
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ(d.pixelMode, 0x1);
		// 0xDCAD2C, each channel shifted by -5..4.
		EXPECT_GE(d.colr, 0xDC - 5);
		EXPECT_LE(d.colr, 0xDC + 4);
		EXPECT_GE(d.colg, 0xAD - 5);
		EXPECT_LE(d.colg, 0xAD + 4);
		EXPECT_GE(d.colb, 0x2C - 5);
		EXPECT_LE(d.colb, 0x2C + 4);
		varied = varied || d.colr != first.colr || d.colg != first.colg || d.colb != first.colb;
	}
	EXPECT_TRUE(varied);
}
}  // namespace
