// The bizarre liquid with its gas and solid, which paint their decoration colour onto their
// surroundings, and freeze water, which spreads into water and slowly freezes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
class BizarreAndFreezeWaterTest : public ElementWorld
{
};

// Bizarre painting.

TEST_F(BizarreAndFreezeWaterTest, BizarreMattersPaintFivePercentOfTheirColourPerFrame)
{
	struct Case
	{
		const char *name;
		uint32_t own, other, expected;
	};
	const Case cases[] = {
		// 255 x 0.050000012 = 12.75, truncated.
		{"onto undecorated", 0xFF00FF00, 0x00000000, 0x0C000C00},
		{"blends with what is there", 0xFF0000FF, 0xFFFF0000, 0xFFF2000C},
		{"same colour stays", 0x80402010, 0x80402010, 0x80402010},
		{"no colour paints nothing", 0x00000000, 0xFF123456, 0xFF123456},
	};
	for (int t : {PT_BIZR, PT_BIZRG, PT_BIZRS})
		for (const Case &c : cases)
		{
			SCOPED_TRACE(c.name);
			SCOPED_TRACE(t);
			sim->rng.Seed(1);
			sim = NewWorld();
			int bizr = Place(*sim, t, X, Y);
			int stone = Place(*sim, PT_STNE, X + 1, Y - 1);
			sim->parts[bizr].dcolour = c.own;
			sim->parts[stone].dcolour = c.other;
			EXPECT_EQ(rules::Update(*sim, bizr), 0);
			EXPECT_EQ(sim->parts[stone].dcolour, c.expected);
			EXPECT_EQ(sim->parts[bizr].dcolour, c.own);
		}
}

TEST_F(BizarreAndFreezeWaterTest, BizarrePaintsTwoPixelsFarButNotItsOwnKind)
{
	int bizr = Place(*sim, PT_BIZR, X, Y);
	sim->parts[bizr].dcolour = 0xFFFFFFFF;
	int near = Place(*sim, PT_STNE, X - 2, Y + 2);
	int far = Place(*sim, PT_STNE, X + 3, Y);
	int kin[3] = {Place(*sim, PT_BIZR, X + 1, Y), Place(*sim, PT_BIZRG, X, Y - 2), Place(*sim, PT_BIZRS, X - 1, Y)};
	rules::Update(*sim, bizr);
	EXPECT_EQ(sim->parts[near].dcolour, 0x0C0C0C0Cu);
	EXPECT_EQ(sim->parts[far].dcolour, 0u);
	for (int k : kin)
		EXPECT_EQ(sim->parts[k].dcolour, 0u);
}

TEST_F(BizarreAndFreezeWaterTest, BizarreLiquidStainsTheFloorItRestsOn)
{
	Block(*sim, PT_DMND, 280, 301, 320, 304);
	Block(*sim, PT_BIZR, 298, 298, 302, 300);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_BIZR)
			sim->parts[i].dcolour = 0xFF20C040;
	Frames(*sim, 200);
	// Right under the puddle the diamond has taken on its colour as far as the truncated 5% blend
	// goes: it stops where 5% of the difference is less than one, 19 short in every channel.
	EXPECT_EQ(sim->parts[ID(sim->pmap[301][300])].dcolour, 0xEC0DAD2Du);
	// Far from it the diamond stays undecorated.
	EXPECT_EQ(sim->parts[ID(sim->pmap[304][282])].dcolour, 0u);
}

TEST_F(BizarreAndFreezeWaterTest, CooledBizarreLiquidBoilsAndKeepsPainting)
{
	// An insulating floor, so that only the cold decides.
	Block(*sim, PT_INSL, 280, 201, 320, 204);
	int bizr = Place(*sim, PT_BIZR, 300, 200);
	sim->parts[bizr].temp = 50.0f;
	sim->parts[bizr].dcolour = 0xFF0000FF;
	// It changes state on a frame on which it conducts heat.
	for (int k = 0; k < 200 && sim->parts[bizr].type == PT_BIZR; k++)
		Frames(*sim, 1);
	ASSERT_EQ(sim->parts[bizr].type, PT_BIZRG);
	EXPECT_EQ(sim->parts[bizr].ctype, 0x47FFFF);
	EXPECT_EQ(sim->parts[bizr].dcolour, 0xFF0000FFu);
	int x = PixelOf(sim->parts[bizr].x), y = PixelOf(sim->parts[bizr].y);
	int stone = Place(*sim, PT_STNE, x + 1, y);
	rules::Update(*sim, bizr);
	EXPECT_EQ(sim->parts[stone].dcolour, 0x0C00000Cu);
}

TEST_F(BizarreAndFreezeWaterTest, BizarreGraphicsGiveTheirColours)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		const char *name;
		int type, ctype;
		float vx, vy;
		int pixelMode, colr, colg, colb, firea, firer, fireg, fireb;
	};
	const Case cases[] = {
		// 0x47FFFF: 2 set bits in 18..29, 10 in 9..20, 12 in 0..11; scaled by 624 / 25 = 24.
		{"fresh liquid", PT_BIZR, 0x47FFFF, 0, 0, 0x5, 48, 240, 288, 0, 0, 0, 0},
		{"full spectrum", PT_BIZR, 0x3FFFFFFF, 0, 0, 0x5, 192, 192, 192, 0, 0, 0, 0},
		{"blue end only", PT_BIZRS, 0x1FF, 0, 0, 0x5, 0, 0, 558, 0, 0, 0, 0},
		{"no wavelength: element colour", PT_BIZRG, 0, 0, 0, 0x5, 0x00, 0xFF, 0xBB, 0, 0, 0, 0},
		{"bits above the mask count as none", PT_BIZR, 0x40000000, 0, 0, 0x5, 0x00, 0xFF, 0x77, 0, 0, 0, 0},
		// Moving: a fire glow of its colour scaled by speed / 5.
		{"moving liquid", PT_BIZR, 0x47FFFF, 1.0f, -1.5f, 0x10005, 48, 240, 288, 255, 24, 120, 144},
		{"fast liquid", PT_BIZR, 0x47FFFF, 10.0f, 0, 0x10005, 48, 240, 288, 255, 96, 480, 576},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = Make(c.type, 0, c.ctype);
		p.vx = c.vx;
		p.vy = c.vy;
		Drawn d = Draw(ren, p);
		ExpectDrawn(d, {0, c.pixelMode, 255, c.colr, c.colg, c.colb, c.firea, c.firer, c.fireg, c.fireb});
	}
}

TEST_F(BizarreAndFreezeWaterTest, CryogenicLiquidsUseTheDefaultLiquidLook)
{
	Renderer ren(nullptr, sim.get());
	for (int t : {PT_LNTG, PT_LO2, PT_FRZW})
	{
		SCOPED_TRACE(sim->elements[t].Name);
		EXPECT_EQ(sim->elements[t].Graphics, &Element::defaultGraphics);
		Particle p = Make(t);
		Drawn d = Draw(ren, p);
		EXPECT_NE(d.result, 0);
		EXPECT_EQ(d.pixelMode, 0x5);
	}
	EXPECT_EQ(sim->elements[PT_LNTG].Update, nullptr);
	EXPECT_EQ(sim->elements[PT_LO2].Update, nullptr);
}

// Freeze water.

TEST_F(BizarreAndFreezeWaterTest, FreezeWaterSpreadsIntoWaterKeepingItsLife)
{
	int frzw = Place(*sim, PT_FRZW, X, Y);
	int water = Place(*sim, PT_WATR, X, Y + 1);
	sim->parts[water].life = 7;
	int other = Place(*sim, PT_OIL, X + 1, Y);
	for (int k = 0; k < 500 && sim->parts[water].type == PT_WATR; k++)
	{
		sim->parts[frzw].life = 100;  // fresh, so that it does not freeze meanwhile
		EXPECT_EQ(rules::Update(*sim, frzw), 0);
	}
	EXPECT_EQ(sim->parts[water].type, PT_FRZW);
	EXPECT_EQ(sim->parts[water].life, 7);
	EXPECT_EQ(sim->parts[other].type, PT_OIL);
	EXPECT_EQ(sim->parts[frzw].type, PT_FRZW);
}

TEST_F(BizarreAndFreezeWaterTest, FreezeWaterFreezesMoreReadilyAsItAges)
{
	int fresh = Place(*sim, PT_FRZW, X, Y);
	for (int k = 0; k < 20000; k++)
	{
		sim->parts[fresh].life = 100;
		rules::Update(*sim, fresh);
	}
	EXPECT_EQ(sim->parts[fresh].type, PT_FRZW);

	int old = Place(*sim, PT_FRZW, X + 10, Y);
	sim->parts[old].life = 0;
	int updates = 0;
	while (sim->parts[old].type == PT_FRZW && updates < 5000)
	{
		EXPECT_EQ(rules::Update(*sim, old), 0);
		updates++;
	}
	ASSERT_EQ(sim->parts[old].type, PT_ICEI);
	EXPECT_EQ(sim->parts[old].ctype, PT_FRZW);
	// 120 K less 200 K, held at 0 K.
	EXPECT_EQ(sim->parts[old].temp, 0.0f);
}

TEST_F(BizarreAndFreezeWaterTest, IceOfFreezeWaterMeltsBackIntoFreezeWater)
{
	Block(*sim, PT_DMND, 280, 201, 320, 204);
	int frzw = Place(*sim, PT_FRZW, 300, 200);
	sim->parts[frzw].life = 0;
	sim->parts[frzw].temp = 400.0f;
	int frames = 0;
	while (sim->parts[frzw].type == PT_FRZW && frames < 3000)
	{
		Frames(*sim, 1);
		frames++;
	}
	// Frozen at 200 K, it is still above the freeze water's own freezing point (53 K) and
	// cooling, so it stays ice.
	ASSERT_EQ(sim->parts[frzw].type, PT_ICEI);
	EXPECT_EQ(sim->parts[frzw].ctype, PT_FRZW);
	// Heated past the melting point of ice, it melts back into freeze water.
	// It melts on a frame on which it conducts heat.
	sim->parts[frzw].temp = 300.0f;
	for (int k = 0; k < 40 && sim->parts[frzw].type == PT_ICEI; k++)
		Frames(*sim, 1);
	EXPECT_EQ(sim->parts[frzw].type, PT_FRZW);
}
}  // namespace
