// Flames, water and the liquids and gases around them, stepped frame by frame the way the game
// steps its world: what a player sees happen on the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
// A diamond box open at the top: walls at x0 and x1, floor at y1.
void Tank(Simulation &sim, int x0, int y0, int x1, int y1)
{
	Block(sim, PT_DMND, x0, y0, x0, y1);
	Block(sim, PT_DMND, x1, y0, x1, y1);
	Block(sim, PT_DMND, x0, y1, x1, y1);
}

float MeanY(const Simulation &sim, int type)
{
	double sum = 0;
	int n = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == type)
		{
			sum += sim.parts[i].y;
			n++;
		}
	return n ? (float)(sum / n) : 0.0f;
}

class FireAndWaterFramesTest : public ElementWorld
{
};

TEST_F(FireAndWaterFramesTest, LoneDyingFlameLeavesItsProduct)
{
	struct Case
	{
		const char *name;
		int tmp;
		float temp;
		int product;
	};
	const Case cases[] = {
		{"cooled flame leaves smoke", 0, 600.0f, PT_SMKE},
		{"hydrogen and oxygen flame leaves water", 3, 695.15f, PT_DSTW},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		sim->rng.Seed(1);
		sim = NewWorld();
		int fire = Place(*sim, PT_FIRE, 300, 200);
		sim->parts[fire].life = 2;
		sim->parts[fire].tmp = c.tmp;
		sim->parts[fire].temp = c.temp;
		Frames(*sim, 1);
		EXPECT_EQ(sim->parts[fire].type, c.product);
		EXPECT_EQ(CountOf(*sim, PT_FIRE), 0);
	}

	// A flame still hot when its life runs out simply goes out.
	sim->rng.Seed(1);
	sim = NewWorld();
	int fire = Place(*sim, PT_FIRE, 300, 200);
	sim->parts[fire].life = 2;
	Frames(*sim, 2);
	EXPECT_EQ(sim->parts[fire].type, 0);
	EXPECT_EQ(CountOf(*sim, PT_SMKE) + CountOf(*sim, PT_DSTW), 0);
}

TEST_F(FireAndWaterFramesTest, FireSpreadsThroughWoodAndBurnsOutIntoSmoke)
{
	Block(*sim, PT_WOOD, 280, 300, 330, 310);
	Place(*sim, PT_FIRE, 280, 299);
	int wood = CountOf(*sim, PT_WOOD);
	int mostFire = 0, mostSmoke = 0;
	for (int k = 0; k < 800; k++)
	{
		Frames(*sim, 1);
		mostFire = std::max(mostFire, CountOf(*sim, PT_FIRE));
		mostSmoke = std::max(mostSmoke, CountOf(*sim, PT_SMKE));
	}
	// The flames spread far beyond the one that was lit, cool as they rise and leave smoke.
	EXPECT_GT(mostFire, 100);
	EXPECT_GT(mostSmoke, 0);
	EXPECT_LT(CountOf(*sim, PT_WOOD), wood / 2);
	// Once the fire has passed, nothing is left burning.
	EXPECT_EQ(CountOf(*sim, PT_FIRE), 0);
}

TEST_F(FireAndWaterFramesTest, LavaPouredIntoWaterMakesStoneAndSteam)
{
	Tank(*sim, 270, 260, 340, 330);
	Block(*sim, PT_WATR, 271, 300, 339, 329);
	Block(*sim, PT_LAVA, 290, 285, 320, 299);
	int lava = CountOf(*sim, PT_LAVA);
	Frames(*sim, 200);
	EXPECT_GT(CountOf(*sim, PT_WTRV), 0);
	EXPECT_GT(CountOf(*sim, PT_STNE), 0);
	EXPECT_LT(CountOf(*sim, PT_LAVA), lava / 10);
}

TEST_F(FireAndWaterFramesTest, SaltDissolvesInWater)
{
	Tank(*sim, 270, 280, 330, 330);
	Block(*sim, PT_WATR, 271, 300, 329, 329);
	Block(*sim, PT_SALT, 290, 290, 310, 295);
	Frames(*sim, 400);
	EXPECT_GT(CountOf(*sim, PT_SLTW), 0);
	EXPECT_LT(CountOf(*sim, PT_SALT), 21 * 6);
}

TEST_F(FireAndWaterFramesTest, OilFloatsOnWater)
{
	Tank(*sim, 280, 250, 320, 330);
	// The oil starts underneath the water.
	Block(*sim, PT_OIL, 281, 315, 319, 329);
	Block(*sim, PT_WATR, 281, 295, 319, 314);
	ASSERT_GT(MeanY(*sim, PT_OIL), MeanY(*sim, PT_WATR));
	Frames(*sim, 200);
	EXPECT_LT(MeanY(*sim, PT_OIL), MeanY(*sim, PT_WATR));
}

TEST_F(FireAndWaterFramesTest, CoolSteamCondenses)
{
	struct Case
	{
		float temp;
		int condensesInto;
	};
	for (Case c : {Case{350.0f, PT_DSTW}, Case{260.0f, PT_RIME}})
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int steam = Place(*sim, PT_WTRV, 300, 200);
		sim->parts[steam].temp = c.temp;
		for (int k = 0; k < 200 && sim->parts[steam].type == PT_WTRV; k++)
			Frames(*sim, 1);
		EXPECT_EQ(sim->parts[steam].type, c.condensesInto);
	}
}

TEST_F(FireAndWaterFramesTest, HotSteamStaysSteam)
{
	int steam = Place(*sim, PT_WTRV, 300, 200);
	sim->parts[steam].temp = 400.0f;
	Frames(*sim, 100);
	EXPECT_EQ(sim->parts[steam].type, PT_WTRV);
}
} // namespace
