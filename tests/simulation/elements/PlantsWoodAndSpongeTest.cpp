// Plants drinking water, breathing smoke out as oxygen and catching fire from lava; vines growing
// and climbing along wood; wood burning and charring; sponges soaking up liquids, sharing,
// pouring and steaming off their water; and how these solids are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "simulation/ElementCommon.h"

#include "RuleHarness.h"

namespace {

class PlantWorld : public rules::ElementWorld
{
protected:
	// A ring of glass whose inside is x0..x1, y0..y1.
	void Box(int x0, int y0, int x1, int y1)
	{
		for (int x = x0 - 1; x <= x1 + 1; x++)
			for (int y = y0 - 1; y <= y1 + 1; y++)
				if (x < x0 || x > x1 || y < y0 || y > y1)
					Add(PT_GLAS, x, y);
	}

	// Surrounds (x, y) with element t.
	void Surround(int x, int y, int t)
	{
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
				if (dx || dy)
					Add(t, x + dx, y + dy);
	}
};

// ---- Plants and vines ----

TEST_F(PlantWorld, PlantGrowsIntoThePoolItStandsInWaterPixelByWaterPixel)
{
	Box(91, 110, 109, 119);
	int plant = Add(PT_PLNT, 100, 115);
	for (int x = 91; x <= 109; x++)
		for (int y = 110; y <= 119; y++)
			if (!sim->pmap[y][x])
				Add(PT_WATR, x, y);
	const int water = Count(PT_WATR);
	for (int n = 0; n < 300; n++)
		Frame();
	EXPECT_GT(Count(PT_PLNT), 5);
	// Each new plant pixel took one water particle's place.
	EXPECT_EQ(Count(PT_PLNT) + Count(PT_WATR), water + 1);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		if (P(i).type == PT_PLNT && i != plant)
		{
			EXPECT_EQ(P(i).life, 0);
			EXPECT_EQ(P(i).tmp, 0);
		}
	}
}

TEST_F(PlantWorld, VineGrowsOutAndLeavesPlantThatRemembersItCameFromAVine)
{
	int vine = Add(PT_VINE, 200, 200);
	EXPECT_EQ(P(vine).tmp, 1);
	P(vine).temp = 310;
	for (int n = 0; n < 100; n++)
		Frame();
	EXPECT_GE(Count(PT_PLNT), 1);
	EXPECT_GT(Count(PT_PLNT) + Count(PT_VINE), 3);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		if (P(i).type == PT_PLNT || P(i).type == PT_VINE)
		{
			EXPECT_EQ(P(i).tmp, 1);
			// The tip hands on its temperature.
			EXPECT_FLOAT_EQ(P(i).temp, 310);
		}
	}
}

TEST_F(PlantWorld, OnlyAPlantGrownFromAVineSendsVinesAlongWood)
{
	for (int tmp : {1, 0})
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		for (int x = 100; x <= 140; x++)
			Add(PT_WOOD, x, 200);
		int plant = Add(PT_PLNT, 120, 199);
		P(plant).tmp = tmp;
		for (int n = 0; n < 100; n++)
			Frame();
		int grown = Count(PT_VINE) + Count(PT_PLNT) - 1;
		EXPECT_EQ(grown > 0, tmp == 1) << grown;
		EXPECT_EQ(Count(PT_WOOD), 41);
	}
}

TEST_F(PlantWorld, VineWithNoRoomStaysAVineUntilItTurnsIntoPlant)
{
	int vine = Add(PT_VINE, 100, 100);
	Surround(100, 100, PT_GLAS);
	int updates = 0;
	while (P(vine).type == PT_VINE && updates < 1000)
	{
		EXPECT_EQ(rules::Update(*sim, vine), 0);
		updates++;
	}
	// About one draw in 15 (of the eight in nine that pick a direction) turns it.
	EXPECT_GT(updates, 1);
	EXPECT_EQ(P(vine).type, PT_PLNT);
	EXPECT_EQ(P(vine).tmp, 1);
	EXPECT_EQ(Count(PT_VINE) + Count(PT_PLNT), 1);
}

TEST_F(PlantWorld, EnclosedPlantBreathesSmokeAndCarbonDioxideOutAsOxygen)
{
	for (int gas : {PT_SMKE, PT_CO2})
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		// Inside the box every pixel touches the plant.
		Box(99, 99, 101, 101);
		int plant = Add(PT_PLNT, 100, 100);
		Add(gas, 101, 100);
		int frames = 0;
		while (!Count(PT_O2) && frames < 1000)
		{
			Frame();
			frames++;
		}
		EXPECT_EQ(Count(gas), 0) << gas;
		EXPECT_GE(Count(PT_O2), 1) << gas;
		// The oxygen comes out some 60 to 120 frames after the gas was taken in.
		EXPECT_GE(frames, 58) << gas;
		EXPECT_EQ(P(plant).life, 0) << gas;
		EXPECT_EQ(P(plant).type, PT_PLNT) << gas;
	}
}

TEST_F(PlantWorld, PlantTakesInSmokeAndFillsItsFreeNeighboursWithOxygenWhenItsCountdownReachesTwo)
{
	int plant = Add(PT_PLNT, 100, 100);
	int smoke = Add(PT_SMKE, 101, 100);
	Add(PT_GLAS, 99, 99);
	ASSERT_TRUE(rules::UpdateUntil(*sim, plant, 500, [&] { return P(smoke).type == 0; }));
	EXPECT_GE(P(plant).life, 60);
	EXPECT_LT(P(plant).life, 120);
	P(plant).life = 2;  // where the frame start's countdown brings it
	rules::Update(*sim, plant);
	EXPECT_EQ(P(plant).life, 0);
	EXPECT_EQ(Count(PT_O2), 7);
	EXPECT_EQ(rules::TypeAt(*sim, 99, 99), PT_GLAS);
}

TEST_F(PlantWorld, LavaSetsAPlantOnFire)
{
	int plant = Add(PT_PLNT, 100, 100);
	Add(PT_LAVA, 100, 101);
	ASSERT_TRUE(rules::UpdateUntil(*sim, plant, 500, [&] { return P(plant).type != PT_PLNT; }));
	EXPECT_EQ(P(plant).type, PT_FIRE);
	EXPECT_EQ(P(plant).life, 4);
}

TEST_F(PlantWorld, PlantAndVineRememberTheHottestTheyHaveBeen)
{
	struct Case
	{
		int type;
		float temp;
		int tmp2Before, tmp2After;
	};
	const Case cases[] = {
		{PT_PLNT, 400.7f, 0, 400},
		{PT_PLNT, 340, 0, 0},      // not above 350
		{PT_PLNT, 400, 500, 500},  // cooler than before
		{PT_VINE, 420.2f, 0, 420},
	};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		int i = Add(c.type, 100, 100);
		Surround(100, 100, PT_GLAS);  // keeps the vine where it is
		P(i).temp = c.temp;
		P(i).tmp2 = c.tmp2Before;
		rules::Update(*sim, i);
		EXPECT_EQ(P(i).tmp2, c.tmp2After) << c.type << " at " << c.temp;
	}
}

// ---- Wood ----

TEST_F(PlantWorld, WoodAroundAFireBurns)
{
	// A flame with no room beside it cannot spread, so one pixel above it is left open.
	for (int x = 100; x < 105; x++)
		for (int y = 100; y < 105; y++)
			if (x != 102 || y != 101)
				Add((x == 102 && y == 102) ? PT_FIRE : PT_WOOD, x, y);
	for (int n = 0; n < 100; n++)
		Frame();
	EXPECT_LT(Count(PT_WOOD), 23);
}

TEST_F(PlantWorld, WoodKeepsTheHottestTemperatureAbove450K)
{
	const float temps[] = {600.6f, 450, 300};
	const int expected[] = {600, 0, 0};
	for (int k = 0; k < 3; k++)
	{
		sim = rules::NewWorld();
		int wood = Add(PT_WOOD, 100, 100);
		P(wood).temp = temps[k];
		Frame();
		EXPECT_EQ(P(wood).tmp, expected[k]) << temps[k];
	}
}

// ---- Sponge ----

TEST_F(PlantWorld, DrySpongeSoaksUpEveryTouchingWaterPixelInOneFrame)
{
	for (int liquid : {PT_WATR, PT_DSTW, PT_FRZW})
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		int sponge = Add(PT_SPNG, 100, 100);
		Surround(100, 100, liquid);
		Frame();
		EXPECT_EQ(P(sponge).life, 8) << liquid;
		EXPECT_EQ(Count(liquid), 0) << liquid;
	}
}

TEST_F(PlantWorld, SpongeLeavesSaltCarbonDioxideAndClayBehind)
{
	struct Case
	{
		int liquid;
		int leaves1, leaves2;  // what the liquid's pixel may hold afterwards
	};
	const Case cases[] = {
		{PT_SLTW, PT_SALT, 0},
		{PT_CBNW, PT_CO2, PT_CO2},
		{PT_PSTE, PT_CLST, PT_CLST},
	};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		int sponge = Add(PT_SPNG, 100, 100);
		int liquid = Add(c.liquid, 101, 100);
		ASSERT_TRUE(rules::UpdateUntil(*sim, sponge, 2000, [&] { return P(sponge).life > 0; })) << c.liquid;
		EXPECT_EQ(P(sponge).life, 1);
		int left = P(liquid).type;
		EXPECT_TRUE(left == c.leaves1 || left == c.leaves2) << c.liquid << " left " << left;
		EXPECT_EQ(rules::TypeAt(*sim, 101, 100), left) << c.liquid;
	}
}

TEST_F(PlantWorld, SpongePoursItsWaterOutUnderPressureOrHeat)
{
	struct Case
	{
		const char *what;
		float pressure, temp;
		int life;
		int water, steam;
	};
	const Case cases[] = {
		{"pressure 3 still absorbs", 3.0f, 295, 10, 0, 0},
		{"pressure -3 still absorbs", -3.0f, 295, 10, 0, 0},
		{"pressure 3.01 squeezes", 3.01f, 295, 2, 8, 0},
		{"pressure -3.01 squeezes", -3.01f, 295, 2, 8, 0},
		{"no pressure reading squeezes", NAN, 295, 2, 8, 0},
		{"375 K pours it out", 0, 375, 2, 8, 0},
		{"374 K steams it off", 0, 374, 2, 0, 8},
	};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		int sponge = Add(PT_SPNG, 100, 100);
		P(sponge).life = 10;
		P(sponge).temp = c.temp;
		sim->pressure[100 / CellSize][100 / CellSize] = c.pressure;
		EXPECT_EQ(rules::Update(*sim, sponge), 0);
		EXPECT_EQ(P(sponge).life, c.life) << c.what;
		EXPECT_EQ(Count(PT_WATR), c.water) << c.what;
		EXPECT_EQ(Count(PT_WTRV), c.steam) << c.what;
	}
}

TEST_F(PlantWorld, SteamTakesTheSpongesTemperatureAsItCools)
{
	int sponge = Add(PT_SPNG, 100, 100);
	P(sponge).life = 10;
	P(sponge).temp = 374;
	rules::Update(*sim, sponge);
	EXPECT_FLOAT_EQ(P(sponge).temp, 374 - 8 * 20);
	// Column by column: the first steam particle is the hottest.
	float expected = 374;
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			if (!dx && !dy)
				continue;
			ASSERT_EQ(rules::TypeAt(*sim, 100 + dx, 100 + dy), PT_WTRV);
			EXPECT_FLOAT_EQ(P(ID(sim->pmap[100 + dy][100 + dx])).temp, expected) << dx << "," << dy;
			expected -= 20;
		}
}

TEST_F(PlantWorld, SpongeSharesItsWaterWithADrierSponge)
{
	struct Case
	{
		int mine, theirs;
		int mineAfter, theirsAfter;
	};
	const Case cases[] = {
		{20, 0, 10, 10},
		{1, 0, 0, 1},
		{7, 4, 6, 5},
		{5, 7, 5, 7},  // water only moves to the drier one
	};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		int mine = Add(PT_SPNG, 100, 100);
		int theirs = Add(PT_SPNG, 101, 100);
		P(mine).life = c.mine;
		P(theirs).life = c.theirs;
		rules::UpdateUntil(*sim, mine, 200, [&] { return P(mine).life != c.mine; });
		EXPECT_EQ(P(mine).life, c.mineAfter) << c.mine << " and " << c.theirs;
		EXPECT_EQ(P(theirs).life, c.theirsAfter) << c.mine << " and " << c.theirs;
	}
}

TEST_F(PlantWorld, WetSpongeDampensFireAndSteams)
{
	struct Case
	{
		int fireLife, fireAfter;
	};
	const Case cases[] = {{100, 99}, {61, 60}, {60, 59}, {3, 2}, {2, 2}};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		int sponge = Add(PT_SPNG, 100, 100);
		P(sponge).life = 30;
		int fire = Add(PT_FIRE, 101, 100);
		P(fire).life = c.fireLife;
		rules::Update(*sim, sponge);
		EXPECT_EQ(P(fire).life, c.fireAfter) << c.fireLife;
		// A third of the water is lost to the fire, then steam fills the seven free pixels.
		EXPECT_EQ(P(sponge).life, 30 - 10 - 7) << c.fireLife;
		EXPECT_EQ(Count(PT_WTRV), 7) << c.fireLife;
	}
}

TEST_F(PlantWorld, SpongeWithoutRoomLosesTheSteamItCouldNotLetOut)
{
	int sponge = Add(PT_SPNG, 100, 100);
	P(sponge).life = 30;
	Surround(100, 100, PT_FIRE);
	rules::Update(*sim, sponge);
	// Eight fires: a third lost, and four more for the steam that found no room.
	EXPECT_EQ(P(sponge).life, 30 - 10 - 4);
	EXPECT_EQ(Count(PT_WTRV), 0);
}

// ---- Graphics ----

struct Look
{
	const char *what;
	int type;
	int life, tmp, tmp2;
	float temp;
	int colr, colg, colb;
};

TEST(PlantWoodAndSpongeGraphics, ColoursFollowHeatCharringAndWater)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	const Look looks[] = {
		// 0x0CAC00
		{"plant at room temperature", PT_PLNT, 0, 0, 0, 295.15f, 12, 172, 0},
		{"plant at 400 K", PT_PLNT, 0, 0, 0, 400, 32, 122, 20},
		{"plant that was at 800 K", PT_PLNT, 0, 0, 800, 295.15f, 70, 70, 70},
		{"frozen plant", PT_PLNT, 0, 0, 0, 173, 12, 197, 66},
		// 0xC0A040
		{"wood at room temperature", PT_WOOD, 0, 0, 0, 295.15f, 192, 160, 64},
		{"wood once at 600 K", PT_WOOD, 0, 600, 0, 295.15f, 126, 110, 54},
		{"wood at 1500 K", PT_WOOD, 0, 0, 0, 1500, 20, 20, 20},
		{"cold wood", PT_WOOD, 0, 0, 0, 173, 172, 185, 130},
		// 0xFFBE30
		{"dry sponge", PT_SPNG, 0, 0, 0, 295.15f, 255, 190, 48},
		{"sponge holding 2", PT_SPNG, 2, 0, 0, 295.15f, 225, 160, 20},
		{"sponge holding 10", PT_SPNG, 10, 0, 0, 295.15f, 105, 50, 20},
		{"full sponge", PT_SPNG, 50, 0, 0, 295.15f, 50, 50, 20},
	};
	for (const Look &l : looks)
	{
		Particle p = rules::Make(l.type, l.life, 0, l.tmp, l.temp);
		p.tmp2 = l.tmp2;
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_EQ(d.result, 0) << l.what;
		EXPECT_EQ(d.pixelMode, PixelMode::Flat) << l.what;
		EXPECT_EQ(d.cola, 255) << l.what;
		EXPECT_EQ(d.colr, l.colr) << l.what;
		EXPECT_EQ(d.colg, l.colg) << l.what;
		EXPECT_EQ(d.colb, l.colb) << l.what;
	}
	// The vine draws with the plain default rule.
	Particle vine = rules::Make(PT_VINE, 0, 0, 1, 800);
	rules::Drawn d = rules::Draw(ren, vine);
	EXPECT_NE(d.result, 0);
	EXPECT_EQ((d.colr << 16) | (d.colg << 8) | d.colb, 0x079A00);
}
}
