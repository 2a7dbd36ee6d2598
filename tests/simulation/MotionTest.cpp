// The movement step: zovuzis fall and pile, liquids spread and level, fast particles stop at
// what is in their way, photons reflect and refract, stick figures wrap round the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// A solid block of element t from (x0, y0) to (x1, y1) inclusive, at temperature temp.
void Block(Simulation &sim, int x0, int y0, int x1, int y1, int t, float temp)
{
	for (int x = x0; x <= x1; x++)
	{
		for (int y = y0; y <= y1; y++)
		{
			int i = sim.create_part(-3, x, y, t);
			if (i >= 0)
				sim.parts[i].temp = temp;
		}
	}
}

// An open container of DMND whose inside runs from x0 + 1 to x1 - 1, its floor's top row at
// floorY, its walls up to topY. Floor and walls are three pixels thick: a particle moving two
// pixels or more per frame walks its path in two-pixel steps and can pass a one-pixel line.
// The diamond is given the liquid's temperature so that nothing freezes or boils by contact.
void Container(Simulation &sim, int x0, int x1, int topY, int floorY, float temp)
{
	Block(sim, x0 - 2, floorY, x1 + 2, floorY + 2, PT_DMND, temp);
	Block(sim, x0 - 2, topY, x0, floorY - 1, PT_DMND, temp);
	Block(sim, x1, topY, x1 + 2, floorY - 1, PT_DMND, temp);
}

// Height of the element's column at each x from x0 to x1, counted up from the row above floorY.
std::vector<int> ColumnHeights(const Simulation &sim, int t, int x0, int x1, int floorY)
{
	std::vector<int> heights;
	for (int x = x0; x <= x1; x++)
	{
		int h = 0;
		while (TYP(sim.pmap[floorY - 1 - h][x]) == t)
			h++;
		heights.push_back(h);
	}
	return heights;
}

}

TEST(MotionTest, SandFallsAndRestsOnTheFloor)
{
	auto sim = NewWorld();
	sim->edgeMode = 1;  // walls all round the field
	sim->clear_sim();
	sim->rng.Seed(1);
	int i = sim->create_part(-1, 300, 100, PT_SAND);
	ASSERT_GE(i, 0);
	Frames(*sim, 200);
	ASSERT_EQ(sim->parts[i].type, PT_SAND);
	EXPECT_EQ(PixelOf(sim->parts[i].y), LiveAreaMaxY);
	int x = PixelOf(sim->parts[i].x);
	Frames(*sim, 50);
	EXPECT_EQ(PixelOf(sim->parts[i].y), LiveAreaMaxY);
	EXPECT_EQ(PixelOf(sim->parts[i].x), x);
}

TEST(MotionTest, FastParticleStopsInFrontOfTheFirstObstacle)
{
	auto sim = NewWorld();
	Block(*sim, 320, 150, 325, 250, PT_DMND, 273.15f);
	int i = sim->create_part(-3, 300, 200, PT_SAND);
	sim->parts[i].vx = 50.0f;
	sim->rng.Seed(1);
	sim->UpdateParticles(0, ParticleCapacity);
	int x = PixelOf(sim->parts[i].x);
	EXPECT_GE(x, 318);
	EXPECT_LT(x, 320);
}

TEST(MotionTest, ZovuzisPileUpWithSlopesOfOnePixelPerColumn)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	const int floorY = 350;
	Block(*sim, 150, floorY, 450, floorY + 2, PT_DMND, 295.15f);
	for (int y = 150; y < 250; y++)
		sim->create_part(-1, 300, y, PT_SAND);
	Frames(*sim, 600);
	ASSERT_EQ(CountOf(*sim, PT_SAND), 100);
	std::vector<int> heights = ColumnHeights(*sim, PT_SAND, 200, 400, floorY);
	int top = *std::max_element(heights.begin(), heights.end());
	int width = (int)std::count_if(heights.begin(), heights.end(), [](int h) { return h > 0; });
	EXPECT_GE(top, 5);
	EXPECT_GE(width, 10);
	int sum = 0;
	for (size_t k = 0; k < heights.size(); k++)
	{
		sum += heights[k];
		if (k)
		{
			EXPECT_LE(std::abs(heights[k] - heights[k - 1]), 1) << "column " << 200 + k;
		}
	}
	EXPECT_EQ(sum, 100);  // every grain rests on the pile, none floats
}

TEST(MotionTest, WaterSpreadsIntoAFlatLayer)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	const float temp = sim->elements[PT_WATR].Temperature;
	const int floorY = 350;
	Container(*sim, 250, 351, 300, floorY, temp);
	for (int y = 260; y < 300; y++)
		sim->create_part(-1, 300, y, PT_WATR);
	Frames(*sim, 400);
	ASSERT_EQ(CountOf(*sim, PT_WATR), 40);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		if (sim->parts[i].type == PT_WATR)
		{
			EXPECT_EQ(PixelOf(sim->parts[i].y), floorY - 1);
		}
	}
}

TEST(MotionTest, WaterPouredAtOneSideLevelsOut)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	const float temp = sim->elements[PT_WATR].Temperature;
	const int floorY = 350;
	Container(*sim, 250, 331, 250, floorY, temp);  // 80 pixels wide inside
	Block(*sim, 251, 290, 270, 309, PT_WATR, temp);  // 400 particles against the left wall
	Frames(*sim, 600);
	ASSERT_EQ(CountOf(*sim, PT_WATR), 400);
	std::vector<int> heights = ColumnHeights(*sim, PT_WATR, 251, 330, floorY);
	auto range = std::minmax_element(heights.begin(), heights.end());
	EXPECT_LE(*range.second - *range.first, 1);
}

TEST(MotionTest, PhotonInsideGlassIsReflectedAtAGrazingAngle)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Block(*sim, 250, 150, 300, 250, PT_GLAS, 273.15f);
	int i = sim->create_part(-3, 300, 200, PT_PHOT);
	ASSERT_GE(i, 0);
	sim->parts[i].x = 300.3f;
	sim->parts[i].vx = 0.5f;
	sim->parts[i].vy = 2.9f;
	sim->UpdateParticles(i, i);
	ASSERT_EQ(sim->parts[i].type, PT_PHOT);
	EXPECT_EQ(sim->parts[i].vx, -0.5f);
	EXPECT_EQ(sim->parts[i].vy, 2.9f);
	EXPECT_EQ(sim->parts[i].x, 300.3f);  // turned back where it was
	// Glass lets only a narrow band of wavelengths through.
	unsigned band = (unsigned)sim->parts[i].ctype >> __builtin_ctz((unsigned)sim->parts[i].ctype);
	EXPECT_TRUE(band == 0xF || band == 0x1F) << std::hex << sim->parts[i].ctype;
}

TEST(MotionTest, PhotonEnteringGlassBendsTowardsTheNormal)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Block(*sim, 303, 150, 350, 250, PT_GLAS, 273.15f);
	int i = sim->create_part(-3, 302, 200, PT_PHOT);
	sim->parts[i].vx = 1.0f;
	sim->parts[i].vy = 1.0f;
	sim->UpdateParticles(i, i);
	ASSERT_EQ(sim->parts[i].type, PT_PHOT);
	EXPECT_GT(sim->parts[i].vx, 0.0f);
	EXPECT_LT(sim->parts[i].vy / sim->parts[i].vx, 1.0f);
}

TEST(MotionTest, PhotonsReflectOffMetalAndVanishOnCoal)
{
	struct Case
	{
		int wall;
		bool survives;
	};
	const Case cases[] = {{PT_METL, true}, {PT_COAL, false}};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		Block(*sim, 303, 180, 310, 220, c.wall, 273.15f);
		int i = sim->create_part(-3, 300, 200, PT_PHOT);
		sim->parts[i].vx = 3.0f;
		sim->parts[i].vy = 0.0f;
		sim->UpdateParticles(i, i);
		EXPECT_EQ(sim->parts[i].type == PT_PHOT, c.survives) << c.wall;
		if (c.survives)
		{
			EXPECT_EQ(sim->parts[i].vx, -3.0f);
			EXPECT_EQ(sim->parts[i].vy, 0.0f);
			EXPECT_EQ(sim->parts[i].ctype, 0x3FFFFFFF);
			EXPECT_TRUE(sim->parts[i].flags & FLAG_STAGNANT);
		}
	}
}

TEST(MotionTest, PhotonWithTheSkipBitWaitsOneFrame)
{
	auto sim = NewWorld();
	int i = sim->create_part(-3, 300, 200, PT_PHOT);
	sim->parts[i].vx = 3.0f;
	sim->parts[i].vy = 0.0f;
	sim->parts[i].flags = FLAG_SKIPMOVE | FLAG_STAGNANT;
	sim->UpdateParticles(i, i);
	EXPECT_EQ(sim->parts[i].x, 300.0f);
	EXPECT_EQ(sim->parts[i].flags, 0u);
	sim->UpdateParticles(i, i);
	EXPECT_EQ(sim->parts[i].x, 303.0f);
}

TEST(MotionTest, EmptyPipeSwallowsAPhotonThatHitsIt)
{
	auto sim = NewWorld();
	int pipe = sim->create_part(-3, 303, 200, PT_PIPE);
	int i = sim->create_part(-3, 300, 200, PT_PHOT);
	sim->parts[i].vx = 3.0f;
	sim->parts[i].vy = 0.0f;
	sim->parts[i].temp = 500.0f;
	sim->parts[i].tmp = 3;
	int life = sim->parts[i].life;
	sim->UpdateParticles(i, i);
	EXPECT_EQ(sim->parts[i].type, 0);
	EXPECT_EQ(sim->parts[pipe].ctype, PT_PHOT);
	EXPECT_EQ(sim->parts[pipe].temp, 500.0f);
	EXPECT_EQ(sim->parts[pipe].tmp2, life);
	EXPECT_EQ(sim->parts[pipe].pavg[0], 3.0f);
	EXPECT_EQ(sim->parts[pipe].pavg[1], (float)0x3FFFFFFF);
}

TEST(MotionTest, StickFigureLeavingTheLeftEdgeInLoopModeReappearsOnTheRight)
{
	auto sim = NewWorld();
	sim->edgeMode = 2;
	sim->clear_sim();
	// The figure's own rule steers it; here only the movement step is looked at.
	sim->elements[PT_STKM].Update = nullptr;
	int i = sim->create_part(-3, 5, 200, PT_STKM);
	ASSERT_GE(i, 0);
	sim->RecalcFreeParticles(false);
	sim->parts[i].vx = -2.0f;
	float legX = sim->player.legs[0];
	float legY = sim->player.legs[1];
	sim->UpdateParticles(i, i);
	ASSERT_EQ(sim->parts[i].type, PT_STKM);
	EXPECT_EQ(PixelOf(sim->parts[i].x), LiveAreaMaxX);
	EXPECT_EQ(sim->pmap[200][LiveAreaMaxX], PMAP(i, PT_STKM));
	EXPECT_NE(TYP(sim->pmap[200][5]), PT_STKM);
	EXPECT_FLOAT_EQ(sim->player.legs[0], legX + 604.0f);
	EXPECT_EQ(sim->player.legs[1], legY);
	EXPECT_EQ(sim->parts[i].vx, -2.0f * 0.95f);
}
