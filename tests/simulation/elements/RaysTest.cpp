// The ray elements: ARAY's ray points and what stops, colours or passes them, CRAY's particle
// beams, DRAY's copies of the line in front of it, and how BRAY points are drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/elements/ARAY.h"
#include "simulation/elements/BRAY.h"
#include "simulation/elements/CRAY.h"
#include "simulation/elements/DRAY.h"
#include "RuleHarness.h"

namespace {

// Emitters sit at (100, 100); a spark at their left shoots to the right.
constexpr int EX = 100, EY = 100;

class RayWorld : public rules::ElementWorld
{
protected:
	// A conductor of element t at (x, y), sparked: a spark of life 4 that the next frame start
	// counts down to 3, the life at which rays fire.
	int Spark(int t, int x, int y)
	{
		Add(t, x, y);
		int s = sim->create_part(-1, x, y, PT_SPRK);
		EXPECT_GE(s, 0);
		return s;
	}

	int TypeAt(int x, int y) { return rules::TypeAt(*sim, x, y); }
	Particle &At(int x, int y) { return sim->parts[ID(sim->pmap[y][x])]; }
};

TEST_F(RayWorld, SparkedEmitterDrawsRayPointsUpToAConductorAndSparksIt)
{
	Add(PT_ARAY, EX, EY);
	Spark(PT_METL, EX - 1, EY);
	Add(PT_METL, EX + 20, EY);
	Frame();

	for (int x = EX + 1; x < EX + 20; x++)
	{
		ASSERT_EQ(TypeAt(x, EY), PT_BRAY) << x;
		EXPECT_EQ(At(x, EY).life, 30) << x;
		EXPECT_EQ(At(x, EY).tmp, 0) << x;
		EXPECT_EQ(At(x, EY).ctype, 0) << x;
	}
	ASSERT_EQ(TypeAt(EX + 20, EY), PT_SPRK);
	EXPECT_EQ(At(EX + 20, EY).ctype, PT_METL);
	EXPECT_EQ(TypeAt(EX + 21, EY), 0);
	// Nothing on the spark's side or off the line.
	EXPECT_EQ(TypeAt(EX - 2, EY), 0);
	EXPECT_EQ(TypeAt(EX + 1, EY + 1), 0);
	EXPECT_EQ(Count(PT_BRAY), 19);
}

TEST_F(RayWorld, DiagonalSparkShootsTheOtherWayAlongTheDiagonal)
{
	Add(PT_ARAY, EX, EY);
	Spark(PT_METL, EX + 1, EY + 1);
	Add(PT_GLAS, EX - 6, EY - 6);
	Frame();
	for (int k = 1; k < 6; k++)
		EXPECT_EQ(TypeAt(EX - k, EY - k), PT_BRAY) << k;
	EXPECT_EQ(TypeAt(EX - 6, EY - 6), PT_GLAS);
	EXPECT_EQ(Count(PT_BRAY), 5);
}

// A particle at x + 10 on the ray's path, then GLAS at x + 15 to end the ray: the ray either goes
// on past the particle or stops at it.
struct InTheWay
{
	const char *what;
	int type;
	int life;
	bool passes;
};

TEST_F(RayWorld, RayPassesOnlyWireSwitchedOnSwitchesAndEmitters)
{
	const InTheWay cases[] = {
		{"insulated wire", PT_INWR, 0, true},
		{"wireless", PT_WIFI, 0, true},
		{"another emitter", PT_ARAY, 1, true},
		{"switch that is on", PT_SWCH, 10, true},
		{"switch that is off", PT_SWCH, 0, false},
		{"glass", PT_GLAS, 0, false},
		{"diamond", PT_DMND, 0, false},
	};
	for (const InTheWay &c : cases)
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		Add(PT_ARAY, EX, EY);
		Spark(PT_METL, EX - 1, EY);
		int blocker = Add(c.type, EX + 10, EY);
		sim->parts[blocker].life = c.life;
		Add(PT_GLAS, EX + 15, EY);
		Frame();
		EXPECT_EQ(TypeAt(EX + 9, EY), PT_BRAY) << c.what;
		EXPECT_EQ(TypeAt(EX + 11, EY) == PT_BRAY, c.passes) << c.what;
		EXPECT_EQ(Count(PT_BRAY), c.passes ? 13 : 9) << c.what;
	}
}

TEST_F(RayWorld, RayThroughAFilterTakesItsColourAndAFilterThatRemovesEverythingStopsIt)
{
	struct Case
	{
		const char *what;
		int mode;         // the filter's tmp
		bool passes;
	};
	const Case cases[] = {
		{"set", 0, true},
		{"pass only", 1, false},  // the ray carries no colours yet, so nothing is left
		{"unchanged", 6, true},
	};
	for (const Case &c : cases)
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		Add(PT_ARAY, EX, EY);
		Spark(PT_METL, EX - 1, EY);
		int filt = Add(PT_FILT, EX + 5, EY);
		sim->parts[filt].tmp = c.mode;
		sim->parts[filt].ctype = 0x3F;
		Add(PT_GLAS, EX + 10, EY);
		Frame();
		ASSERT_EQ(TypeAt(EX + 4, EY), PT_BRAY) << c.what;
		EXPECT_EQ(At(EX + 4, EY).ctype, 0) << c.what;
		EXPECT_EQ(TypeAt(EX + 6, EY) == PT_BRAY, c.passes) << c.what;
		if (c.passes)
		{
			EXPECT_EQ(At(EX + 6, EY).ctype, c.mode == 0 ? 0x3F : 0) << c.what;
			EXPECT_EQ(sim->parts[filt].life, 4) << c.what;
		}
	}
}

TEST_F(RayWorld, BlackFilterMakesTheRestOfTheRayBlack)
{
	Add(PT_ARAY, EX, EY);
	Spark(PT_METL, EX - 1, EY);
	int filt = Add(PT_FILT, EX + 3, EY);
	sim->parts[filt].tmp = 6;
	sim->parts[filt].dcolour = 0xFF000000;
	Add(PT_GLAS, EX + 6, EY);
	Frame();
	EXPECT_EQ(At(EX + 2, EY).dcolour, 0u);
	EXPECT_EQ(At(EX + 4, EY).dcolour, 0xFF000000u);
	EXPECT_EQ(At(EX + 5, EY).dcolour, 0xFF000000u);
}

TEST_F(RayWorld, CrossingRaysLeaveALongLivedCrossingPoint)
{
	// A horizontal ray first, then a vertical one through it.
	Add(PT_ARAY, EX, EY);
	Spark(PT_METL, EX - 1, EY);
	Add(PT_GLAS, EX + 10, EY);
	Frame();
	ASSERT_EQ(TypeAt(EX + 5, EY), PT_BRAY);

	Add(PT_ARAY, EX + 5, EY - 5);
	Spark(PT_METL, EX + 5, EY - 6);
	Frame();
	EXPECT_EQ(TypeAt(EX + 5, EY - 1), PT_BRAY);
	ASSERT_EQ(TypeAt(EX + 5, EY), PT_BRAY);
	EXPECT_EQ(At(EX + 5, EY).tmp, 1);
	EXPECT_EQ(At(EX + 5, EY).life, 1020);
	// The vertical ray ended at the crossing.
	EXPECT_EQ(TypeAt(EX + 5, EY + 1), 0);
}

TEST_F(RayWorld, PscnSparkTurnsRayPointsIntoShortLivedErasingPointsAndGoesOn)
{
	for (int x = EX + 1; x <= EX + 5; x++)
		Add(PT_BRAY, x, EY);
	Add(PT_GLAS, EX + 9, EY);
	Add(PT_ARAY, EX, EY);
	Spark(PT_PSCN, EX - 1, EY);
	Frame();
	for (int x = EX + 1; x <= EX + 8; x++)
	{
		ASSERT_EQ(TypeAt(x, EY), PT_BRAY) << x;
		EXPECT_EQ(At(x, EY).tmp, 2) << x;
		// Old points die in the next frame, the new ones a frame later.
		EXPECT_EQ(At(x, EY).life, x <= EX + 5 ? 1 : 2) << x;
	}
	Frame();
	Frame();
	Frame();
	EXPECT_EQ(Count(PT_BRAY), 0);
}

TEST_F(RayWorld, RayFromAnInstSparkRunsOnThroughTheConductorsItSparks)
{
	Add(PT_ARAY, EX, EY);
	Spark(PT_INST, EX - 1, EY);
	Add(PT_METL, EX + 5, EY);
	Add(PT_GLAS, EX + 10, EY);
	Frame();
	EXPECT_EQ(TypeAt(EX + 5, EY), PT_SPRK);
	for (int x = EX + 6; x < EX + 10; x++)
		EXPECT_EQ(TypeAt(x, EY), PT_BRAY) << x;
}

TEST_F(RayWorld, DisabledEmitterDoesNotFire)
{
	int aray = Add(PT_ARAY, EX, EY);
	sim->parts[aray].life = 5;
	Spark(PT_METL, EX - 1, EY);
	Frame();
	EXPECT_EQ(Count(PT_BRAY), 0);
}

// ---- STOR on a drawing ray ----

class RayAndStore : public RayWorld
{
protected:
	int aray = -1, stor = -1;

	void SetUp() override
	{
		RayWorld::SetUp();
		aray = Add(PT_ARAY, EX, EY);
		stor = Add(PT_STOR, EX + 5, EY);
		sim->parts[stor].temp = 400;
		// The emitter's rule alone, with its spark at the firing life.
		int s = Spark(PT_METL, EX - 1, EY);
		sim->parts[s].life = 3;
	}

	void Fire() { rules::Update(*sim, aray); }

	// The one particle of element t, or -1.
	int Only(int t)
	{
		int found = -1;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == t)
			{
				EXPECT_EQ(found, -1) << "more than one particle of element " << t;
				found = i;
			}
		return found;
	}
};

TEST_F(RayAndStore, ReleasesTheStoredParticleBelowTheStoreAndGoesOn)
{
	Particle &s = sim->parts[stor];
	s.tmp = PT_WATR;
	s.tmp2 = 7;
	s.pavg[0] = 3;
	s.pavg[1] = NAN;  // as a save may hold it
	Add(PT_GLAS, EX + 10, EY);
	Fire();
	ASSERT_EQ(TypeAt(EX + 5, EY + 1), PT_WATR);
	const Particle &w = At(EX + 5, EY + 1);
	EXPECT_EQ(w.life, 7);
	EXPECT_EQ(w.tmp, 3);
	EXPECT_EQ(w.ctype, 0);
	EXPECT_FLOAT_EQ(w.temp, 400);
	EXPECT_EQ(s.tmp, 0);
	EXPECT_EQ(s.life, 10);
	EXPECT_EQ(TypeAt(EX + 9, EY), PT_BRAY);
}

TEST_F(RayAndStore, EmptyStoreIsSwitchedOnAndAnErasingRayEmptiesAFullOne)
{
	Fire();
	EXPECT_EQ(sim->parts[stor].life, 10);

	sim = rules::NewWorld();
	aray = Add(PT_ARAY, EX, EY);
	stor = Add(PT_STOR, EX + 5, EY);
	sim->parts[stor].tmp = PT_WATR;
	sim->parts[stor].life = 3;
	int s = Spark(PT_PSCN, EX - 1, EY);
	sim->parts[s].life = 3;
	Fire();
	EXPECT_EQ(sim->parts[stor].tmp, 0);
	EXPECT_EQ(sim->parts[stor].life, 0);
	EXPECT_EQ(Count(PT_WATR), 0);
}

TEST_F(RayAndStore, StoreNamingNoUsableElementReleasesNothing)
{
	// 256 would be an air puff, 146 is disabled, 600 is no element at all.
	for (int stored : {256, 146, 600, -4})
	{
		sim->parts[stor].tmp = stored;
		sim->parts[stor].life = 0;
		float before = sim->pressure[(EY + 1) / CellSize][(EX + 5) / CellSize];
		int particles = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			particles += sim->parts[i].type != 0 && sim->parts[i].type != PT_BRAY;
		Fire();
		int after = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			after += sim->parts[i].type != 0 && sim->parts[i].type != PT_BRAY;
		EXPECT_EQ(after, particles) << stored;
		EXPECT_FLOAT_EQ(sim->pressure[(EY + 1) / CellSize][(EX + 5) / CellSize], before) << stored;
	}
}

TEST_F(RayAndStore, ReleasedFighterKeepsItsOwnRecordAndReleasedSoapJoinsNoRing)
{
	sim->parts[stor].tmp = PT_FIGH;
	sim->parts[stor].pavg[0] = 42;  // the stored fighter's old record slot
	Fire();
	int figh = Only(PT_FIGH);
	ASSERT_GE(figh, 0);
	EXPECT_EQ(sim->parts[figh].tmp, 0);
	EXPECT_EQ(sim->fighters[0].spawned, 1);

	sim = rules::NewWorld();
	SetUp();
	sim->parts[stor].tmp = PT_SOAP;
	sim->parts[stor].pavg[1] = 7;  // a ring member's link bits
	Fire();
	int soap = Only(PT_SOAP);
	ASSERT_GE(soap, 0);
	EXPECT_EQ(sim->parts[soap].ctype, 1);
}

// ---- CRAY ----

struct Beam
{
	const char *what;
	int tmp, tmp2;
	int glassX;         // 0: nothing in the way
	int firstX, lastX;  // the pixels of the beam that hold the emitted element
};

TEST_F(RayWorld, ParticleRayShootsItsElementWithinItsRangeAfterItsGap)
{
	const Beam beams[] = {
		{"range 10, gap 2", 10, 2, 0, EX + 3, EX + 12},
		{"range 0 means 255", 0, 0, 0, EX + 1, EX + 255},
		{"stops at the glass", 50, 0, EX + 30, EX + 1, EX + 29},
	};
	for (const Beam &b : beams)
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		int cray = Add(PT_CRAY, EX, EY);
		Particle &c = sim->parts[cray];
		c.ctype = PT_DMND;
		c.tmp = b.tmp;
		c.tmp2 = b.tmp2;
		c.temp = 500;
		c.life = 7;
		Spark(PT_METL, EX - 1, EY);
		if (b.glassX)
			Add(PT_GLAS, b.glassX, EY);
		Frame();
		int dmnd = 0;
		for (int x = EX + 1; x < FieldWidth; x++)
		{
			bool inBeam = x >= b.firstX && x <= b.lastX;
			ASSERT_EQ(TypeAt(x, EY) == PT_DMND, inBeam) << b.what << " at " << x;
			if (inBeam)
			{
				dmnd++;
				EXPECT_EQ(At(x, EY).life, 7) << b.what;
			}
		}
		EXPECT_EQ(Count(PT_DMND), dmnd) << b.what;
		// The emitter's temperature; the first particle touches nothing that conducts heat.
		EXPECT_FLOAT_EQ(At(b.firstX, EY).temp, 500) << b.what;
	}
}

TEST_F(RayWorld, ParticleRayFromPscnErasesAndFromInstPassesThrough)
{
	for (int sparkType : {PT_PSCN, PT_INST})
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		int cray = Add(PT_CRAY, EX, EY);
		sim->parts[cray].ctype = PT_DMND;
		sim->parts[cray].tmp = 8;
		Spark(sparkType, EX - 1, EY);
		for (int x = EX + 1; x <= EX + 3; x++)
			Add(PT_WOOD, x, EY);
		Frame();
		if (sparkType == PT_PSCN)
		{
			// Three erased (each counts against the range), then five emitted.
			for (int x = EX + 1; x <= EX + 3; x++)
				EXPECT_EQ(TypeAt(x, EY), 0) << x;
			for (int x = EX + 4; x <= EX + 8; x++)
				EXPECT_EQ(TypeAt(x, EY), PT_DMND) << x;
			EXPECT_EQ(TypeAt(EX + 9, EY), 0);
		}
		else
		{
			for (int x = EX + 1; x <= EX + 3; x++)
				EXPECT_EQ(TypeAt(x, EY), PT_WOOD) << x;
			for (int x = EX + 4; x <= EX + 11; x++)
				EXPECT_EQ(TypeAt(x, EY), PT_DMND) << x;
			EXPECT_EQ(TypeAt(EX + 12, EY), 0);
		}
	}
}

TEST_F(RayWorld, FilterColoursTheParticlesOfABeam)
{
	int cray = Add(PT_CRAY, EX, EY);
	sim->parts[cray].ctype = PT_DMND;
	sim->parts[cray].tmp = 4;
	Spark(PT_METL, EX - 1, EY);
	int filt = Add(PT_FILT, EX + 2, EY);
	sim->parts[filt].tmp = 0;
	sim->parts[filt].ctype = 0x3FFFFFFF;
	Frame();
	EXPECT_EQ(At(EX + 1, EY).dcolour, 0u);
	EXPECT_EQ(At(EX + 3, EY).dcolour, 0xFFC0C0C0u);
	EXPECT_EQ(sim->parts[filt].life, 4);
}

TEST_F(RayWorld, ParticleRayWithoutAnElementLearnsFromItsLastUsableNeighbour)
{
	int cray = Add(PT_CRAY, EX, EY);
	Add(PT_METL, EX - 1, EY - 1);
	int glas = Add(PT_GLAS, EX, EY - 1);
	Add(PT_CRAY, EX + 1, EY);
	Add(PT_PSCN, EX + 1, EY + 1);
	sim->parts[glas].temp = 333;
	Frame();
	EXPECT_EQ(sim->parts[cray].ctype, PT_GLAS);
	EXPECT_FLOAT_EQ(sim->parts[cray].temp, 333);
}

TEST(RayColours, WavelengthSetsGiveOpaqueDecorationColours)
{
	struct Case
	{
		int wavelengths;
		uint32_t colour;
	};
	const Case cases[] = {
		{0x3FFFFFFF, 0xFFC0C0C0},  // white light: 12 bits of each, 624 / 37 = 16 per bit
		{0, 0xFF000000},
		{0x3FFC0000, 0xFFFF7500},  // the red end: red capped at 255, the 3 shared bits green
		{0x7, 0xFF0000FF},         // three blue bits: 3 x 156, capped at 255
	};
	for (const Case &c : cases)
		EXPECT_EQ((uint32_t)Element_CRAY::wavelengthToDecoColour(c.wavelengths), c.colour) << std::hex << c.wavelengths;
}

// ---- DRAY ----

struct Copy
{
	const char *what;
	int tmp, tmp2;
	int sparkType;
	bool diamondAt106;
	std::vector<int> expected;  // element ids of pixels EX + 1 .. EX + 10 after the frame
};

TEST_F(RayWorld, DuplicatorCopiesTheLineInFrontOfIt)
{
	const int W = PT_WOOD, G = PT_GLAS, I = PT_IRON, D = PT_DMND;
	const Copy copies[] = {
		{"the run, just after it", 0, 0, PT_METL, false, {W, G, I, W, G, I, 0, 0, 0, 0}},
		{"the run, two pixels on", 0, 2, PT_METL, false, {W, G, I, 0, 0, W, G, I, 0, 0}},
		{"two pixels, two between them and the copy", 2, 2, PT_METL, false, {W, G, I, 0, W, G, 0, 0, 0, 0}},
		{"around a diamond that stays", 0, 1, PT_METL, true, {W, G, I, 0, W, D, I, 0, 0, 0}},
		{"over a diamond from PSCN", 0, 1, PT_PSCN, true, {W, G, I, 0, W, G, I, 0, 0, 0}},
	};
	for (const Copy &c : copies)
	{
		sim = rules::NewWorld();
		sim->rng.Seed(1);
		int dray = Add(PT_DRAY, EX, EY);
		sim->parts[dray].tmp = c.tmp;
		sim->parts[dray].tmp2 = c.tmp2;
		Spark(c.sparkType, EX - 1, EY);
		Add(PT_WOOD, EX + 1, EY);
		int glas = Add(PT_GLAS, EX + 2, EY);
		sim->parts[glas].dcolour = 0xFF123456;
		Add(PT_IRON, EX + 3, EY);
		if (c.diamondAt106)
			Add(PT_DMND, EX + 6, EY);
		Frame();
		for (int k = 0; k < 10; k++)
			EXPECT_EQ(TypeAt(EX + 1 + k, EY), c.expected[k]) << c.what << " at " << EX + 1 + k;
		// A copy carries its source's record.
		for (int k = 3; k < 10; k++)
		{
			if (c.expected[k] == G)
			{
				EXPECT_EQ(At(EX + 1 + k, EY).dcolour, 0xFF123456u) << c.what;
			}
		}
	}
}

TEST_F(RayWorld, DuplicatorStopsAtItsTerminatorElement)
{
	int dray = Add(PT_DRAY, EX, EY);
	sim->parts[dray].ctype = PT_GLAS;
	Spark(PT_METL, EX - 1, EY);
	Add(PT_WOOD, EX + 1, EY);
	Add(PT_IRON, EX + 3, EY);
	Add(PT_GLAS, EX + 4, EY);
	Frame();
	// The segment is wood, a gap and iron; the copy starts on the terminator, which stays.
	EXPECT_EQ(TypeAt(EX + 4, EY), PT_GLAS);
	EXPECT_EQ(TypeAt(EX + 5, EY), 0);
	EXPECT_EQ(TypeAt(EX + 6, EY), PT_IRON);
}

TEST_F(RayWorld, CopiedSparkArrivesAsASpark)
{
	Add(PT_DRAY, EX, EY);
	Spark(PT_METL, EX - 1, EY);
	Add(PT_WOOD, EX + 1, EY);
	int spark = Spark(PT_METL, EX + 2, EY);
	sim->parts[spark].life = 9;  // well away from the firing life
	Add(PT_WOOD, EX + 3, EY);
	Frame();
	ASSERT_EQ(TypeAt(EX + 5, EY), PT_SPRK);
	EXPECT_EQ(At(EX + 5, EY).ctype, PT_METL);
	EXPECT_EQ(TypeAt(EX + 4, EY), PT_WOOD);
	EXPECT_EQ(TypeAt(EX + 6, EY), PT_WOOD);
}

TEST_F(RayWorld, CopiedFighterKeepsItsOwnRecordAndCopiedSoapJoinsNoRing)
{
	int dray = Add(PT_DRAY, EX, EY);
	int s = Spark(PT_METL, EX - 1, EY);
	sim->parts[s].life = 3;
	int figh = Add(PT_FIGH, EX + 1, EY);
	ASSERT_EQ(sim->parts[figh].tmp, 0);
	// Fighters enter the map at the next rebuild; this test calls the rule alone.
	sim->pmap[EY][EX + 1] = PMAP(figh, PT_FIGH);
	int soap = Add(PT_SOAP, EX + 2, EY);
	sim->parts[soap].ctype = 7;
	sim->parts[soap].tmp = soap;
	sim->parts[soap].tmp2 = soap;
	rules::Update(*sim, dray);

	int copiedFigh = figh;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_FIGH && i != figh)
			copiedFigh = i;
	ASSERT_NE(copiedFigh, figh);
	EXPECT_EQ(rules::PixelOf(sim->parts[copiedFigh].x), EX + 3);
	EXPECT_EQ(sim->parts[copiedFigh].tmp, 1);
	EXPECT_EQ(sim->fighters[1].spawned, 1);
	EXPECT_EQ(sim->parts[figh].tmp, 0);

	ASSERT_EQ(TypeAt(EX + 4, EY), PT_SOAP);
	EXPECT_EQ(At(EX + 4, EY).ctype, 1);
	EXPECT_EQ(sim->parts[soap].ctype, 7);
}

TEST_F(RayWorld, DisabledDuplicatorCopiesNothingAndNegativeSettingsAreReset)
{
	int dray = Add(PT_DRAY, EX, EY);
	sim->parts[dray].life = 4;
	sim->parts[dray].tmp = -3;
	sim->parts[dray].tmp2 = -5;
	Spark(PT_METL, EX - 1, EY);
	Add(PT_WOOD, EX + 1, EY);
	Frame();
	EXPECT_EQ(Count(PT_WOOD), 1);
	EXPECT_EQ(sim->parts[dray].tmp, 0);
	EXPECT_EQ(sim->parts[dray].tmp2, 0);
}

// ---- Graphics ----

struct RayPointLook
{
	int tmp, life, ctype;
	int cola, colr, colg, colb;
};

TEST(RayGraphics, RayPointsFadeWithTheirLifeAndShowTheirColour)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	const RayPointLook looks[] = {
		{0, 30, 0, 210, 255, 255, 255},
		{0, 40, 0, 255, 255, 255, 255},
		{0, 30, 0x3FFFFFFF, 210, 192, 192, 192},
		{0, 30, 0x7, 210, 0, 0, 468},  // past 255: the renderer limits it
		{1, 1020, 0, 255, 255, 255, 255},
		{1, 400, 0x3F, 100, 0, 0, 534},
		{2, 2, 0x3FFFFFFF, 200, 255, 150, 50},  // erasing points ignore the colour
		{2, 1, 0, 100, 255, 150, 50},
		{5, 1, 0, 255, 255, 255, 255},
	};
	for (const RayPointLook &l : looks)
	{
		Particle p = rules::Make(PT_BRAY, l.life, l.ctype, l.tmp);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_EQ(d.result, 0);
		EXPECT_EQ(d.pixelMode, PixelMode::Blend | PixelMode::Glow) << l.tmp << "," << l.life;
		EXPECT_EQ(d.cola, l.cola) << l.tmp << "," << l.life;
		EXPECT_EQ(d.colr, l.colr) << l.tmp << "," << l.life;
		EXPECT_EQ(d.colg, l.colg) << l.tmp << "," << l.life;
		EXPECT_EQ(d.colb, l.colb) << l.tmp << "," << l.life;
	}
}

TEST(RayGraphics, EmittersDrawInTheirPlainColour)
{
	auto sim = rules::NewWorld();
	Renderer ren(nullptr, sim.get());
	EXPECT_EQ(sim->elements[PT_DRAY].Graphics, nullptr);
	for (int t : {PT_ARAY, PT_CRAY})
	{
		Particle p = rules::Make(t);
		rules::Drawn d = rules::Draw(ren, p);
		EXPECT_NE(d.result, 0) << t;
		EXPECT_EQ(d.pixelMode, PixelMode::Flat) << t;
		EXPECT_EQ((uint32_t)((d.colr << 16) | (d.colg << 8) | d.colb), sim->elements[t].Colour) << t;
	}
}
}
