// Water, salt water, distilled and carbonated water, acid, gel, glow, mercury and lava: their
// update rules called as the particle pass calls them, and their graphics rules.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "RuleHarness.h"
#include "simulation/ElementIds.h"

using namespace rules;

namespace
{
// Sum of (1 + tmp) over all mercury: the volume the mercury rule keeps.
long MercuryVolume(const Simulation &sim)
{
	// A particle is one unit itself and stores tmp more. Two fresh ones with tmp 10 make 22, and
	// so does the single one with tmp 21 that is left after they merge.
	long v = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == PT_MERC)
			v += 1 + sim.parts[i].tmp;
	return v;
}

void Surround(Simulation &sim, int t, int x, int y)
{
	// Fills the eight pixels around (x, y) and leaves the centre alone, since the particle under
	// test is there.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if (rx || ry)
				Place(sim, t, x + rx, y + ry);
}

// Water, salt water and distilled water against fire.

class LiquidsTest : public ElementWorld
{
};

TEST_F(LiquidsTest, WaterPutsOutFireButNotItsOwnFlame)
{
	struct Case
	{
		int water;
		// A flame that water made by igniting rubidium carries PT_WATR as its ctype; this is how
		// water recognises the flame it must not put out.
		int fireCtype;
		bool putOut;
	};
	const Case cases[] = {
		{PT_WATR, 0, true},
		{PT_WATR, PT_WATR, false},
		{PT_SLTW, 0, true},
		{PT_SLTW, PT_WATR, false},
		{PT_CBNW, 0, true},
		{PT_CBNW, PT_WATR, false},
		// Distilled water puts out every fire.
		{PT_DSTW, PT_WATR, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.water << " fire ctype " << c.fireCtype);
		sim->rng.Seed(1);
		sim = NewWorld();
		int water = Place(*sim, c.water, X, Y);
		int fire = Place(*sim, PT_FIRE, X + 1, Y - 1);
		sim->parts[fire].ctype = c.fireCtype;
		int result = rules::Update(*sim, water);
		EXPECT_EQ(sim->parts[fire].type == 0, c.putOut);
		// The water itself is used up one time in thirty (fifty for carbonated water).
		EXPECT_EQ(result, sim->parts[water].type == 0 ? 1 : 0);
	}
}

TEST_F(LiquidsTest, WaterIsSometimesUsedUpPuttingOutFire)
{
	int usedUp = 0;
	for (int n = 0; n < 300; n++)
	{
		int water = Place(*sim, PT_WATR, X, Y);
		int fire = Place(*sim, PT_FIRE, X, Y + 1);
		// The fire goes out in each round, but the water only sometimes. A surviving drop is
		// removed by hand so that the next round finds the pixel empty.
		if (rules::Update(*sim, water) == 1)
		{
			usedUp++;
			EXPECT_EQ(sim->parts[water].type, 0);
		}
		else
			sim->kill_part(water);
		EXPECT_EQ(sim->parts[fire].type, 0);
	}
	// One in thirty: about ten of 300.
	EXPECT_GT(usedUp, 2);
	// About 10 are expected with a standard deviation near 3, so the bounds leave room for chance
	// but not for a clearly different rate.
	EXPECT_LT(usedUp, 25);
}

TEST_F(LiquidsTest, SaltAndWaterMakeSaltWater)
{
	for (int water : {PT_WATR, PT_DSTW})
	{
		SCOPED_TRACE(water);
		sim->rng.Seed(1);
		sim = NewWorld();
		int w = Place(*sim, water, X, Y);
		int salt = Place(*sim, PT_SALT, X + 1, Y);
		// The reaction is random, so the update is repeated until the water has turned, with 2000
		// calls as the limit for giving up.
		ASSERT_TRUE(UpdateUntil(*sim, w, 2000, [&] { return sim->parts[w].type == PT_SLTW; }));
		EXPECT_EQ(TypeAt(*sim, X, Y), PT_SLTW);
		// The grain may stay as it is or turn to salt water along with the water; both are correct
		// here, and the next test measures how often each happens.
		int salty = sim->parts[salt].type;
		EXPECT_TRUE(salty == PT_SALT || salty == PT_SLTW);
	}
}

TEST_F(LiquidsTest, WaterSometimesDissolvesTheWholeSaltGrain)
{
	int dissolved = 0;
	for (int n = 0; n < 300; n++)
	{
		int w = Place(*sim, PT_WATR, X, Y);
		int salt = Place(*sim, PT_SALT, X, Y + 1);
		UpdateUntil(*sim, w, 2000, [&] { return sim->parts[w].type == PT_SLTW; });
		// Must be read before the two particles are removed, as kill_part clears the type.
		if (sim->parts[salt].type == PT_SLTW)
			dissolved++;
		sim->kill_part(w);
		sim->kill_part(salt);
	}
	// One in three of the waters that turn salty take the grain with them.
	EXPECT_GT(dissolved, 70);
	// 100 of 300 are expected with a standard deviation of about 8, which puts both bounds more
	// than three deviations away.
	EXPECT_LT(dissolved, 130);
}

TEST_F(LiquidsTest, SaltWaterKillsPlantsAndDissolvesSaltSlowly)
{
	int sltw = Place(*sim, PT_SLTW, X, Y);
	int plant = Place(*sim, PT_PLNT, X - 1, Y);
	int salt = Place(*sim, PT_SALT, X + 1, Y);
	ASSERT_TRUE(UpdateUntil(*sim, sltw, 1000, [&] { return sim->parts[plant].type == 0; }));
	// The limit is 40 times that for the plant because salt water dissolves salt far more rarely.
	// Neither reaction uses up the salt water.
	ASSERT_TRUE(UpdateUntil(*sim, sltw, 40000, [&] { return sim->parts[salt].type == PT_SLTW; }));
	EXPECT_EQ(sim->parts[sltw].type, PT_SLTW);
}

TEST_F(LiquidsTest, WatersIgniteRubidiumAboveTheirThresholds)
{
	struct Case
	{
		int water;
		// The comparison is strict: exactly 285.15 K, which is 12 degrees Celsius, does not
		// ignite, and neither does distilled water at exactly 12 K.
		float temp;
		// In legacy mode the temperature does not hold the reaction back, so water at 250 K
		// ignites too.
		int legacy;
		bool ignites;
		int ctype;
	};
	const Case cases[] = {
		{PT_WATR, 290.0f, 0, true, PT_WATR},
		{PT_WATR, 285.15f, 0, false, 0},
		{PT_WATR, 250.0f, 1, true, PT_WATR},
		{PT_SLTW, 290.0f, 0, true, PT_WATR},
		{PT_SLTW, 280.0f, 0, false, 0},
		{PT_CBNW, 290.0f, 0, true, PT_WATR},
		{PT_CBNW, 280.0f, 0, false, 0},
		// Distilled water only needs 12 K, and leaves its ctype alone.
		{PT_DSTW, 20.0f, 0, true, 0},
		{PT_DSTW, 12.0f, 0, false, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.water << " at " << c.temp << " legacy " << c.legacy);
		sim->rng.Seed(1);
		sim = NewWorld();
		sim->legacyEnable = c.legacy;
		// Pressure above 3 keeps carbonated water from fizzing away meanwhile.
		sim->pressure[CY][CX] = 3.5f;
		int w = Place(*sim, c.water, X, Y);
		sim->parts[w].temp = c.temp;
		Place(*sim, PT_LRBD, X, Y - 1);
		// Cases that must not ignite run through all 3000 updates, which is what makes a negative
		// result meaningful for a random reaction.
		bool lit = UpdateUntil(*sim, w, 3000, [&] { return sim->parts[w].type == PT_FIRE; });
		EXPECT_EQ(lit, c.ignites);
		if (lit)
		{
			EXPECT_EQ(sim->parts[w].life, 4);
			EXPECT_EQ(sim->parts[w].ctype, c.ctype);
		}
	}
}

TEST_F(LiquidsTest, DistilledWaterTakesUpWaterAndSaltWater)
{
	struct Case
	{
		int neighbour;
		int becomes;
	};
	for (Case c : {Case{PT_WATR, PT_WATR}, Case{PT_SLTW, PT_WATR}})
	{
		SCOPED_TRACE(c.neighbour);
		sim->rng.Seed(1);
		sim = NewWorld();
		int d = Place(*sim, PT_DSTW, X, Y);
		Place(*sim, c.neighbour, X + 1, Y + 1);
		// Waits for any change of type rather than for a particular one, because next to salt
		// water there are two possible outcomes.
		ASSERT_TRUE(UpdateUntil(*sim, d, 5000, [&] { return sim->parts[d].type != PT_DSTW; }));
		// Next to salt water it turns to plain water twenty times more often than to salt water.
		int t = sim->parts[d].type;
		EXPECT_TRUE(t == c.becomes || (c.neighbour == PT_SLTW && t == PT_SLTW));
	}
}

// Acid.

TEST_F(LiquidsTest, AcidEatsSoftMatterButNotDiamond)
{
	struct Case
	{
		int target;
		bool eaten;
	};
	for (Case c : {Case{PT_WOOD, true}, Case{PT_STNE, true}, Case{PT_DMND, false}})
	{
		SCOPED_TRACE(c.target);
		sim->rng.Seed(1);
		sim = NewWorld();
		int acid = Place(*sim, PT_ACID, X, Y);
		// Placed at the far corner of the acid's reach, two pixels away in both directions, so the
		// test also covers the size of the scan.
		int target = Place(*sim, c.target, X + 2, Y + 2);
		// Taken before the updates, because eating warms the acid and the expected temperature is
		// counted from here.
		float before = sim->parts[acid].temp;
		int hardness = sim->elements[c.target].Hardness;
		bool eaten = UpdateUntil(*sim, acid, 20000, [&] { return sim->parts[target].type == 0; });
		EXPECT_EQ(eaten, c.eaten);
		EXPECT_EQ(sim->parts[acid].type, PT_ACID);
		if (eaten)
		{
			EXPECT_EQ(sim->parts[acid].life, 74);
			// The softer the target, the more heat: a hardness of 10 would add (60 - 10) x 7 = 350
			// degrees. The life falls by one for each particle eaten, from 75 to 74.
			EXPECT_EQ(sim->parts[acid].temp, before + (60 - hardness) * 7);
		}
		else
		{
			EXPECT_EQ(sim->parts[acid].life, 75);
		}
	}
}

TEST_F(LiquidsTest, SpentAcidDiesAtItsNextContact)
{
	struct Case
	{
		// At 50 or less the acid is spent and dies on touching something, even diamond, which it
		// cannot eat. Other acid and caustic do not count as such a contact.
		int life, neighbour;
		bool dies;
	};
	const Case cases[] = {
		{49, PT_DMND, true},
		{50, PT_DMND, true},
		{51, PT_DMND, false},
		{49, PT_ACID, false},
		{49, PT_CAUS, false},
		{50, PT_CLNE, true},
		{51, PT_CLNE, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "life " << c.life << " next to " << c.neighbour);
		sim->rng.Seed(1);
		sim = NewWorld();
		int acid = Place(*sim, PT_ACID, X, Y);
		sim->parts[acid].life = c.life;
		int other = Place(*sim, c.neighbour, X + 1, Y);
		sim->parts[other].life = 0;
		int result = rules::Update(*sim, acid);
		EXPECT_EQ(result, c.dies ? 1 : 0);
		EXPECT_EQ(sim->parts[acid].type, c.dies ? 0 : PT_ACID);
		// The neighbour must come through unchanged: the acid dies from being spent, not in
		// exchange for eating something.
		EXPECT_EQ(sim->parts[other].type, c.neighbour);
	}
}

TEST_F(LiquidsTest, AcidSetsExplosivesOffAndKeepsScanning)
{
	int acid = Place(*sim, PT_ACID, X, Y);
	int gunp = Place(*sim, PT_GUNP, X - 2, Y);
	// The result is 0 although the acid has become fire, because the slot still holds a living
	// particle.
	EXPECT_EQ(rules::Update(*sim, acid), 0);
	EXPECT_EQ(sim->parts[acid].type, PT_FIRE);
	EXPECT_EQ(sim->parts[acid].life, 4);
	EXPECT_EQ(sim->parts[gunp].type, PT_FIRE);
	EXPECT_EQ(sim->parts[gunp].life, 4);

	// The acid, now a flame with life 4, is still acid for the rest of its scan: a later
	// neighbour uses it up.
	auto world = NewWorld();
	acid = Place(*world, PT_ACID, X, Y);
	Place(*world, PT_GUNP, X - 2, Y);
	// The scan runs from left to right, so the gunpowder at X - 2 is met before the diamond at X +
	// 2. By then the life is 4, below the limit of 50, and the diamond ends the particle.
	Place(*world, PT_DMND, X + 2, Y);
	EXPECT_EQ(rules::Update(*world, acid), 1);
	EXPECT_EQ(world->parts[acid].type, 0);
}

TEST_F(LiquidsTest, AcidAndSteamMakeCaustic)
{
	int acid = Place(*sim, PT_ACID, X, Y);
	int steam = Place(*sim, PT_WTRV, X, Y + 2);
	ASSERT_TRUE(UpdateUntil(*sim, acid, 5000, [&] { return sim->parts[acid].type != PT_ACID; }));
	EXPECT_EQ(sim->parts[acid].type, PT_CAUS);
	EXPECT_GE(sim->parts[acid].life, 25);
	EXPECT_LE(sim->parts[acid].life, 74);
	// Two particles go in and one comes out: the acid's slot becomes the caustic and the steam is
	// removed.
	EXPECT_EQ(sim->parts[steam].type, 0);
}

TEST_F(LiquidsTest, GlassBetweenShieldsTheTarget)
{
	int acid = Place(*sim, PT_ACID, X, Y);
	// Lies exactly between the acid and the wood. The wood is within the acid's reach, so only a
	// check of the pixel between them can protect it.
	Place(*sim, PT_GLAS, X + 1, Y);
	int target = Place(*sim, PT_WOOD, X + 2, Y);
	for (int n = 0; n < 500; n++)
		rules::Update(*sim, acid);
	EXPECT_EQ(sim->parts[target].type, PT_WOOD);
	EXPECT_EQ(sim->parts[acid].life, 75);
}

TEST_F(LiquidsTest, AcidLevelsItsStrengthWithNearbyAcid)
{
	int strong = Place(*sim, PT_ACID, X, Y);
	int weak = Place(*sim, PT_ACID, X + 1, Y);
	sim->parts[strong].life = 90;
	sim->parts[weak].life = 60;
	ASSERT_TRUE(UpdateUntil(*sim, strong, 500, [&] { return sim->parts[strong].life != 90; }));
	// Half the difference moves across; the total is kept.
	EXPECT_EQ(sim->parts[strong].life, 75);
	EXPECT_EQ(sim->parts[weak].life, 75);
}

// Carbonated water.

TEST_F(LiquidsTest, CarbonatedWaterFizzesAtLowPressureOnly)
{
	struct Case
	{
		float pressure;
		bool fizzesAtOnce;
	};
	for (Case c : {Case{-0.5f, true}, Case{-3.0f, true}, Case{4.0f, false}})
	{
		SCOPED_TRACE(c.pressure);
		sim->rng.Seed(1);
		sim = NewWorld();
		int w = Place(*sim, PT_CBNW, X, Y);
		// The pressure belongs to the air cell that contains (X, Y), so setting this one cell is
		// enough for the particle.
		sim->pressure[CY][CX] = c.pressure;
		rules::Update(*sim, w);
		EXPECT_EQ(sim->parts[w].type == PT_CO2, c.fizzesAtOnce);
		if (c.fizzesAtOnce)
		{
			EXPECT_EQ(sim->parts[w].ctype, 5);
			// Each release raises the pressure by 0.5, for example from -0.5 to 0, so fizzing
			// works against its own cause.
			EXPECT_FLOAT_EQ(sim->pressure[CY][CX], c.pressure + 0.5f);
		}
	}
	// Above pressure 3 it never fizzes by itself.
	sim->rng.Seed(1);
	sim = NewWorld();
	int w = Place(*sim, PT_CBNW, X, Y);
	sim->pressure[CY][CX] = 3.5f;
	for (int n = 0; n < 20000; n++)
		rules::Update(*sim, w);
	EXPECT_EQ(sim->parts[w].type, PT_CBNW);
}

TEST_F(LiquidsTest, CarbonatedWaterReleasesAPendingBubble)
{
	int released = 0;
	for (int n = 0; n < 200; n++)
	{
		int w = Place(*sim, PT_CBNW, X, Y);
		// Set again in each round, because a released bubble raises it by 0.2. At 3.5 the water
		// does not fizz by itself, so any gas comes from the bubble.
		sim->pressure[CY][CX] = 3.5f;
		// A timer of 1 runs out in this update, and that is the moment when the bubble may be
		// released.
		sim->parts[w].tmp = 1;
		rules::Update(*sim, w);
		EXPECT_EQ(sim->parts[w].tmp, 0);
		if (sim->parts[w].type == PT_CO2)
		{
			released++;
			EXPECT_FLOAT_EQ(sim->pressure[CY][CX], 3.7f);
		}
		sim->kill_part(w);
	}
	// Three times in four.
	EXPECT_GT(released, 125);
	// 150 of 200 are expected with a standard deviation of about 6, so the bounds are some four
	// deviations away on each side.
	EXPECT_LT(released, 175);
}

TEST_F(LiquidsTest, CarbonatedWaterPassesItsBubbleTimerOn)
{
	sim->pressure[CY][CX] = 3.5f;
	int first = Place(*sim, PT_CBNW, X, Y);
	int second = Place(*sim, PT_CBNW, X + 1, Y);
	// The test depends on the slot order: a later slot receives the timer one higher because its
	// own countdown is still to come in a pass through the slots, after which both read 9.
	ASSERT_GT(second, first);
	sim->parts[first].tmp = 10;
	sim->rng.Seed(1);
	rules::Update(*sim, first);
	// The timer counts down to 9 and is handed to the later slot one higher.
	EXPECT_EQ(sim->parts[first].tmp, 9);
	EXPECT_EQ(sim->parts[second].tmp, 10);
}

// A save can hold any timer: handing it on stops at the int limits instead of overflowing.
TEST_F(LiquidsTest, CarbonatedWaterTimerHandedOnSaturates)
{
	struct Case
	{
		// Only a positive timer counts down: -5 stays as it is and is handed on as -4. At the
		// limits, one less than INT_MIN and one more than the stored value must not wrap around.
		int first, second;                  // timers before the first particle's update
		int firstAfter, secondAfter;
	};
	const Case cases[] = {
		{0, INT_MIN, INT_MIN, INT_MIN},              // taken from the later slot, one lower
		{INT_MAX, 0, INT_MAX - 1, INT_MAX},          // counted down, handed on one higher
		{-5, 0, -5, -4},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.first);
		sim = NewWorld();
		sim->pressure[CY][CX] = 3.5f;
		int first = Place(*sim, PT_CBNW, X, Y);
		int second = Place(*sim, PT_CBNW, X + 1, Y);
		ASSERT_GT(second, first);
		sim->parts[first].tmp = c.first;
		sim->parts[second].tmp = c.second;
		srand(1);
		rules::Update(*sim, first);
		EXPECT_EQ(sim->parts[first].tmp, c.firstAfter);
		EXPECT_EQ(sim->parts[second].tmp, c.secondAfter);
	}
}

TEST_F(LiquidsTest, CarbonatedWaterWobbleDriftsBackToTwenty)
{
	int w = Place(*sim, PT_CBNW, X, Y);
	sim->pressure[CY][CX] = 3.5f;
	// The wobble moves one step per update towards 20 from either side: 25 goes to 24 and 3 goes
	// to 4.
	sim->parts[w].tmp2 = 25;
	rules::Update(*sim, w);
	EXPECT_EQ(sim->parts[w].tmp2, 24);
	sim->parts[w].tmp2 = 3;
	rules::Update(*sim, w);
	EXPECT_EQ(sim->parts[w].tmp2, 4);
}

// Gel.

TEST_F(LiquidsTest, GelSoaksUpWater)
{
	struct Case
	{
		int liquid;
		// Only plain and distilled water vanish completely. Carbonated water gives up its water
		// and leaves the gas, and paste leaves clay.
		int leaves;  // what is left where the liquid was, 0 for nothing
	};
	const Case cases[] = {
		{PT_WATR, 0},
		{PT_DSTW, 0},
		{PT_CBNW, PT_CO2},
		{PT_PSTE, PT_CLST},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.liquid);
		sim->rng.Seed(1);
		sim = NewWorld();
		int gel = Place(*sim, PT_GEL, X, Y);
		int liquid = Place(*sim, c.liquid, X + 2, Y - 2);
		// tmp is the amount of water in the gel. Soaking is random, so the loop stops at the first
		// unit taken up, which must be exactly one.
		ASSERT_TRUE(UpdateUntil(*sim, gel, 5000, [&] { return sim->parts[gel].tmp > 0; }));
		EXPECT_EQ(sim->parts[gel].tmp, 1);
		EXPECT_EQ(sim->parts[liquid].type, c.leaves);
	}
}

TEST_F(LiquidsTest, FullGelAbsorbsNothingMoreAndSharesWithGel)
{
	int gel = Place(*sim, PT_GEL, X, Y);
	sim->parts[gel].tmp = 250;
	// The water comes first in the scan, while the gel is still full.
	int water = Place(*sim, PT_WATR, X - 1, Y);
	// Must be to the right of the gel, so that it is scanned after the water. If it came first,
	// the gel would drop to 99 and have room to absorb the water.
	int dry = Place(*sim, PT_GEL, X + 1, Y);
	rules::Update(*sim, gel);
	// Clamped to 100, then one unit given to the drier gel.
	EXPECT_EQ(sim->parts[gel].tmp, 99);
	EXPECT_EQ(sim->parts[dry].tmp, 1);
	EXPECT_EQ(sim->parts[water].type, PT_WATR);
}

TEST_F(LiquidsTest, GelIsPulledTowardsDistantNeighbours)
{
	int gel = Place(*sim, PT_GEL, X, Y);
	// Two pixels to the right in the same row, so the pull acts along x only and vy must stay
	// exactly 0.
	Place(*sim, PT_DMND, X + 2, Y);
	sim->rng.Seed(1);
	rules::Update(*sim, gel);
	EXPECT_GT(sim->parts[gel].vx, 0.0f);
	EXPECT_EQ(sim->parts[gel].vy, 0.0f);

	auto wet = NewWorld();
	gel = Place(*wet, PT_GEL, X, Y);
	// A fully soaked gel is not pulled at all, although the same diamond is in the same place.
	wet->parts[gel].tmp = 100;
	Place(*wet, PT_DMND, X + 2, Y);
	rules::Update(*wet, gel);
	EXPECT_EQ(wet->parts[gel].vx, 0.0f);
}

// Glow.

TEST_F(LiquidsTest, GlowRecordsPressureAndMotion)
{
	int glow = Place(*sim, PT_GLOW, X, Y);
	sim->pressure[CY][CX] = 2.5f;
	// The components are added before the absolute value is taken: 1 - 3 = -2 for the air and 0.5
	// + 0.25 = 0.75 for the particle. Opposite movements would therefore cancel out.
	sim->velocityX[CY][CX] = 1.0f;
	sim->velocityY[CY][CX] = -3.0f;
	sim->parts[glow].vx = 0.5f;
	sim->parts[glow].vy = 0.25f;
	rules::Update(*sim, glow);
	// The pressure is stored in sixteenths: 2.5 x 16 = 40.
	EXPECT_EQ(sim->parts[glow].ctype, 40);
	// |int(-2 x 16)| + |int(0.75 x 64)|
	EXPECT_EQ(sim->parts[glow].tmp, 32 + 48);
}

TEST_F(LiquidsTest, GlowAndWaterMakeDeuterium)
{
	int glow = Place(*sim, PT_GLOW, X, Y);
	int water = Place(*sim, PT_WATR, X + 1, Y + 1);
	ASSERT_TRUE(UpdateUntil(*sim, glow, 5000, [&] { return sim->parts[glow].type == 0; }));
	// The water's slot turns into the deuterium while the glow's slot is freed, so the product
	// appears where the water was.
	EXPECT_EQ(sim->parts[water].type, PT_DEUT);
	EXPECT_EQ(sim->parts[water].life, 10);
}

// Mercury.

TEST_F(LiquidsTest, HotMercuryExpandsIntoNewParticles)
{
	int merc = Place(*sim, PT_MERC, X, Y);
	sim->parts[merc].temp = 9999.0f;
	sim->parts[merc].tmp = 5;
	sim->parts[merc].dcolour = 0xFF112233;
	long before = MercuryVolume(*sim);
	rules::Update(*sim, merc);
	// At 9999 K the capacity is 0: every stored unit becomes a particle where there is room.
	EXPECT_EQ(sim->parts[merc].tmp, 0);
	// The original plus its five stored units make six particles, each holding nothing more. The
	// volume is 1 + 5 before and 6 x 1 after.
	EXPECT_EQ(CountOf(*sim, PT_MERC), 6);
	EXPECT_EQ(MercuryVolume(*sim), before);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_MERC && i != merc)
		{
			// New particles must start empty, because a stored amount of their own would add
			// volume from nothing. Temperature and decoration colour are taken from the parent.
			EXPECT_EQ(sim->parts[i].tmp, 0);
			EXPECT_EQ(sim->parts[i].temp, 9999.0f);
			EXPECT_EQ(sim->parts[i].dcolour, 0xFF112233u);
		}
}

TEST_F(LiquidsTest, ColdMercuryAbsorbsItsNeighbours)
{
	int merc = Place(*sim, PT_MERC, X, Y);
	int other = Place(*sim, PT_MERC, X + 1, Y);
	ASSERT_EQ(sim->parts[merc].tmp, 10);
	long before = MercuryVolume(*sim);
	ASSERT_TRUE(UpdateUntil(*sim, merc, 100, [&] { return sim->parts[other].type == 0; }));
	// Its own 10, the neighbour's 10 and one for the neighbour itself make 21.
	EXPECT_EQ(sim->parts[merc].tmp, 21);
	EXPECT_EQ(MercuryVolume(*sim), before);
}

TEST_F(LiquidsTest, MercuryCapacityStaysDefinedForAnyTemperature)
{
	struct Case
	{
		float temp;
		// Values outside the normal range act like the nearest end: anything above 9999 K has no
		// capacity and pays out its 3 units, giving 4 particles. Below zero, and for a value that
		// is not a number, the mercury keeps them.
		bool expands;  // capacity 0 as at 9999 K, or a large one as at 0 K
	};
	const Case cases[] = {
		{std::nanf(""), false},
		{-40.0f, false},
		{0.0f, false},
		{20000.0f, true},
		{INFINITY, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int merc = Place(*sim, PT_MERC, X, Y);
		sim->parts[merc].temp = c.temp;
		sim->parts[merc].tmp = 3;
		EXPECT_EQ(rules::Update(*sim, merc), 0);
		EXPECT_EQ(sim->parts[merc].tmp, c.expands ? 0 : 3);
		EXPECT_EQ(CountOf(*sim, PT_MERC), c.expands ? 4 : 1);
	}
}

TEST_F(LiquidsTest, MercuryVolumeIsClampedIntoRange)
{
	struct Case
	{
		// The stored amount is held between 0 and 10000, and a value inside that range, such as
		// 500, must pass through unchanged.
		int tmp, expected;
	};
	for (Case c : {Case{-5, 0}, Case{20000, 10000}, Case{500, 500}})
	{
		SCOPED_TRACE(c.tmp);
		sim->rng.Seed(1);
		sim = NewWorld();
		int merc = Place(*sim, PT_MERC, X, Y);
		// Boxed in by diamond, so nothing is paid out or levelled.
		Surround(*sim, PT_DMND, X, Y);
		sim->parts[merc].tmp = c.tmp;
		rules::Update(*sim, merc);
		EXPECT_EQ(sim->parts[merc].tmp, c.expected);
	}
}

// Graphics.

TEST_F(LiquidsTest, LiquidGraphicsGiveTheirColours)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		const char *name;
		Particle part;
		// Colours are compared as the rule leaves them, before any limit to 255, which is why acid
		// can expect a red of 0xED + 312 = 549.
		int pixelMode, colr, colg, colb, firea, firer, fireg, fireb;
	};
	// For glow, ctype adds to green and tmp to blue, each on top of 64: 100 and 30 give 164 and
	// 94. Values that would be negative are drawn as 0.
	auto glow = [](float temp, int ctype, int tmp) { return Make(PT_GLOW, 0, ctype, tmp, temp); };
	// Acid adds (life - 49) x 3, at least 1, times 4, 1 and 2 to its channels: life 75 gives 78
	// and so 312, 78 and 156, and more life adds nothing further. Soda adds its distance from 20
	// times 1, 2 and 8. Lava adds twice, once and half its life, up to 255, 192 and 128.
	const Case cases[] = {
		// ACID: 0xED55FF brightened by its strength.
		{"fresh acid", Make(PT_ACID, 75), 0x5, 0xED + 312, 0x55 + 78, 0xFF + 156, 0, 0, 0, 0},
		{"half-spent acid", Make(PT_ACID, 60), 0x5, 0xED + 132, 0x55 + 33, 0xFF + 66, 0, 0, 0, 0},
		{"spent acid", Make(PT_ACID, 10), 0x5, 0xED + 4, 0x55 + 1, 0xFF + 2, 0, 0, 0, 0},
		{"strong acid", Make(PT_ACID, 500), 0x5, 0xED + 312, 0x55 + 78, 0xFF + 156, 0, 0, 0, 0},
		// CBNW: 0x2030D0 shifted by its wobble.
		{"still soda", [] { Particle p = Make(PT_CBNW); p.tmp2 = 20; return p; }(), 0x1, 0x20, 0x30, 0xD0, 0, 0, 0, 0},
		{"bubbling soda", [] { Particle p = Make(PT_CBNW); p.tmp2 = 25; return p; }(), 0x1, 0x25, 0x3A, 0xF8, 0, 0, 0, 0},
		{"dark soda", [] { Particle p = Make(PT_CBNW); p.tmp2 = 0; return p; }(), 0x1, 0x0C, 0x08, 0x30, 0, 0, 0, 0},
		{"dry gel", Make(PT_GEL, 0, 0, 0), 0x5, 255, 186, 0, 0, 0, 0, 0},
		{"half gel", Make(PT_GEL, 0, 0, 50), 0x5, 163, 129, 86, 0, 0, 0, 0},
		{"soaked gel", Make(PT_GEL, 0, 0, 100), 0x5, 70, 71, 173, 0, 0, 0, 0},
		{"glow at rest", glow(320.0f, 0, 0), 0x10001, 76, 64, 64, 0, 0, 0, 0},
		{"glow under pressure", glow(500.0f, 100, 30), 0x10001, 255, 164, 94, 0, 2, 2, 0},
		{"cold glow", glow(200.0f, -200, 0), 0x10001, 0, 0, 64, 0, 0, 0, 0},
		{"cold lava", Make(PT_LAVA, 0), 0x10005, 224, 80, 16, 40, 224, 80, 16},
		{"warm lava", Make(PT_LAVA, 100), 0x10005, 255, 180, 66, 40, 255, 180, 66},
		{"glowing lava", Make(PT_LAVA, 400), 0x10005, 255, 192, 128, 40, 255, 192, 128},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Particle p = c.part;
		Drawn d = Draw(ren, p);
		// The leading 0 is the rule's result: these colours depend on the single particle and must
		// not be reused for others of the same element.
		ExpectDrawn(d, {0, c.pixelMode, 255, c.colr, c.colg, c.colb, c.firea, c.firer, c.fireg, c.fireb});
	}
}

TEST_F(LiquidsTest, OnlyRulesWhoseOutputIsTheSameForEveryParticleAreCached)
{
	Renderer ren(nullptr, sim.get());
	struct Case
	{
		int type;
		// A nonzero result allows the drawing to be reused for the whole element. If a rule that
		// reads life, tmp or temp returned it, all particles would look like the first one drawn.
		bool sameForAll;
	};
	const Case cases[] = {
		{PT_FIRE, false}, {PT_HFLM, false}, {PT_EMBR, false}, {PT_PLSM, false}, {PT_ACID, false},
		{PT_CBNW, false}, {PT_GEL, false},  {PT_GLOW, false}, {PT_LAVA, false}, {PT_SMKE, true},
		{PT_NBLE, true},  {PT_O2, true},    {PT_RFRG, true},  {PT_WTRV, true},  {PT_DSTW, true},
		{PT_DESL, true},  {PT_WATR, true},  {PT_SLTW, true},  {PT_OIL, true},   {PT_MERC, true},
		{PT_MWAX, true},  {PT_PSTE, true},  {PT_RFGL, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(sim->elements[c.type].Name);
		Particle p = Make(c.type, 40, 0, 0);
		Drawn d = Draw(ren, p);
		EXPECT_EQ(d.result != 0, c.sameForAll);
	}
	// The plain liquids and gases are drawn by the default rule: liquids blurred, gases as clouds.
	for (int t : {PT_DSTW, PT_DESL, PT_WATR, PT_SLTW, PT_OIL, PT_MERC, PT_MWAX, PT_PSTE, PT_RFGL})
	{
		// Compares the function itself, so a private rule that happened to give the same picture
		// would still fail.
		EXPECT_EQ(sim->elements[t].Graphics, &Element::defaultGraphics);
		Particle p = Make(t);
		EXPECT_EQ(Draw(ren, p).pixelMode, 0x5);
	}
	for (int t : {PT_NBLE, PT_O2, PT_RFRG, PT_WTRV})
	{
		EXPECT_EQ(sim->elements[t].Graphics, &Element::defaultGraphics);
		Particle p = Make(t);
		EXPECT_EQ(Draw(ren, p).pixelMode, 0x22000);
	}
}
} // namespace
