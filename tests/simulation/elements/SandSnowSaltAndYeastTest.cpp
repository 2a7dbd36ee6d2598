// Sand piling, snow dissolving with salt, snow from freezing water cooling, yeast growing and
// dying, and what the graphics rules of these zovuzis give the renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/RuleHarness.h"

namespace {

class ZovuziWorld : public rules::ElementWorld
{
};

TEST_F(ZovuziWorld, SandPilesIntoAStableHeapOnAFloor)
{
	// Fast particles test their path two pixels at a time, so the floor is three pixels thick.
	for (int x = 100; x <= 200; x++)
		for (int y = 300; y < 303; y++)
			Add(PT_METL, x, y);
	for (int y = 150; y < 250; y++)
		Add(PT_SAND, 150, y);
	for (int n = 0; n < 800; n++)
		Frame();

	ASSERT_EQ(Count(PT_SAND), 100);
	int left = FieldWidth, right = 0, top = FieldHeight;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		const Particle &p = sim->parts[i];
		if (p.type != PT_SAND)
			continue;
		int x = (int)(p.x + 0.5f), y = (int)(p.y + 0.5f);
		ASSERT_LT(y, 300) << "a grain fell through the floor";
		// A grain at rest has all three pixels below it taken, or it would slide on.
		EXPECT_NE(sim->pmap[y + 1][x - 1], 0) << x << "," << y;
		EXPECT_NE(sim->pmap[y + 1][x], 0) << x << "," << y;
		EXPECT_NE(sim->pmap[y + 1][x + 1], 0) << x << "," << y;
		left = std::min(left, x);
		right = std::max(right, x);
		top = std::min(top, y);
	}
	// A hundred grains in a heap no steeper than 45 degrees: at least 19 wide, at most 10 high.
	EXPECT_GE(right - left + 1, 19);
	EXPECT_GE(top, 290);
}

TEST_F(ZovuziWorld, SnowDissolvesTogetherWithSaltOrSaltWater)
{
	const int partners[] = {PT_SALT, PT_SLTW};
	for (int partner : partners)
	{
		sim->clear_sim();
		int snow = Add(PT_SNOW, 100, 100);
		int salt = Add(partner, 101, 101);
		int calls = 0;
		while (sim->parts[snow].type == PT_SNOW && calls < 5000)
		{
			Update(snow);
			calls++;
		}
		SCOPED_TRACE(sim->elements[partner].Name);
		EXPECT_EQ(sim->parts[snow].type, PT_SLTW);
		EXPECT_EQ(sim->parts[salt].type, PT_SLTW);
		EXPECT_GT(calls, 1);  // one chance in 333 per call
	}
}

TEST_F(ZovuziWorld, SnowIgnoresNeighboursThatAreNotSalty)
{
	int snow = Add(PT_SNOW, 100, 100);
	Add(PT_WATR, 101, 100);
	Add(PT_STNE, 99, 100);
	for (int n = 0; n < 2000; n++)
		Update(snow);
	EXPECT_EQ(sim->parts[snow].type, PT_SNOW);
}

TEST_F(ZovuziWorld, SnowFromFreezingWaterCoolsByOneKelvinDownToZero)
{
	struct Case
	{
		int ctype;
		float before, after;
	} cases[] = {
		{PT_FRZW, 10.0f, 9.0f},
		{PT_FRZW, 0.5f, 0.0f},
		{PT_WATR, 10.0f, 10.0f},
	};
	for (const Case &c : cases)
	{
		int snow = Add(PT_SNOW, 100, 100);
		sim->parts[snow].ctype = c.ctype;
		sim->parts[snow].temp = c.before;
		Update(snow);
		EXPECT_FLOAT_EQ(sim->parts[snow].temp, c.after) << c.ctype << " " << c.before;
		sim->kill_part(snow);
	}
}

TEST_F(ZovuziWorld, YeastGrowsOnlyStrictlyBetween303And317Kelvin)
{
	struct Case
	{
		float temp;
		bool grows;
	} cases[] = {
		{302.0f, false}, {303.0f, false}, {310.0f, true}, {317.0f, false}, {320.0f, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		int yeast = Add(PT_YEST, 100, 100);
		sim->parts[yeast].temp = c.temp;
		for (int n = 0; n < 30; n++)
			Update(yeast);
		EXPECT_EQ(Count(PT_YEST) > 1, c.grows) << c.temp;
		EXPECT_LE(Count(PT_YEST), 9) << "growth stays within the 3 x 3 square";
	}
}

TEST_F(ZovuziWorld, YeastNextToDeadYeastDiesExceptInLegacyMode)
{
	int yeast = Add(PT_YEST, 100, 100);
	Add(PT_DYST, 100, 101);
	sim->legacyEnable = 1;
	for (int n = 0; n < 300; n++)
		Update(yeast);
	EXPECT_EQ(sim->parts[yeast].type, PT_YEST);

	sim->legacyEnable = 0;
	for (int n = 0; n < 300 && sim->parts[yeast].type == PT_YEST; n++)
		Update(yeast);
	EXPECT_EQ(sim->parts[yeast].type, PT_DYST);
}

TEST_F(ZovuziWorld, GraphicsHooksDrawTheZovuzisFlatInTheirColour)
{
	struct Case
	{
		int type;
		int r, g, b;
	} cases[] = {
		{PT_SAND, 0xFF, 0xD0, 0x90}, {PT_STNE, 0xA0, 0xA0, 0xA0}, {PT_SALT, 0xFF, 0xFF, 0xFF},
		{PT_SNOW, 0xC0, 0xE0, 0xFF}, {PT_YEST, 0xEE, 0xE0, 0xC0},
	};
	Renderer ren(nullptr, sim.get());
	for (const Case &c : cases)
	{
		SCOPED_TRACE(sim->elements[c.type].Name);
		ASSERT_NE(sim->elements[c.type].Graphics, nullptr);
		Particle p = rules::Make(c.type, 0, 0, 0, 0.0f);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_NE(d.result, 0);
		rules::ExpectDrawn(d, {d.result, PixelMode::Flat, 255, c.r, c.g, c.b, 0, 0, 0, 0});
		EXPECT_EQ((uint32_t)(c.r << 16 | c.g << 8 | c.b), sim->elements[c.type].Colour);
	}
	// Sawdust has no hook at all: the renderer draws its plain colour.
	EXPECT_EQ(sim->elements[PT_SAWD].Graphics, nullptr);
}

}
