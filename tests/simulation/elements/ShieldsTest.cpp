// Shields: SHLD1 to SHLD4 grow around sparks, rest after every change, pull neighbouring
// levels up, bud into free space and give way above their pressure limits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "simulation/elements/PoweredTestWorld.h"

namespace
{
bool IsShield(int t)
{
	// The levels are named one by one, so the test does not depend on their ids being adjacent.
	return t == PT_SHLD1 || t == PT_SHLD2 || t == PT_SHLD3 || t == PT_SHLD4;
}
}

TEST(Shields, GrowAroundASparkUnlessResting)
{
	struct Case
	{
		int level;
		int life;  // as placed; the frame start counts it down by one
		bool grows;
		// When false, the life of new shields is not checked at all. When true, each one except
		// the original must have a life of 7.
		bool newOnesRest;
	};
	const Case cases[] = {
		{PT_SHLD1, 0, true, false},
		{PT_SHLD1, 5, false, false},
		{PT_SHLD2, 0, true, true},
		{PT_SHLD3, 0, true, true},
		{PT_SHLD4, 0, true, true},
		{PT_SHLD4, 2, false, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int shield = Place(*sim, c.level, 100, 100);
		sim->parts[shield].life = c.life;
		int spark = SparkInPlace(*sim, PT_METL, 101, 100);
		Frames(*sim);
		SCOPED_TRACE(std::string(sim->elements[c.level].Name) + " life " + std::to_string(c.life));
		// The 3 x 3 square is centred on the spark at (101, 100). The spark holds the middle, so
		// at most 8 shields fit: the original and 7 new ones.
		int shields = 0;
		for (int x = 100; x <= 102; x++)
			for (int y = 99; y <= 101; y++)
			{
				int r = sim->pmap[y][x];
				if (!IsShield(TYP(r)))
					continue;
				shields++;
				if (c.newOnesRest && ID(r) != shield)
				{
					EXPECT_EQ(sim->parts[ID(r)].life, 7) << x << "," << y;
				}
			}
		EXPECT_EQ(shields, c.grows ? 8 : 1);
		// Counting the whole field as well shows that nothing grew outside that square.
		EXPECT_EQ(CountOf(*sim, PT_SHLD1) + CountOf(*sim, PT_SHLD2) + CountOf(*sim, PT_SHLD3) + CountOf(*sim, PT_SHLD4),
		          shields);
		EXPECT_EQ(ID(sim->pmap[100][101]), spark);
	}
}

TEST(Shields, SparkedShieldSometimesHardensAndThenRests)
{
	// 400 shields, each with a spark of its own, far enough apart not to meet: about 11 in 40
	// harden.
	auto sim = NewWorld();
	sim->rng.Seed(1);
	std::vector<int> shields;
	// A row holds 71 shields, so 400 fill five rows and 45 places of a sixth. Growth around a
	// spark at x + 1 ends at x + 2, well short of the next shield at x + 8.
	for (int y = 20; y <= 360 && shields.size() < 400; y += 8)
		for (int x = 20; x <= 580 && shields.size() < 400; x += 8)
		{
			shields.push_back(Place(*sim, PT_SHLD1, x, y));
			SparkInPlace(*sim, PT_METL, x + 1, y);
		}
	Frames(*sim);
	int hardened = 0;
	for (int shield : shields)
	{
		if (sim->parts[shield].type == PT_SHLD2)
		{
			hardened++;
			EXPECT_EQ(sim->parts[shield].life, 7);
		}
		else
			EXPECT_EQ(sim->parts[shield].type, PT_SHLD1);
	}
	// 400 x 11 / 40 gives 110 expected. The limits lie 40 to either side, over four standard
	// deviations of about 9, so another random sequence should pass too.
	EXPECT_GT(hardened, 70);
	EXPECT_LT(hardened, 150);
}

TEST(Shields, RestingLevelTwoFillsItsEmptyNeighbours)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int shield = Place(*sim, PT_SHLD2, 100, 100);
	sim->parts[shield].life = 5;
	Frames(*sim);
	for (int x = 99; x <= 101; x++)
		for (int y = 99; y <= 101; y++)
		{
			if (x != 100 || y != 100)
			{
				EXPECT_EQ(TypeAt(*sim, x, y), PT_SHLD1) << x << "," << y;
			}
		}
	// The total equals the eight neighbours, so the new shields have not spread further in the
	// same frame.
	EXPECT_EQ(CountOf(*sim, PT_SHLD1), 8);
}

TEST(Shields, HighLevelsPullTouchingLowerLevelsUpWhileRecentlyChanged)
{
	struct Case
	{
		int level, neighbour;
		int life;
		int neighbourAfter;
	};
	// Each level lifts the one two below it by a single step: SHLD3 turns SHLD1 into SHLD2, and
	// SHLD4 turns SHLD2 into SHLD3 but leaves SHLD1 alone. A life of 4 is enough and 3 is not,
	// with no countdown because no frame runs.
	const Case cases[] = {
		{PT_SHLD3, PT_SHLD1, 4, PT_SHLD2},
		{PT_SHLD3, PT_SHLD1, 3, PT_SHLD1},
		{PT_SHLD4, PT_SHLD2, 7, PT_SHLD3},
		{PT_SHLD4, PT_SHLD2, 3, PT_SHLD2},
		{PT_SHLD4, PT_SHLD1, 7, PT_SHLD1},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int shield = Place(*sim, c.level, 100, 100);
		sim->parts[shield].life = c.life;
		int n = Place(*sim, c.neighbour, 101, 101);
		// Called directly so that the neighbour's own rule does not act first.
		sim->elements[c.level].Update(sim.get(), shield, 100, 100, 0, 0, sim->parts, sim->pmap);
		SCOPED_TRACE(std::string(sim->elements[c.level].Name) + " life " + std::to_string(c.life));
		EXPECT_EQ(sim->parts[n].type, c.neighbourAfter);
		if (c.neighbourAfter != c.neighbour)
		{
			EXPECT_EQ(sim->parts[n].life, 7);
		}
	}
}

TEST(Shields, BuddingIntoFreeSpaceDropsToLevelTwo)
{
	for (int level : {PT_SHLD3, PT_SHLD4})
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int shield = Place(*sim, level, 100, 100);
		int calls = 0;
		// Budding is a matter of chance, so the rule is repeated until the level changes. The cap
		// keeps a shield that never buds from looping forever and lets the type check fail
		// instead.
		while (sim->parts[shield].type == level && calls < 100000)
		{
			// A lone shield has 8 free neighbours, and those 8 also count as different from it, so
			// both counts are 8.
			sim->elements[level].Update(sim.get(), shield, 100, 100, 8, 8, sim->parts, sim->pmap);
			calls++;
		}
		SCOPED_TRACE(sim->elements[level].Name);
		EXPECT_EQ(sim->parts[shield].type, PT_SHLD2);
		EXPECT_EQ(sim->parts[shield].life, 7);
		int bud = FirstOf(*sim, PT_SHLD1);
		ASSERT_GE(bud, 0);
		EXPECT_EQ(sim->parts[bud].life, 7);
		// Exactly one bud means that it appears in the same call that drops the level, and that
		// the earlier calls left none behind.
		EXPECT_EQ(CountOf(*sim, PT_SHLD1), 1);
	}
}

TEST(Shields, GiveWayAboveTheirPressureLimit)
{
	struct Case
	{
		int level;
		float pressure;
		bool survives;
	};
	// Each pair of rows brackets a limit without fixing it exactly: for SHLD1 it lies between 6.5
	// and 7.5, for SHLD4 between 39 and 41.
	const Case cases[] = {
		{PT_SHLD1, 6.5f, true},
		{PT_SHLD1, 7.5f, false},
		{PT_SHLD2, 14.0f, true},
		{PT_SHLD2, 16.0f, false},
		{PT_SHLD3, 24.0f, true},
		{PT_SHLD3, 26.0f, false},
		{PT_SHLD4, 39.0f, true},
		{PT_SHLD4, 41.0f, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		FreezeAir(*sim);
		int shield = Place(*sim, c.level, 100, 100);
		sim->parts[shield].life = 20;  // resting: nothing grows around it
		sim->pressure[100 / CellSize][100 / CellSize] = c.pressure;
		Frames(*sim);
		EXPECT_EQ(sim->parts[shield].type == c.level, c.survives) << sim->elements[c.level].Name << " at " << c.pressure;
	}
}
