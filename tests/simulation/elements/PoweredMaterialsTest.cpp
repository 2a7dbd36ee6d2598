// Powered materials: the clones PCLN and PBCN, the store STOR, the pumps PUMP and GPMP, the
// powered void PVOD, the heat switch HSWC, the liquid crystal LCRY and the delay line DLAY.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "simulation/elements/PoweredTestWorld.h"

#include "simulation/elements/PCLN.h"
#include "simulation/elements/STOR.h"

namespace
{
enum class Switch
{
	None,
	Pscn,
	Nscn,
};

// Puts a spark of the given kind at (x, y), or nothing.
void SparkWith(Simulation &sim, Switch kind, int x, int y)
{
	if (kind == Switch::Pscn)
		SparkInPlace(sim, PT_PSCN, x, y);
	else if (kind == Switch::Nscn)
		SparkInPlace(sim, PT_NSCN, x, y);
}

const char *SwitchName(Switch kind)
{
	return kind == Switch::Pscn ? "PSCN" : kind == Switch::Nscn ? "NSCN" : "none";
}
}

namespace
{
class PoweredClones : public rules::ElementWorld
{
};
} // namespace

// A clone emits its element only while it is on; PCLN switches itself by nearby sparks, PBCN is
// switched from outside (the spark rule), so its life is set directly here.
TEST_F(PoweredClones, CloneOnlyWhilePowered)
{
	struct Case
	{
		int clone;
		int life;
		Switch spark;
		bool clones;
	};
	const Case cases[] = {
		{PT_PCLN, 0, Switch::None, false},
		{PT_PCLN, 0, Switch::Pscn, true},
		{PT_PCLN, 10, Switch::None, true},
		{PT_PCLN, 10, Switch::Nscn, false},  // switched off before its first emission
		{PT_PCLN, 0, Switch::Nscn, false},
		{PT_PBCN, 0, Switch::None, false},
		{PT_PBCN, 10, Switch::None, true},
		{PT_PBCN, 5, Switch::None, false},  // switching off: counts down, never emits
	};
	for (const Case &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int clone = Place(*sim, c.clone, 100, 100);
		// SAND, because sparks would spread into cloned water (a conductor) and hide it.
		sim->parts[clone].ctype = PT_SAND;
		sim->parts[clone].life = c.life;
		SparkWith(*sim, c.spark, 100, 98);
		Frames(*sim, 10);
		SCOPED_TRACE(std::string(sim->elements[c.clone].Name) + " life " + std::to_string(c.life) + " spark " + SwitchName(c.spark));
		if (c.clones)
			EXPECT_GT(CountOf(*sim, PT_SAND), 3);
		else
			EXPECT_EQ(CountOf(*sim, PT_SAND), 0);
	}
}

TEST_F(PoweredClones, ClonesLearnFromTouchingParticlesButNotFromSparksSiliconOrClones)
{
	int learner = Place(*sim, PT_PCLN, 100, 100);
	Place(*sim, PT_PSCN, 99, 100);
	Place(*sim, PT_PBCN, 101, 100);
	Place(*sim, PT_CLNE, 100, 101);
	int stubborn = Place(*sim, PT_PCLN, 200, 100);
	Place(*sim, PT_NSCN, 199, 100);
	Place(*sim, PT_BCLN, 201, 100);
	Place(*sim, PT_DMND, 100, 99);
	int forgetful = Place(*sim, PT_PBCN, 300, 100);
	sim->parts[forgetful].ctype = PT_LIFE;
	sim->parts[forgetful].tmp = 30;  // no such rule: learn again
	Place(*sim, PT_GLAS, 300, 101);
	Frames(*sim);
	EXPECT_EQ(sim->parts[learner].ctype, PT_DMND);
	EXPECT_EQ(sim->parts[stubborn].ctype, 0);
	EXPECT_EQ(sim->parts[forgetful].ctype, PT_GLAS);
}

TEST_F(PoweredClones, PhotonCloneShootsEightPhotonsOutward)
{
	int clone = Place(*sim, PT_PCLN, 100, 100);
	sim->parts[clone].ctype = PT_PHOT;
	sim->parts[clone].life = 10;
	Element_PCLN::emit(sim.get(), clone, 100, 100);
	int found = 0;
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			if (!dx && !dy)
				continue;
			int r = sim->photons[100 + dy][100 + dx];
			ASSERT_EQ(TYP(r), PT_PHOT) << dx << "," << dy;
			EXPECT_FLOAT_EQ(sim->parts[ID(r)].vx, 3.0f * dx);
			EXPECT_FLOAT_EQ(sim->parts[ID(r)].vy, 3.0f * dy);
			// Made ahead of the pass: skips its next move.
			EXPECT_TRUE(sim->parts[ID(r)].flags & FLAG_SKIPMOVE);
			found++;
		}
	EXPECT_EQ(found, 8);
}

TEST_F(PoweredClones, OneSparkSwitchesAWholePclnBodyOnAndOff)
{
	int body[12];
	for (int k = 0; k < 12; k++)
		body[k] = Place(*sim, PT_PCLN, 100 + 2 * k, 100);  // two pixels apart still connects
	SparkInPlace(*sim, PT_PSCN, 98, 100);
	Frames(*sim, 12);
	for (int k = 0; k < 12; k++)
		EXPECT_EQ(sim->parts[body[k]].life, 10) << k;

	SparkInPlace(*sim, PT_NSCN, 98, 101);
	Frames(*sim, 30);
	for (int k = 0; k < 12; k++)
		EXPECT_EQ(sim->parts[body[k]].life, 0) << k;
}

// Push spreading: an on particle switches on its idle neighbours of the same element and is
// switched off by one that is switching off.
TEST(PoweredState, PushSpreadsThroughABodyOfTheSameElement)
{
	struct Case
	{
		int element;
		int neighbourLife;
		int ownAfter, neighbourAfter;
	};
	const Case cases[] = {
		{PT_PUMP, 0, 10, 10},
		{PT_PUMP, 5, 9, 4},
		{PT_GPMP, 0, 10, 10},
		{PT_GPMP, 3, 9, 2},
		{PT_HSWC, 0, 10, 10},
		{PT_HSWC, 9, 9, 8},
		{PT_PBCN, 0, 10, 10},
		{PT_PBCN, 1, 9, 0},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int on = Place(*sim, c.element, 100, 100);
		int other = Place(*sim, c.element, 102, 101);
		int stranger = Place(*sim, PT_PVOD, 98, 100);
		sim->parts[on].life = 10;
		sim->parts[other].life = c.neighbourLife;
		Frames(*sim);
		SCOPED_TRACE(std::string(sim->elements[c.element].Name) + " next to life " + std::to_string(c.neighbourLife));
		EXPECT_EQ(sim->parts[on].life, c.ownAfter);
		EXPECT_EQ(sim->parts[other].life, c.neighbourAfter);
		EXPECT_EQ(sim->parts[stranger].life, 0);
	}
}

TEST(PoweredState, SwitchedOffParticlesCountDownToOff)
{
	for (int t : {PT_PUMP, PT_GPMP, PT_HSWC, PT_PBCN, PT_PCLN, PT_PVOD})
	{
		auto sim = NewWorld();
		int i = Place(*sim, t, 100, 100);
		sim->parts[i].life = 9;
		Frames(*sim, 5);
		EXPECT_EQ(sim->parts[i].life, 4) << sim->elements[t].Name;
		Frames(*sim, 10);
		EXPECT_EQ(sim->parts[i].life, 0) << sim->elements[t].Name;
	}
}

TEST_F(PoweredClones, PbcnUnderPressureBreaksLooseAndGoes)
{
	FreezeAir(*sim);
	int cracked = Place(*sim, PT_PBCN, 100, 100);
	int intact = Place(*sim, PT_PBCN, 300, 100);
	sim->pressure[100 / CellSize][100 / CellSize] = 5.0f;
	sim->pressure[100 / CellSize][300 / CellSize] = 3.0f;
	int frames = 0;
	while (sim->parts[cracked].type == PT_PBCN && frames < 200)
	{
		Frames(*sim);
		frames++;
	}
	EXPECT_GE(frames, 80);
	EXPECT_LE(frames, 119);
	EXPECT_NE(sim->parts[cracked].type, PT_PBCN);
	EXPECT_EQ(sim->parts[intact].type, PT_PBCN);
	EXPECT_EQ(sim->parts[intact].tmp2, 0);
}

namespace
{
class Storage : public rules::ElementWorld
{
};
} // namespace

TEST_F(Storage, CapturesOneNonSolidParticleThatMatchesItsFilter)
{
	struct Case
	{
		int filter;
		int neighbour;
		bool captured;
	};
	const Case cases[] = {
		{0, PT_OIL, true},
		{PT_OIL, PT_OIL, true},
		{PT_WATR, PT_OIL, false},
		{0, PT_DMND, false},  // solids are never taken
		{0, PT_STOR, false},
	};
	for (const Case &c : cases)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int stor = Place(*sim, PT_STOR, 100, 100);
		sim->parts[stor].ctype = c.filter;
		int n = Place(*sim, c.neighbour, 101, 100);
		sim->parts[n].temp = 320.0f;  // below OIL's boiling point
		sim->parts[n].life = 5;
		sim->parts[n].tmp = 7;
		sim->parts[n].ctype = PT_DUST;
		Frames(*sim);
		SCOPED_TRACE(std::string(sim->elements[c.neighbour].Name) + " filter " + std::to_string(c.filter));
		if (c.captured)
		{
			EXPECT_EQ(CountOf(*sim, c.neighbour), 0);
			EXPECT_EQ(sim->parts[stor].tmp, c.neighbour);
			EXPECT_EQ(sim->parts[stor].tmp2, 5);
			EXPECT_FLOAT_EQ(sim->parts[stor].pavg[0], 7.0f);
			EXPECT_FLOAT_EQ(sim->parts[stor].pavg[1], (float)PT_DUST);
			EXPECT_FLOAT_EQ(sim->parts[stor].temp, 320.0f);
		}
		else
		{
			EXPECT_EQ(sim->parts[stor].tmp, 0);
			EXPECT_EQ(sim->parts[n].type, c.neighbour);
		}
	}
}

TEST_F(Storage, TakesABubbleOutOfItsRingBeforeStoringIt)
{
	int stor = Place(*sim, PT_STOR, 100, 100);
	int a = Place(*sim, PT_SOAP, 101, 100);
	int b = Place(*sim, PT_SOAP, 104, 100);  // out of the store's reach
	// A ring of two: each links to the other both ways.
	sim->parts[a].ctype = sim->parts[b].ctype = 7;
	sim->parts[a].tmp = sim->parts[a].tmp2 = b;
	sim->parts[b].tmp = sim->parts[b].tmp2 = a;
	Element_STOR::update(sim.get(), stor, 100, 100, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(sim->parts[stor].tmp, PT_SOAP);
	EXPECT_FLOAT_EQ(sim->parts[stor].pavg[0], (float)b);
	EXPECT_FLOAT_EQ(sim->parts[stor].pavg[1], 0.0f);  // no links to a slot that may be reused
	EXPECT_EQ(sim->parts[a].type, 0);
	EXPECT_EQ(sim->parts[b].ctype & 6, 0);
}

TEST_F(Storage, OnlyOneParticleIsKept)
{
	int stor = Place(*sim, PT_STOR, 100, 100);
	Place(*sim, PT_OIL, 101, 100);
	Place(*sim, PT_OIL, 99, 100);
	Frames(*sim);
	EXPECT_EQ(sim->parts[stor].tmp, PT_OIL);
	EXPECT_EQ(CountOf(*sim, PT_OIL), 1);
}

TEST_F(Storage, PscnSparkReleasesTheStoredParticleWithItsFields)
{
	for (Switch kind : {Switch::Pscn, Switch::Nscn})
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int stor = Place(*sim, PT_STOR, 100, 100);
		sim->parts[stor].tmp = PT_OIL;
		sim->parts[stor].tmp2 = 5;
		sim->parts[stor].pavg[0] = 7.0f;
		sim->parts[stor].pavg[1] = (float)PT_DUST;
		sim->parts[stor].temp = 320.0f;
		SparkWith(*sim, kind, 100, 98);
		Frames(*sim);
		SCOPED_TRACE(SwitchName(kind));
		if (kind == Switch::Nscn)
		{
			EXPECT_EQ(sim->parts[stor].tmp, PT_OIL);
			EXPECT_EQ(CountOf(*sim, PT_OIL), 0);
			continue;
		}
		int oil = FirstOf(*sim, PT_OIL);
		ASSERT_GE(oil, 0);
		EXPECT_EQ(sim->parts[oil].life, 5);
		EXPECT_EQ(sim->parts[oil].tmp, 7);
		EXPECT_EQ(sim->parts[oil].ctype, PT_DUST);
		EXPECT_FLOAT_EQ(sim->parts[oil].temp, 320.0f);
		EXPECT_EQ(sim->parts[stor].tmp, 0);
		EXPECT_EQ(sim->parts[stor].life, 10);
	}
}

TEST_F(Storage, ReleasePrefersBelowThenBesideThenAbove)
{
	struct Case
	{
		int blocked;  // how many of the preferred places are taken
		int x, y;     // where the particle appears
	};
	// Preference order: (0, 1), (1, 1), (-1, 1), (1, 0), (-1, 0), (0, -1), (1, -1), (-1, -1).
	const int order[][2] = {{0, 1}, {1, 1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, -1}, {-1, -1}};
	for (int blocked = 0; blocked < 8; blocked++)
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int stor = Place(*sim, PT_STOR, 100, 100);
		sim->parts[stor].tmp = PT_OIL;
		for (int k = 0; k < blocked; k++)
			Place(*sim, PT_DMND, 100 + order[k][0], 100 + order[k][1]);
		// An active PSCN spark two pixels left, made by hand so no frame needs to run.
		int spark = Place(*sim, PT_PSCN, 98, 100);
		sim->parts[spark].ctype = PT_PSCN;
		sim->parts[spark].life = 3;
		sim->part_change_type(spark, 98, 100, PT_SPRK);
		Element_STOR::update(sim.get(), stor, 100, 100, 0, 0, sim->parts, sim->pmap);
		EXPECT_EQ(TypeAt(*sim, 100 + order[blocked][0], 100 + order[blocked][1]), PT_OIL) << blocked;
		EXPECT_EQ(sim->parts[stor].tmp, 0);
	}
}

// A released fighter keeps the record its creation gave it, and a released bubble comes out
// without the ring links it had when it was stored.
TEST_F(Storage, ReleasedFighterKeepsItsRecordAndBubbleLosesItsLinks)
{
	for (int stored : {PT_FIGH, PT_SOAP})
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int stor = Place(*sim, PT_STOR, 100, 100);
		sim->parts[stor].tmp = stored;
		sim->parts[stor].pavg[0] = 42.0f;               // the old fighter slot, or the old ring partner
		sim->parts[stor].pavg[1] = (float)(1 | 2 | 4);  // soap: linked both ways
		int spark = Place(*sim, PT_PSCN, 98, 100);
		sim->parts[spark].ctype = PT_PSCN;
		sim->parts[spark].life = 3;
		sim->part_change_type(spark, 98, 100, PT_SPRK);
		Element_STOR::update(sim.get(), stor, 100, 100, 0, 0, sim->parts, sim->pmap);
		int out = FirstOf(*sim, stored);
		ASSERT_GE(out, 0) << stored;
		if (stored == PT_FIGH)
		{
			EXPECT_EQ(sim->parts[out].tmp, 0);
			EXPECT_EQ(sim->fighters[0].spawned, 1);
		}
		else
			EXPECT_EQ(sim->parts[out].ctype & (2 | 4), 0);
	}
}

TEST_F(Storage, WaitsTenFramesAfterAReleaseBeforeCapturingAgain)
{
	int stor = Place(*sim, PT_STOR, 100, 100);
	sim->parts[stor].life = 10;
	int oil = Place(*sim, PT_OIL, 101, 100);
	for (int call = 1; call <= 10; call++)
	{
		Element_STOR::update(sim.get(), stor, 100, 100, 0, 0, sim->parts, sim->pmap);
		EXPECT_EQ(sim->parts[stor].tmp, call < 10 ? 0 : PT_OIL) << call;
	}
	EXPECT_EQ(sim->parts[oil].type, 0);
}

TEST_F(Storage, ForgetsAStoredElementThatCannotBeMade)
{
	for (int stored : {PT_146, 600, -3})
	{
		sim->rng.Seed(1);
		sim = NewWorld();
		int stor = Place(*sim, PT_STOR, 100, 100);
		sim->parts[stor].tmp = stored;
		SparkInPlace(*sim, PT_PSCN, 98, 100);
		Frames(*sim);
		EXPECT_EQ(sim->parts[stor].tmp, 0) << stored;
		EXPECT_EQ(sim->parts[stor].life, 0) << stored;  // nothing was released
	}
}

TEST_F(Storage, StoredFieldsOutsideTheIntRangeComeBackClamped)
{
	int stor = Place(*sim, PT_STOR, 100, 100);
	sim->parts[stor].tmp = PT_OIL;
	sim->parts[stor].pavg[0] = 1e30f;
	sim->parts[stor].pavg[1] = std::nanf("");
	int spark = Place(*sim, PT_PSCN, 98, 100);
	sim->parts[spark].ctype = PT_PSCN;
	sim->parts[spark].life = 2;
	sim->part_change_type(spark, 98, 100, PT_SPRK);
	Element_STOR::update(sim.get(), stor, 100, 100, 0, 0, sim->parts, sim->pmap);
	int oil = ID(sim->pmap[101][100]);
	ASSERT_EQ(TypeAt(*sim, 100, 101), PT_OIL);
	EXPECT_EQ(sim->parts[oil].tmp, 2147483647);
	EXPECT_EQ(sim->parts[oil].ctype, 0);
}

TEST(Pumps, PumpMovesPressureTowardItsTemperatureOnlyWhileOn)
{
	struct Case
	{
		float temp;
		int life;
		float pressure;  // of the pump's cell and its four side cells after one frame
		float tempAfter;
	};
	const Case cases[] = {
		{1000.0f, 10, 25.6f, 529.15f},
		{0.0f, 10, -25.6f, 17.15f},
		{283.15f, 10, 1.0f, 283.15f},
		{1000.0f, 0, 0.0f, 1000.0f},
		{1000.0f, 9, 0.0f, 1000.0f},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		FreezeAir(*sim);
		int pump = Place(*sim, PT_PUMP, 101, 101);
		sim->parts[pump].temp = c.temp;
		sim->parts[pump].life = c.life;
		Frames(*sim);
		SCOPED_TRACE("temp " + std::to_string(c.temp) + " life " + std::to_string(c.life));
		const int cx = 101 / CellSize, cy = 101 / CellSize;
		EXPECT_NEAR(sim->pressure[cy][cx], c.pressure, 1e-4);
		EXPECT_NEAR(sim->pressure[cy][cx - 1], c.pressure, 1e-4);
		EXPECT_NEAR(sim->pressure[cy][cx + 1], c.pressure, 1e-4);
		EXPECT_NEAR(sim->pressure[cy - 1][cx], c.pressure, 1e-4);
		EXPECT_NEAR(sim->pressure[cy + 1][cx], c.pressure, 1e-4);
		EXPECT_EQ(sim->pressure[cy + 1][cx + 1], 0.0f);
		EXPECT_FLOAT_EQ(sim->parts[pump].temp, c.tempAfter);
	}
}

TEST(Pumps, GravityPumpSetsItsCellsMassOnlyWhileOn)
{
	struct Case
	{
		float temp;
		int life;
		float mass;
	};
	const Case cases[] = {
		{373.15f, 10, 20.0f},
		{1000.0f, 10, 51.2f},
		{0.0f, 10, -51.2f},
		{373.15f, 0, 0.0f},
		{373.15f, 7, 0.0f},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int pump = Place(*sim, PT_GPMP, 101, 101);
		sim->parts[pump].temp = c.temp;
		sim->parts[pump].life = c.life;
		Frames(*sim, 2);
		SCOPED_TRACE("temp " + std::to_string(c.temp) + " life " + std::to_string(c.life));
		EXPECT_NEAR(sim->gravMass[101 / CellSize][101 / CellSize], c.mass, 1e-4);
		EXPECT_EQ(sim->gravMass[101 / CellSize][101 / CellSize + 1], 0.0f);
	}
}

TEST(PoweredVoid, RemovesEnteringParticlesOnlyWhileOn)
{
	struct Case
	{
		Switch spark;
		bool removes;
	};
	const Case cases[] = {
		{Switch::None, false},
		{Switch::Pscn, true},
		{Switch::Nscn, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		// Two rows: a falling particle's path is tested every two pixels.
		for (int x = 90; x <= 110; x++)
			for (int y = 120; y <= 121; y++)
				Place(*sim, PT_PVOD, x, y);
		for (int x = 96; x <= 104; x++)
			Place(*sim, PT_SAND, x, 110);
		SparkWith(*sim, c.spark, 90, 122);
		Frames(*sim, 60);
		SCOPED_TRACE(SwitchName(c.spark));
		EXPECT_EQ(CountOf(*sim, PT_SAND), c.removes ? 0 : 9);
		EXPECT_EQ(CountOf(*sim, PT_PVOD), 42);
	}
}

TEST(HeatSwitch, InPhotonModeTakesTheTemperatureCarriedByLight)
{
	struct Case
	{
		int light;
		int mode, life;
		float temp;
	};
	const Case cases[] = {
		{PT_FILT, 1, 10, 500.0f},
		{PT_PHOT, 1, 10, 500.0f},  // photons are seen where no particle lies
		{PT_FILT, 0, 10, 295.15f},
		{PT_PHOT, 0, 10, 295.15f},
		{PT_FILT, 1, 0, 295.15f},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		// The light first, so that its own heat exchange with the switch is over before the
		// switch reads it, and at the switch's temperature so that the exchange changes nothing.
		int light = Place(*sim, c.light, 101, 100);
		sim->parts[light].temp = 295.15f;
		sim->parts[light].vx = sim->parts[light].vy = 0;  // resting: it never hits the switch
		int hswc = Place(*sim, PT_HSWC, 100, 100);
		sim->parts[light].ctype = 0x10000000 + 500;
		sim->parts[hswc].tmp = c.mode;
		sim->parts[hswc].life = c.life;
		Frames(*sim);
		EXPECT_FLOAT_EQ(sim->parts[hswc].temp, c.temp)
			<< sim->elements[c.light].Name << " mode " << c.mode << " life " << c.life;
	}
}

TEST(LiquidCrystal, ChargesAndDischargesStepByStepThroughTheBody)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int body[5];
	for (int k = 0; k < 5; k++)
		body[k] = Place(*sim, PT_LCRY, 100 + k, 100);
	sim->parts[body[0]].tmp = 2;  // charging, as a PSCN spark leaves it
	const int levels[] = {2, 4, 6, 8, 10, 10};
	for (int frame = 0; frame < 6; frame++)
	{
		Frames(*sim);
		for (int k = 0; k < 5; k++)
		{
			EXPECT_EQ(sim->parts[body[k]].life, levels[frame]) << "frame " << frame << " particle " << k;
			EXPECT_EQ(sim->parts[body[k]].tmp2, levels[frame]);
		}
	}
	for (int k = 0; k < 5; k++)
		EXPECT_EQ(sim->parts[body[k]].tmp, 3) << k;

	// Discharging, as an NSCN spark leaves it; against the pass order it spreads one particle
	// a frame, and each takes five frames to empty.
	sim->parts[body[4]].tmp = 1;
	Frames(*sim, 10);
	for (int k = 0; k < 5; k++)
	{
		EXPECT_EQ(sim->parts[body[k]].life, 0) << k;
		EXPECT_EQ(sim->parts[body[k]].tmp, 0) << k;
	}
}

// A resting crystal passes its own state on: a discharged one discharges a charged neighbour
// and a charged one charges a discharged neighbour, so the one updated first wins.
TEST(LiquidCrystal, TouchingRestingCrystalsTakeTheStateOfTheFirstUpdated)
{
	for (bool chargedFirst : {false, true})
	{
		auto sim = NewWorld();
		int charged = -1, discharged = -1;
		for (int k = 0; k < 2; k++)
		{
			bool makeCharged = (k == 0) == chargedFirst;
			int i = Place(*sim, PT_LCRY, 100 + k, 100);
			if (makeCharged)
			{
				sim->parts[i].tmp = 3;
				sim->parts[i].life = sim->parts[i].tmp2 = 10;
				charged = i;
			}
			else
				discharged = i;
		}
		Frames(*sim);
		SCOPED_TRACE(chargedFirst ? "charged first" : "discharged first");
		if (chargedFirst)
		{
			EXPECT_EQ(sim->parts[discharged].tmp, 2);
			EXPECT_EQ(sim->parts[discharged].life, 2);
			EXPECT_EQ(sim->parts[charged].tmp, 3);
		}
		else
		{
			EXPECT_EQ(sim->parts[charged].tmp, 1);
			EXPECT_EQ(sim->parts[charged].life, 8);
			EXPECT_EQ(sim->parts[discharged].tmp, 0);
		}
	}
}

TEST(LiquidCrystal, UnknownStateResetsToDischarged)
{
	auto sim = NewWorld();
	int i = Place(*sim, PT_LCRY, 100, 100);
	sim->parts[i].tmp = 7;
	sim->parts[i].life = 6;
	Frames(*sim);
	EXPECT_EQ(sim->parts[i].tmp, 0);
	EXPECT_EQ(sim->parts[i].life, 0);
}

namespace
{
// PSCN, a line of DLAY, then NSCN out of the PSCN spark's own reach. Returns the NSCN slot.
int DelayLine(Simulation &sim, float temp)
{
	Place(sim, PT_PSCN, 100, 100);
	for (int x = 101; x <= 104; x++)
		sim.parts[Place(sim, PT_DLAY, x, 100)].temp = temp;
	return Place(sim, PT_NSCN, 106, 100);
}
}

TEST(DelayLine, PassesAPscnChargeToNscnAfterItsDelay)
{
	struct Case
	{
		float temp;
		int frame;  // the frame in which NSCN is sparked
	};
	const Case cases[] = {
		{283.15f, 11},  // 10 frames of delay
		{276.15f, 4},
		{200.0f, 2},  // warmed to one frame of delay
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int nscn = DelayLine(*sim, c.temp);
		int pscn = ID(sim->pmap[100][100]);
		sim->create_part(-1, 100, 100, PT_SPRK);
		ASSERT_EQ(sim->parts[pscn].type, PT_SPRK);
		for (int frame = 1; frame < c.frame; frame++)
		{
			Frames(*sim);
			ASSERT_EQ(sim->parts[nscn].type, PT_NSCN) << "temp " << c.temp << " frame " << frame;
		}
		Frames(*sim);
		EXPECT_EQ(sim->parts[nscn].type, PT_SPRK) << "temp " << c.temp;
		EXPECT_EQ(sim->parts[nscn].ctype, PT_NSCN);
		EXPECT_GE(sim->parts[ID(sim->pmap[100][101])].temp, 274.15f);
	}
}

TEST(DelayLine, InsulatorBetweenKeepsTheChargeBack)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Place(*sim, PT_PSCN, 100, 100);
	int dlay = Place(*sim, PT_DLAY, 102, 100);
	Place(*sim, PT_INSL, 101, 100);
	sim->create_part(-1, 100, 100, PT_SPRK);
	Frames(*sim, 3);
	EXPECT_EQ(sim->parts[dlay].life, 0);
}

TEST(DelayLine, AChainCountsTogether)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_DLAY, 100, 100);
	int b = Place(*sim, PT_DLAY, 101, 100);
	int c = Place(*sim, PT_DLAY, 102, 100);
	sim->parts[b].life = 6;
	Frames(*sim);
	// Every member counts down in the same frame from then on.
	EXPECT_EQ(sim->parts[a].life, 5);
	EXPECT_EQ(sim->parts[b].life, 5);
	EXPECT_EQ(sim->parts[c].life, 5);
	Frames(*sim, 3);
	EXPECT_EQ(sim->parts[a].life, 2);
	EXPECT_EQ(sim->parts[c].life, 2);
}

TEST(PoweredGraphics, ColoursFollowThePoweredState)
{
	struct Case
	{
		Particle p;
		int pixelMode, r, g, b;
	};
	const Case cases[] = {
		{Sample(PT_PCLN, 10), PixelMode::Flat, 0x3B + 100, 0x3B + 100, 0x0A},
		{Sample(PT_PCLN, 5), PixelMode::Flat, 0x3B + 50, 0x3B + 50, 0x0A},
		{Sample(PT_PCLN, 0), PixelMode::Flat, 0x3B, 0x3B, 0x0A},
		{Sample(PT_PCLN, 20), PixelMode::Flat, 0x3B + 100, 0x3B + 100, 0x0A},
		{Sample(PT_PBCN, 10), PixelMode::Flat, 0x3B + 100, 0x1D + 50, 0x0A},
		{Sample(PT_PBCN, 3), PixelMode::Flat, 0x3B + 30, 0x1D + 15, 0x0A},
		{Sample(PT_PVOD, 10), PixelMode::Flat, 0x79 + 160, 0x20, 0x20},
		{Sample(PT_PVOD, 4), PixelMode::Flat, 0x79 + 64, 0x20, 0x20},
		{Sample(PT_PUMP, 10), PixelMode::Flat, 0x0A, 0x0A, 0x3B + 190},
		{Sample(PT_PUMP, 2), PixelMode::Flat, 0x0A, 0x0A, 0x3B + 38},
		{Sample(PT_GPMP, 10), PixelMode::Flat, 0x0A, 0x3B + 190, 0x3B + 190},
		{Sample(PT_GPMP, 11), PixelMode::Flat, 0x0A, 0x3B + 190, 0x3B + 190},
		{Sample(PT_GPMP, 1), PixelMode::Flat, 0x0A, 0x3B + 19, 0x3B + 19},
		{Sample(PT_HSWC, 10), PixelMode::Flat, 0x3B + 190, 0x0A, 0x0A},
		{Sample(PT_HSWC, 0), PixelMode::Flat, 0x3B, 0x0A, 0x0A},
		{Sample(PT_STOR, 0, PT_OIL), PixelMode::Flat | PixelMode::Glow, 80, 223, 223},
		{Sample(PT_STOR, 0, 0), PixelMode::Flat, 32, 175, 175},
		{Sample(PT_LCRY, 0, 0, 5), PixelMode::Flat | PixelMode::NoDecoration, 130, 130, 130},
		{Sample(PT_LCRY, 0, 0, 0), PixelMode::Flat | PixelMode::NoDecoration, 80, 80, 80},
		{Sample(PT_LCRY, 0, 0, 11), PixelMode::Flat | PixelMode::NoDecoration, 180, 180, 180},
		{Sample(PT_LCRY, 0, 0, 5, 295.15f, 0xFF643C14), PixelMode::Flat | PixelMode::NoDecoration, 20, 12, 4},
		{Sample(PT_LCRY, 0, 0, 10, 295.15f, 0xFF643C14), PixelMode::Flat | PixelMode::NoDecoration, 100, 60, 20},
		{Sample(PT_DLAY, 1, 0, 0, 277.15f), PixelMode::Flat, 0x75 + 25, 0x35 + 25, 0x90 + 25},
		{Sample(PT_DLAY, 0, 0, 0, 273.15f), PixelMode::Flat, 0x75, 0x35, 0x90},  // cold, not yet updated
		{Sample(PT_DLAY, 2, 0, 0, 200.0f), PixelMode::Flat, 0x75 + 200, 0x35 + 200, 0x90 + 200},
	};
	auto sim = NewWorld();
	for (const Case &c : cases)
	{
		Drawn d = DrawParticle(*sim, c.p);
		SCOPED_TRACE(std::string(sim->elements[c.p.type].Name) + " life " + std::to_string(c.p.life) + " tmp " +
		             std::to_string(c.p.tmp) + " tmp2 " + std::to_string(c.p.tmp2));
		EXPECT_EQ(d.ret, 0);
		EXPECT_EQ(d.pixelMode, c.pixelMode);
		EXPECT_EQ(d.a, 255);
		EXPECT_EQ(d.r, c.r);
		EXPECT_EQ(d.g, c.g);
		EXPECT_EQ(d.b, c.b);
	}
}

TEST(PoweredGraphics, LiquidCrystalShowsItsDecorationOnlyWhenTheRendererDoes)
{
	auto sim = NewWorld();
	Renderer ren(nullptr, sim.get());
	Particle coloured = Sample(PT_LCRY, 0, 0, 5, 295.15f, 0xFF643C14);
	Particle black = Sample(PT_LCRY, 0, 0, 5, 295.15f, 0xFA050505);

	ren.decorationsEnabled = 0;
	Drawn d = DrawParticle(ren, coloured);
	EXPECT_EQ(d.r, 130);
	EXPECT_EQ(d.b, 130);

	// A save drawn without decorations keeps only black ones.
	ren.decorationsEnabled = 1;
	ren.blackDecorations = true;
	d = DrawParticle(ren, coloured);
	EXPECT_EQ(d.r, 130);
	d = DrawParticle(ren, black);
	EXPECT_EQ(d.r, 1);
	EXPECT_EQ(d.g, 1);
	EXPECT_EQ(d.b, 1);
	EXPECT_EQ(d.pixelMode, PixelMode::Flat | PixelMode::NoDecoration);
}
