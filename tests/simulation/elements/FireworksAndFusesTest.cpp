// Fireworks launching and bursting, fuses and fuse zovuzi burning down and crumbling, and the
// ignition cord lighting and firing its shots.
#include "simulation/elements/ExplosivesWorld.h"

#include <cmath>
#include <algorithm>
#include <set>

#include "simulation/FireworkColours.h"

namespace {

using FireworksTest = ExplosivesWorld;
using FusesTest = ExplosivesWorld;

// The firework's tmp is its stage: 0 waiting, 1 rising, 2 about to burst. One update beside a
// diagonal neighbour must either move it to stage 1 with a life and a speed, or leave it
// untouched.
TEST_F(FireworksTest, FireworkLaunchesOnlyFromFireThunderboltsAndPlasma)
{
	struct Case
	{
		int neighbour;
		bool launches;
	} cases[] = {
		{PT_FIRE, true}, {PT_THDR, true}, {PT_PLSM, true}, {PT_SPRK, false}, {PT_LAVA, false}, {PT_EMBR, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[c.neighbour].Name);
		int firework = Add(PT_FIRW, 100, 100);
		Add(c.neighbour, 99, 101);
		EXPECT_EQ(Update(firework), 0);
		if (!c.launches)
		{
			EXPECT_EQ(P(firework).tmp, 0);
			EXPECT_EQ(P(firework).vy, 0.0f);
			continue;
		}
		EXPECT_EQ(P(firework).tmp, 1);
		EXPECT_GE(P(firework).life, 20);
		EXPECT_LE(P(firework).life, 29);
		// Straight up against vertical gravity, at speed (life + 20) / 5.
		EXPECT_FLOAT_EQ(P(firework).vx, 0.0f);
		// Negative vy is up. The speed follows from the life just drawn: 20 gives 8 pixels per
		// frame and 29 gives 9.8, so fireworks that burn longer also leave faster.
		EXPECT_NEAR(P(firework).vy, -(P(firework).life + 20) * 0.2f, 1e-4);
	}
}

// Without a direction for gravity the heading is random, but the speed must obey the same formula
// as an upward launch.
TEST_F(FireworksTest, FireworkInZeroGravityLaunchesInSomeDirectionAtFullSpeed)
{
	sim->gravityMode = 1;
	std::set<int> headings;
	for (int n = 0; n < 8; n++)
	{
		sim->clear_sim();
		int firework = Add(PT_FIRW, 100, 100);
		Add(PT_FIRE, 101, 100);
		Update(firework);
		ASSERT_EQ(P(firework).tmp, 1);
		float speed = std::hypot(P(firework).vx, P(firework).vy);
		EXPECT_NEAR(speed, (P(firework).life + 20) * 0.2f, 1e-3);
		// Sorts the heading into 45 degree sectors: an angle of 1 radian gives 1.27 and falls into
		// sector 1, while -1 radian falls into sector -2. Eight launches must reach at least three
		// sectors, which a fixed direction could not do.
		headings.insert((int)std::floor(std::atan2(P(firework).vy, P(firework).vx) * 4 / 3.14159265f));
	}
	EXPECT_GT(headings.size(), 2u);
}

TEST_F(FireworksTest, RisingFireworkKeepsMovingUntilItsLifeIsOut)
{
	int firework = Add(PT_FIRW, 100, 100);
	P(firework).tmp = 1;
	P(firework).life = 5;
	// Set beforehand so that the check below can show the update clearing it during the rise.
	P(firework).flags = FLAG_STAGNANT;
	EXPECT_EQ(Update(firework), 0);
	EXPECT_EQ(P(firework).flags, 0u);
	EXPECT_EQ(P(firework).tmp, 1);
	// Running out of life only moves the firework to stage 2. The burst itself belongs to the next
	// update, which is why this one still returns 0.
	P(firework).life = 0;
	EXPECT_EQ(Update(firework), 0);
	EXPECT_EQ(P(firework).tmp, 2);
}

// FIRW bursts by its stage, tmp 2, whereas FWRK bursts once its life is down to 2 or 1 with tmp
// still 0. Both must leave the same number of embers and the same pressure, and both return 1
// because the firework is gone.
TEST_F(FireworksTest, BurstsMakeFortyEmbersOfOneColour)
{
	struct Case
	{
		int type;
		int tmp, life;
	} cases[] = {
		{PT_FIRW, 2, 0},
		{PT_FWRK, 0, 2},
		{PT_FWRK, 0, 1},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " life " + std::to_string(c.life));
		int firework = Add(c.type, 200, 200);
		P(firework).tmp = c.tmp;
		P(firework).life = c.life;
		// A known upward speed makes the inherited part visible: each ember gets half of it, -2.
		P(firework).vy = -4.0f;
		P(firework).dcolour = 0xFF102030;
		EXPECT_EQ(Update(firework), 1);
		EXPECT_EQ(Count(c.type), 0);
		EXPECT_FLOAT_EQ(PressureAt(200, 200), 8.0f);

		std::set<int> colours;
		int embers = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
		{
			const Particle &p = P(i);
			if (p.type != PT_EMBR)
				continue;
			embers++;
			colours.insert(p.ctype);
			EXPECT_EQ(p.tmp, 1);
			EXPECT_GE(p.life, 70);
			EXPECT_LE(p.life, 109);
			EXPECT_GE(p.temp, 5750.0f);
			EXPECT_LT(p.temp, 6250.0f);
			EXPECT_EQ(p.dcolour, 0xFF102030u);
			// Half the firework's velocity plus 2 to 4.95 in any direction.
			float speed = std::hypot(p.vx, p.vy + 2.0f);
			EXPECT_GE(speed, 1.99f);
			EXPECT_LE(speed, 4.96f);
		}
		EXPECT_EQ(embers, 40);
		// The colour is drawn once per burst, so forty embers must give a set with a single entry.
		// It is also read below, where an empty set would be an error.
		ASSERT_EQ(colours.size(), 1u);
		int colour = *colours.begin();
		if (c.type == PT_FIRW)
		{
			// FIRW must take its colour from the shared palette. FWRK is only held to a minimum of
			// 11 in each of its red, green and blue bytes, so that no channel is quite dark.
			bool inPalette = false;
			for (int row = 0; row < FireworkColourCount; row++)
				inPalette = inPalette || FireworkColour(row) == colour;
			EXPECT_TRUE(inPalette) << std::hex << colour;
		}
		else
			for (int shift : {16, 8, 0})
			{
				EXPECT_GE((colour >> shift) & 0xFF, 11);
			}
	}
}

TEST_F(FireworksTest, BurstRaisesPressureEvenWhenNoEmberFits)
{
	// Fill the particle table so no ember can be made.
	int firework = Add(PT_FIRW, 200, 200);
	P(firework).tmp = 2;
	// Stacks particles on one distant pixel until the free list is empty; the loop can end only
	// because each call takes a slot. With none left, the burst must still raise the pressure and
	// remove the firework.
	while (sim->freeListHead != -1)
		sim->create_part(-3, 300, 300, PT_DMND);
	EXPECT_EQ(Update(firework), 1);
	EXPECT_EQ(Count(PT_EMBR), 0);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 8.0f);
}

// A ctype of 1 is the mark that asks for a launch. With the pixel above blocked, the mark must
// survive so that the rocket can try again; once it launches, the mark is cleared.
TEST_F(FireworksTest, OriginalFireworkLaunchesByNeutronOnlyWhenTheWayIsFree)
{
	int rocket = Add(PT_FWRK, 100, 100);
	P(rocket).ctype = 1;
	int lid = Add(PT_DMND, 100, 99);
	EXPECT_EQ(Update(rocket), 0);
	EXPECT_EQ(P(rocket).life, 0);
	EXPECT_EQ(P(rocket).ctype, 1) << "a blocked rocket keeps waiting to launch";

	sim->kill_part(lid);
	EXPECT_EQ(Update(rocket), 0);
	EXPECT_GE(P(rocket).life, 18);
	EXPECT_LE(P(rocket).life, 27);
	EXPECT_EQ(P(rocket).ctype, 0);
	// Upwards at 15 times the jittered gravity: 0.8 to 1.2 times its strength, turned by up to
	// about 27 degrees.
	float speed = std::hypot(P(rocket).vx, P(rocket).vy);
	EXPECT_GT(speed, 10.8f);
	EXPECT_LT(speed, 18.0f);
	// Even the slowest launch allowed above, 10.8, still rises at about 9.6 when turned by 27
	// degrees, so this limit holds for every permitted heading.
	EXPECT_LT(P(rocket).vy, -9.0f);
}

TEST_F(FireworksTest, OriginalFireworkNeedsOpenSpaceToLaunchByHeat)
{
	int rocket = Add(PT_FWRK, 100, 100);
	P(rocket).temp = 4000.0f;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if (rx || ry)
				Add(PT_DMND, 100 + rx, 100 + ry);
	// At the rate given below, an open rocket would be expected to launch about five times over in
	// 5000 updates, so the closed ring of eight solids must be what holds this one back.
	for (int n = 0; n < 5000; n++)
		Update(rocket);
	EXPECT_EQ(P(rocket).life, 0);

	// With open space, 4000 K gives 109 chances in 100000 per frame.
	sim->clear_sim();
	rocket = Add(PT_FWRK, 100, 100);
	P(rocket).temp = 4000.0f;
	int calls = 0;
	// The average wait is about 917 updates; the cap of 20000 only keeps a rocket that never
	// launches from hanging the test.
	while (P(rocket).life == 0 && calls < 20000)
	{
		Update(rocket);
		calls++;
	}
	EXPECT_GE(P(rocket).life, 18);
	EXPECT_GT(calls, 10);
}

// The limit lies between the two values: 45 is reset to 0, while 44 is kept. That 44 is still 44
// afterwards also shows that this update does not count the life down itself.
TEST_F(FireworksTest, OriginalFireworkWithAnOverlongLifeIsReset)
{
	int rocket = Add(PT_FWRK, 100, 100);
	P(rocket).life = 45;
	EXPECT_EQ(Update(rocket), 0);
	EXPECT_EQ(P(rocket).life, 0);
	P(rocket).life = 44;
	EXPECT_EQ(Update(rocket), 0);
	EXPECT_EQ(P(rocket).life, 44);
}

// A fuse's life tells its state: 50 is unlit and below 40 is burning, so lighting it means setting
// 39. The spark sits at the corner of the reach, two pixels away on both axes.
TEST_F(FusesTest, FuseAndFuseZovuziLightFromSparks)
{
	struct Case
	{
		int type;
		int life;
		bool lightsAtOnce;
	} cases[] = {
		{PT_FUSE, 50, true},
		{PT_FUSE, 40, false},  // exactly 40 neither burns nor lights
		{PT_FSEP, 40, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " life " + std::to_string(c.life));
		int fuse = Add(c.type, 100, 100);
		P(fuse).life = c.life;
		Add(PT_SPRK, 102, 98);
		EXPECT_EQ(Update(fuse), 0);
		EXPECT_EQ(P(fuse).life, c.lightsAtOnce ? 39 : c.life);
	}

	// FSEP lights with one chance in fifteen per spark and frame.
	sim->clear_sim();
	int fsep = Add(PT_FSEP, 100, 100);
	Add(PT_SPRK, 98, 100);
	int lit = 0;
	for (int n = 0; n < 3000; n++)
	{
		Update(fsep);
		if (P(fsep).life == 39)
		{
			lit++;
			// Puts the fuse out again so that the next update is a fresh try; left at 39 it would
			// start to burn down.
			P(fsep).life = 50;
		}
	}
	// One chance in fifteen over 3000 updates gives 200 on average with a spread of about 14, so
	// the limits lie more than three spreads away on either side.
	EXPECT_GT(lit, 150);
	EXPECT_LT(lit, 250);
}

// Heat alone is not enough: each type is tried above its limit with and without a neighbour, and
// once below it. The loop ends as soon as the life leaves 50, or after 400 updates for those that
// must stay unlit.
TEST_F(FusesTest, HotFusesNeedANeighbourToLight)
{
	struct Case
	{
		int type;
		float temp;
		bool neighbour;
		bool lights;
	} cases[] = {
		{PT_FUSE, 1000.0f, true, true},
		{PT_FUSE, 1000.0f, false, false},
		{PT_FUSE, 900.0f, true, false},
		{PT_FSEP, 700.0f, true, true},
		{PT_FSEP, 700.0f, false, false},
		{PT_FSEP, 600.0f, true, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(std::string(sim->elements[c.type].Name) + " at " + std::to_string(c.temp));
		int fuse = Add(c.type, 100, 100);
		P(fuse).temp = c.temp;
		if (c.neighbour)
			Add(PT_GLAS, 101, 102);
		for (int n = 0; n < 400 && P(fuse).life == 50; n++)
			Update(fuse);
		EXPECT_EQ(P(fuse).life, c.lights ? 39 : 50);
	}
}

TEST_F(FusesTest, BurningFusesCountDownAndEndAsPlasma)
{
	const int types[] = {PT_FUSE, PT_FSEP};
	for (int t : types)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[t].Name);
		int fuse = Add(t, 100, 100);
		P(fuse).life = 39;
		for (int n = 1; n <= 39; n++)
		{
			ASSERT_EQ(Update(fuse), 0);
			ASSERT_EQ(P(fuse).type, t);
			EXPECT_EQ(P(fuse).life, 39 - n);
		}
		// Life reaches 0 in the 39th update with the fuse still a fuse. Only the 40th, which finds
		// it at 0, turns it into plasma in place and reports the change with 1.
		EXPECT_EQ(Update(fuse), 1);
		EXPECT_EQ(P(fuse).type, PT_PLSM);
		EXPECT_EQ(P(fuse).life, 50);
		EXPECT_EQ(TypeAtPixel(100, 100), PT_PLSM);
		// Now and then a burning fuse throws plasma beside it, also with life 50.
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (P(i).type == PT_PLSM)
			{
				EXPECT_EQ(P(i).life, 50);
				EXPECT_LE(std::abs(PixelX(P(i)) - 100), 1);
				EXPECT_LE(std::abs(PixelY(P(i)) - 100), 1);
			}
	}
}

// Here tmp is the fuse's soundness. Pressure only starts the decay by setting it to 39, after
// which it runs down by itself, one per update.
TEST_F(FusesTest, PressureMakesAFuseCrumbleIntoFuseZovuzi)
{
	int fuse = Add(PT_FUSE, 100, 100);
	PressureAt(100, 100) = 3.0f;
	EXPECT_EQ(Update(fuse), 0);
	EXPECT_EQ(P(fuse).tmp, 39);
	PressureAt(100, 100) = 0.0f;
	// It goes on crumbling with the pressure gone: 39 more steps down to 0, then FSEP.
	for (int n = 1; n <= 39; n++)
	{
		ASSERT_EQ(Update(fuse), 0);
		EXPECT_EQ(P(fuse).tmp, 39 - n);
	}
	EXPECT_EQ(P(fuse).type, PT_FUSE);
	EXPECT_EQ(Update(fuse), 1);
	EXPECT_EQ(P(fuse).type, PT_FSEP);
	// The crumbled fuse starts with the life of an unlit one, so crumbling does not set it
	// burning.
	EXPECT_EQ(P(fuse).life, 50);
	EXPECT_EQ(TypeAtPixel(100, 100), PT_FSEP);

	// Only an intact fuse (tmp above 40) is damaged by pressure; at 40 it is left as it is.
	sim->clear_sim();
	fuse = Add(PT_FUSE, 100, 100);
	P(fuse).tmp = 40;
	PressureAt(100, 100) = 3.0f;
	Update(fuse);
	EXPECT_EQ(P(fuse).tmp, 40);
}

// A cord lights its neighbour only with its last shot, life 1, which is what makes the flame
// travel piece by piece. Lighting sets tmp but fires nothing yet, so the life must still be 3.
TEST_F(FusesTest, IgnitionCordLightsFromFlamesAndFromCordOnItsLastShot)
{
	struct Case
	{
		const char *name;
		int type;
		int life;
		bool lights;
	} cases[] = {
		{"fire", PT_FIRE, 0, true},
		{"spark", PT_SPRK, 0, true},
		{"plasma", PT_PLSM, 0, true},
		{"lightning", PT_LIGH, 0, true},
		{"cord on its last shot", PT_IGNT, 1, true},
		{"cord with shots left", PT_IGNT, 2, false},
		{"lava", PT_LAVA, 0, false},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(c.name);
		int cord = Add(PT_IGNT, 100, 100);
		int n = Add(c.type, 101, 99);
		P(n).life = c.life;
		EXPECT_EQ(Update(cord), 0);
		EXPECT_EQ(P(cord).tmp, c.lights ? 1 : 0);
		EXPECT_EQ(P(cord).life, 3);
	}
}

TEST_F(FusesTest, LitIgnitionCordFiresThreeShotsOfEmbersOrFlame)
{
	int cord = Add(PT_IGNT, 100, 100);
	P(cord).tmp = 1;
	P(cord).temp = 500.0f;
	// Five updates for three shots: the life goes 2, 1, 0 and then stays at 0 instead of turning
	// negative.
	for (int shot = 1; shot <= 5; shot++)
	{
		EXPECT_EQ(Update(cord), 0);
		EXPECT_EQ(P(cord).life, std::max(3 - shot, 0));
	}
	EXPECT_EQ(P(cord).type, PT_IGNT);
	int embers = Count(PT_EMBR), flames = Count(PT_FIRE);
	// A shot may fail to produce anything, so three is the upper limit, and only one particle in
	// total is required.
	EXPECT_LE(embers + flames, 3);
	EXPECT_GE(embers + flames, 1);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (P(i).type == PT_EMBR)
		{
			EXPECT_EQ(P(i).life, 30);
			EXPECT_EQ(P(i).tmp, 0);
			EXPECT_FLOAT_EQ(P(i).temp, 500.0f - 273.15f + 400.0f);
		}
}

// Follows a whole flight through complete frames, movement included, where the tests above run
// single updates. It ends when the slot no longer holds the firework, or after 60 frames.
TEST_F(FireworksTest, FireworkLitByPlasmaRisesAndBurstsInTheAir)
{
	struct Case
	{
		int type;
		int ctype;
		int lighter;  // 0: none
		int latestBurst;
	} cases[] = {
		{PT_FIRW, 0, PT_PLSM, 31},  // launched in frame 1, life 20..29, bursts two frames after it runs out
		{PT_FWRK, 1, 0, 28},        // launched by a neutron's mark, life 18..27, bursts at 2
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[c.type].Name);
		int firework = Add(c.type, 300, 350);
		P(firework).ctype = c.ctype;
		if (c.lighter)
			Add(c.lighter, 301, 350);
		int frames = 0, highest = 350;
		while (P(firework).type == c.type && frames < 60)
		{
			// Rows count downwards, so the highest point is the smallest y. It is sampled before
			// each frame, while the slot still holds the firework.
			highest = std::min(highest, PixelY(P(firework)));
			Frame();
			frames++;
		}
		ASSERT_NE(P(firework).type, c.type) << "never burst";
		EXPECT_LE(frames, c.latestBurst);
		EXPECT_LT(highest, 350 - 60);

		std::set<int> colours;
		int embers = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (P(i).type == PT_EMBR && P(i).tmp == 1)
			{
				embers++;
				colours.insert(P(i).ctype);
				EXPECT_LT(PixelY(P(i)), 350 - 50);
			}
		EXPECT_EQ(embers, 40);
		EXPECT_EQ(colours.size(), 1u);
	}
}

TEST_F(FusesTest, LitFuseBurnsDownFrameByFrameIntoPlasma)
{
	const int types[] = {PT_FUSE, PT_FSEP};
	for (int t : types)
	{
		sim->clear_sim();
		SCOPED_TRACE(sim->elements[t].Name);
		// A floor under the fuse keeps a type that can fall in place while it burns.
		for (int x = 190; x <= 210; x++)
			Add(PT_DMND, x, 201);
		int fuse = Add(t, 200, 200);
		P(fuse).life = 39;
		for (int n = 1; n <= 39; n++)
		{
			Frame();
			ASSERT_EQ(P(fuse).type, t) << "frame " << n;
			// A full frame must take off exactly one, the same as a lone update, so nothing else
			// in the frame may count the fuse's life down as well.
			EXPECT_EQ(P(fuse).life, 39 - n);
		}
		Frame();
		EXPECT_EQ(P(fuse).type, PT_PLSM);
	}
}

TEST_F(FusesTest, FlameRunsAlongAnIgnitionCord)
{
	for (int x = 100; x < 110; x++)
		Add(PT_IGNT, x, 200);
	int first = ID(sim->pmap[200][100]);
	int last = ID(sim->pmap[200][109]);
	P(first).tmp = 1;

	int frames = 0, firstGone = -1;
	while (P(last).type == PT_IGNT && frames < 100)
	{
		Frame();
		frames++;
		// Records only the first frame in which the lit piece is missing. Its three shots take
		// frames 1 to 3, so frame 4 removes it.
		if (firstGone < 0 && P(first).type != PT_IGNT)
			firstGone = frames;
	}
	EXPECT_EQ(Count(PT_IGNT), 0);
	// The lit end fires three shots and is gone; each piece takes a few frames to pass the flame on.
	EXPECT_EQ(firstGone, 4);
	// The flame must pass through ten pieces one after another, which needs more than ten frames;
	// if they all lit together it would be over much sooner.
	EXPECT_GT(frames, 10);
	EXPECT_LT(frames, 40);
}

} // namespace
