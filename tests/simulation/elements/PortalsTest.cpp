// Portals: PRTI stores what touches it by channel and side, PRTO of the same channel lets it out
// on the far side; sparks come out as sparks around the exit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "RuleHarness.h"
#include "graphics/Renderer.h"
#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/PRTI.h"

namespace
{
// Walks every channel, slot and place, counting an entry as occupied when its type is nonzero. The
// tests that run frames use it as the sign that a particle is still in transit between the
// portals.
int StoredCount(const Simulation &sim)
{
	int n = 0;
	for (int c = 0; c < PortalChannels; c++)
		for (int s = 0; s < PortalSlots; s++)
			for (int k = 0; k < PortalPlaces; k++)
				if (sim.portalParticles[c][s][k].type)
					n++;
	return n;
}

// Returns the lowest matching index, or -1 when there is none, so callers must check the result
// before indexing parts. The bound is inclusive because lastActiveIndex is itself a slot to
// examine.
int FindType(const Simulation &sim, int type)
{
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == type)
			return i;
	return -1;
}
}

// Both portal kinds must derive the same channel from the same temperature, or a pair would never
// meet. 295.15 and 350 share channel 3, while 395.15, a hundred above the first, falls in 4. The
// extremes 0 and 9999 pin the two ends, channels 0 and 100.
TEST(Portals, ChannelFollowsTemperature)
{
	const struct
	{
		float temp;
		int channel;
	} cases[] = {
		{0.0f, 0}, {72.0f, 0}, {173.15f, 2}, {295.15f, 3}, {350.0f, 3}, {395.15f, 4}, {9999.0f, 100},
	};
	for (int type : {PT_PRTI, PT_PRTO})
		for (const auto &c : cases)
		{
			SCOPED_TRACE(std::to_string(type) + " at " + std::to_string(c.temp));
			auto sim = NewWorld();
			sim->rng.Seed(1);
			int p = Place(*sim, type, 100, 100);
			sim->parts[p].temp = c.temp;
			rules::Update(*sim, p);
			EXPECT_EQ(sim->parts[p].tmp, c.channel);
		}
}

TEST(Portals, PairOfTheSameChannelCarriesSandAndKeepsItsCourse)
{
	const struct
	{
		const char *name;
		float inTemp, outTemp;
		bool arrives;
	} cases[] = {
		{"same temperature", 295.15f, 295.15f, true},
		{"same hundred-kelvin band", 300.0f, 350.0f, true},
		{"other channel", 295.15f, 395.15f, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int in = Place(*sim, PT_PRTI, 100, 100);
		int out = Place(*sim, PT_PRTO, 200, 100);
		sim->parts[in].temp = c.inTemp;
		sim->parts[out].temp = c.outTemp;
		// Falling onto the portal from above: it enters through the top side.
		Place(*sim, PT_SAND, 100, 99);
		Frames(*sim);
		EXPECT_EQ(TypeAt(*sim, 100, 99), 0);
		// Starts at 1 because the frame that swallowed the sand has already run.
		int frames = 1;
		// The cap also ends the mismatched case, where nothing empties the store and the loop runs
		// until 30 frames have passed.
		while (StoredCount(*sim) && frames < 30)
		{
			Frames(*sim);
			frames++;
		}
		int sand = FindType(*sim, PT_SAND);
		if (c.arrives)
		{
			EXPECT_EQ(StoredCount(*sim), 0);
			ASSERT_GE(sand, 0);
			// Adding 0.5 before the cast rounds the position to the nearest pixel.
			int x = (int)(sim->parts[sand].x + 0.5f), y = (int)(sim->parts[sand].y + 0.5f);
			EXPECT_LE(std::abs(x - 200), 1);
			// The range allows for the sand falling on after its release: the exit is at y 100, so
			// 101 is the pixel right below it.
			EXPECT_GE(y, 101) << "it leaves through the bottom side";
			EXPECT_LE(y, 103);
		}
		else
		{
			EXPECT_EQ(sand, -1);
			int channel = Element_PRTI::channelOf(c.inTemp);
			// Slot 1 is the top side, and place 0 is the first place there. Sand with no matching
			// exit must wait in it rather than vanish.
			EXPECT_EQ(sim->portalParticles[channel][1][0].type, PT_SAND);
		}
	}
}

TEST(Portals, ExitReleasesOnTheSideFacingAwayFromTheEntry)
{
	for (int q = 0; q < PortalSlots; q++)
	{
		SCOPED_TRACE("entered through slot " + std::to_string(q));
		auto sim = NewWorld();
		sim->rng.Seed(q + 1);
		int out = Place(*sim, PT_PRTO, 200, 100);
		// Kept across all rounds, so that by the end each of the three far-side slots must have
		// been used at least once.
		bool seen[3] = {};
		for (int round = 0; round < 16; round++)
		{
			// Refilled each round, since the previous release emptied it. Channel 3 must be the
			// one the exit works out from the temperature it was placed with.
			sim->portalParticles[3][q][0] = rules::Make(PT_DUST);
			// Each output draws which side it takes from, so a release may take a few updates.
			int n = -1;
			for (int tries = 0; tries < 20 && n < 0; tries++)
			{
				rules::Update(*sim, out);
				n = FindType(*sim, PT_DUST);
			}
			ASSERT_GE(n, 0);
			int dx = (int)sim->parts[n].x - 200, dy = (int)sim->parts[n].y - 100;
			// The three slots across the portal from the entry side.
			bool across = false;
			for (int k = 0; k < 3; k++)
			{
				// Centres on the slot opposite the entry. With eight slots, entry 1 (top) gives 4,
				// 5 and 6, the three along the bottom.
				int s = (q + 3 + k) % PortalSlots;
				if (dx == sim->portal_rx[s] && dy == sim->portal_ry[s])
					across = seen[k] = true;
			}
			EXPECT_TRUE(across) << dx << ", " << dy;
			// Without this the next round's FindType would return the old dust at once, and no new
			// release would be tested.
			sim->kill_part(n);
		}
		EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
	}
}

TEST(Portals, SparkGoesInAsSparkAndSparksAroundTheExit)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Place(*sim, PT_PRTI, 100, 100);
	int out = Place(*sim, PT_PRTO, 200, 100);
	// Metal all around the exit but on its left, where the spark would come out.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if ((rx || ry) && !(rx == -1 && ry == 0))
				Place(*sim, PT_METL, 200 + rx, 100 + ry);
	int spark = PlaceSpark(*sim, PT_METL, 101, 100);
	Frames(*sim);
	EXPECT_EQ(sim->parts[spark].type, PT_METL) << "the conductor stays behind";

	int frames = 1;
	// Stops in the frame that empties the store, so the sparks are counted before they have time
	// to die out.
	while (StoredCount(*sim) && frames < 40)
	{
		Frames(*sim);
		frames++;
	}
	EXPECT_EQ(StoredCount(*sim), 0);
	int sparked = 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = sim->pmap[100 + ry][200 + rx];
			if (TYP(r) == PT_SPRK && sim->parts[ID(r)].ctype == PT_METL)
				sparked++;
		}
	// Nine cells less the exit in the centre and the gap on its left leave seven pieces of metal,
	// and all of them must be sparked.
	EXPECT_EQ(sparked, 7);
	EXPECT_EQ(sim->parts[out].type, PT_PRTO);
}

TEST(Portals, StoredParticleLeavesWithItsOwnVelocityOrItsCreationOne)
{
	const struct
	{
		const char *name;
		int type, ctype;
		float vx, vy;
		// True when the stored velocity is zero: the particle then keeps whatever velocity its
		// creation gave it, so the test asks only that it is moving.
		bool creationVelocity;
	} cases[] = {
		{"photon at rest", PT_PHOT, 0x3FFFFFFF, 0.0f, 0.0f, true},
		{"moving sand", PT_SAND, 0, 2.0f, 3.0f, false},
		{"moving photon", PT_PHOT, 0x3FFFFFFF, -3.0f, 0.0f, false},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int out = Place(*sim, PT_PRTO, 200, 100);
		// Every source slot holds a copy, so the first output releases one whatever it draws.
		for (int s = 0; s < PortalSlots; s++)
		{
			Particle &stored = sim->portalParticles[3][s][0];
			stored.type = c.type;
			stored.ctype = c.ctype;
			stored.life = 500;
			stored.tmp = 9;
			stored.temp = 400.0f;
			stored.vx = c.vx;
			stored.vy = c.vy;
			// A position far from the exit, which must not survive the release: the checks below
			// expect 199, 99.
			stored.x = 5;
			stored.y = 5;
		}
		rules::Update(*sim, out);
		int n = FindType(*sim, c.type);
		ASSERT_GE(n, 0);
		const Particle &p = sim->parts[n];
		// The first output is the top-left neighbour.
		EXPECT_FLOAT_EQ(p.x, 199.0f);
		EXPECT_FLOAT_EQ(p.y, 99.0f);
		EXPECT_EQ(p.life, 500);
		EXPECT_EQ(p.tmp, 9);
		EXPECT_FLOAT_EQ(p.temp, 400.0f);
		EXPECT_EQ(p.ctype, c.ctype);
		if (c.creationVelocity)
		{
			EXPECT_TRUE(p.vx != 0.0f || p.vy != 0.0f);
		}
		else
		{
			EXPECT_FLOAT_EQ(p.vx, c.vx);
			EXPECT_FLOAT_EQ(p.vy, c.vy);
		}
	}
}

TEST(Portals, BlockedPortalIsInactiveAndDrawsNoOrbit)
{
	const struct
	{
		const char *name;
		int type;
		bool walledIn;
	} cases[] = {
		{"portal in, open", PT_PRTI, false},
		{"portal in, walled in", PT_PRTI, true},
		{"portal out, open", PT_PRTO, false},
		{"portal out, walled in", PT_PRTO, true},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int p = Place(*sim, c.type, 100, 100);
		// Four orbit distances packed one per byte, lowest byte first, so they unpack as 4, 3, 2,
		// 1. The ctype below packs the angles 8, 7, 6, 5 the same way.
		sim->parts[p].life = 0x01020304;
		sim->parts[p].ctype = 0x05060708;
		if (c.walledIn)
			for (int rx = -1; rx <= 1; rx++)
				for (int ry = -1; ry <= 1; ry++)
					if (rx || ry)
						Place(*sim, PT_DMND, 100 + rx, 100 + ry);
		rules::Update(*sim, p);
		if (c.walledIn)
		{
			// Clearing both fields wipes the preset orbit, so a walled-in portal has none left to
			// draw.
			EXPECT_EQ(sim->parts[p].life, 0);
			EXPECT_EQ(sim->parts[p].ctype, 0);
			continue;
		}
		// Each orbiting spark moves: in by 12 for the portal in, out by 16 for the portal out.
		int d[4], a[4];
		sim->orbitalparts_get(sim->parts[p].life, sim->parts[p].ctype, d, a);
		const int before[4] = {4, 3, 2, 1};
		const int angles[4] = {8, 7, 6, 5};
		for (int k = 0; k < 4; k++)
		{
			if (c.type == PT_PRTI)
			{
				// Distances this small start again further out.
				EXPECT_GE(d[k], 128);
				EXPECT_LT(d[k], 256);
			}
			else
			{
				// The first spark, for example, goes from distance 4 to 20 and from angle 8 to 9.
				EXPECT_EQ(d[k], before[k] + 16);
				EXPECT_EQ(a[k], angles[k] + 1);
			}
		}
	}
}

TEST(Portals, GraphicsAreAdditiveOrbitsWithLinks)
{
	auto sim = NewWorld();
	Renderer ren(nullptr, sim.get());
	const struct
	{
		int type;
		int mode;
		int firer, fireg, fireb;
	} cases[] = {
		{PT_PRTI, PixelMode::Add | PixelMode::Orbital | PixelMode::PortalLinks, 255, 0, 0},
		{PT_PRTO, PixelMode::Add | PixelMode::OrbitalAlt | PixelMode::PortalLinks, 0, 0, 255},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.type);
		Particle p = rules::Make(c.type);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_EQ(d.result, 1);
		// Compared as a whole, so an extra mode flag fails as surely as a missing one. The two
		// portals differ in their orbital flag and in glowing red or blue.
		EXPECT_EQ(d.pixelMode, c.mode);
		EXPECT_EQ(d.firea, 8);
		EXPECT_EQ(d.firer, c.firer);
		EXPECT_EQ(d.fireg, c.fireg);
		EXPECT_EQ(d.fireb, c.fireb);
	}
}
