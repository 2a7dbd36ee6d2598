// Sparks: how current spreads from a spark to its neighbours, by source and target, and how
// a spark turns back into the conductor it was made from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "simulation/ElementCommon.h"
#include "simulation/elements/SPRK.h"
#include "simulation/elements/CircuitWorld.h"

namespace
{
// Runs small worlds frame by frame and checks how a spark passes current on, warms its neighbours
// and ends. A spark is the conductor itself with its type changed to PT_SPRK, its old type kept in
// ctype and its remaining time in life, so the tests follow these three fields at a fixed particle
// index. The fixture supplies the world, and the table-driven tests replace it for each case so
// that no particle carries over. The Tesla coil tests call the spark's update directly, because
// its bolts come by chance and need many tries.
struct State
{
	int type, ctype, life;
};

// The caller's text goes with each check, so a failure in a long run names the element and the
// frame.
void ExpectState(const Simulation &sim, int i, State s, const std::string &what)
{
	EXPECT_EQ(sim.parts[i].type, s.type) << what;
	EXPECT_EQ(sim.parts[i].ctype, s.ctype) << what;
	EXPECT_EQ(sim.parts[i].life, s.life) << what;
}

class Sparks : public rules::ElementWorld
{
};
} // namespace

// Follows one spark through its whole cycle. The three conductors stand two pixels apart, which a
// spark can bridge along a row, and the middle one starts it.
TEST_F(Sparks, MetalSparkSpreadsToSiliconAndEveryoneReverts)
{
	int nscn = Place(*sim, PT_NSCN, 100, 100);
	int metl = Place(*sim, PT_METL, 102, 100);
	int pscn = Place(*sim, PT_PSCN, 104, 100);
	// Sparking an occupied pixel converts the particle there and returns its index. Were it a new
	// particle, metl would no longer follow the spark, so the test stops here.
	ASSERT_EQ(sim->create_part(-1, 102, 100, PT_SPRK), metl);

	// After each frame: NSCN, METL, PSCN. A fresh spark has life 4 and acts from 3 down; a
	// reverted conductor cools down from 4.
	const State S = {PT_SPRK, 0, 0};
	// METL turns back in frame 4 while its neighbours are still sparks. Its cooling life of 4
	// keeps them from sparking it again, so the current dies out. The last two rows are equal to
	// show that the resting state holds.
	const struct
	{
		State nscn, metl, pscn;
	} frames[] = {
		{{S.type, PT_NSCN, 4}, {S.type, PT_METL, 3}, {S.type, PT_PSCN, 4}},
		{{S.type, PT_NSCN, 3}, {S.type, PT_METL, 2}, {S.type, PT_PSCN, 3}},
		{{S.type, PT_NSCN, 2}, {S.type, PT_METL, 1}, {S.type, PT_PSCN, 2}},
		{{S.type, PT_NSCN, 1}, {PT_METL, 0, 4}, {S.type, PT_PSCN, 1}},
		{{PT_NSCN, 0, 4}, {PT_METL, 0, 3}, {PT_PSCN, 0, 4}},
		{{PT_NSCN, 0, 3}, {PT_METL, 0, 2}, {PT_PSCN, 0, 3}},
		{{PT_NSCN, 0, 2}, {PT_METL, 0, 1}, {PT_PSCN, 0, 2}},
		{{PT_NSCN, 0, 1}, {PT_METL, 0, 0}, {PT_PSCN, 0, 1}},
		{{PT_NSCN, 0, 0}, {PT_METL, 0, 0}, {PT_PSCN, 0, 0}},
		{{PT_NSCN, 0, 0}, {PT_METL, 0, 0}, {PT_PSCN, 0, 0}},
	};
	int f = 0;
	for (const auto &expected : frames)
	{
		Frames(*sim);
		f++;
		ExpectState(*sim, nscn, expected.nscn, "NSCN after frame " + std::to_string(f));
		ExpectState(*sim, metl, expected.metl, "METL after frame " + std::to_string(f));
		ExpectState(*sim, pscn, expected.pscn, "PSCN after frame " + std::to_string(f));
	}
	// Silicon comes back at room temperature; metal keeps the warmth of its spark.
	EXPECT_FLOAT_EQ(sim->parts[nscn].temp, 295.15f);
	EXPECT_FLOAT_EQ(sim->parts[pscn].temp, 295.15f);
	// 295.15 plus the 10 K that metal gains when it is sparked.
	EXPECT_FLOAT_EQ(sim->parts[metl].temp, 305.15f);
}

TEST_F(Sparks, SourceAndTargetDecideWhetherCurrentPasses)
{
	struct Case
	{
		const char *what;
		int source;
		float sourceTemp;
		int target;
		float targetTemp;
		// Offset of the target from the spark at (100, 100).
		int dx, dy;
		// Needs an offset of 2. The midpoint is found by integer division, so an offset of 1 would
		// give 0, the spark's own pixel.
		bool insulated;  // INSL on the midpoint pixel
		bool sparked;
	};
	// Source and target share one temperature in each row, so heat flowing between them cannot
	// move either across a threshold. The values 300 and 400 lie on both sides of 373.15 K, the
	// 100 C at which NTCT and PTCT switch over.
	const Case cases[] = {
		{"METL to PSCN", PT_METL, 295.15f, PT_PSCN, 295.15f, 1, 0, false, true},
		{"METL to METL two pixels away", PT_METL, 295.15f, PT_METL, 295.15f, 0, 2, false, true},
		{"METL to a corner of the square", PT_METL, 295.15f, PT_METL, 295.15f, 2, 2, false, false},
		{"SWCH current reaches the corners", PT_SWCH, 295.15f, PT_METL, 295.15f, -2, 2, false, true},
		{"INSL between blocks it", PT_METL, 295.15f, PT_METL, 295.15f, 2, 0, true, false},
		{"NSCN never to PSCN", PT_NSCN, 295.15f, PT_PSCN, 295.15f, 1, 0, false, false},
		{"NSCN to NSCN", PT_NSCN, 295.15f, PT_NSCN, 295.15f, 1, 0, false, true},
		{"PSCN to NSCN", PT_PSCN, 295.15f, PT_NSCN, 295.15f, 1, 0, false, true},
		{"METL never to NTCT", PT_METL, 400.0f, PT_NTCT, 400.0f, 1, 0, false, false},
		{"PSCN to hot NTCT", PT_PSCN, 400.0f, PT_NTCT, 400.0f, 1, 0, false, true},
		{"PSCN not to cool NTCT", PT_PSCN, 300.0f, PT_NTCT, 300.0f, 1, 0, false, false},
		{"PSCN to cool PTCT", PT_PSCN, 300.0f, PT_PTCT, 300.0f, 1, 0, false, true},
		{"PSCN not to hot PTCT", PT_PSCN, 400.0f, PT_PTCT, 400.0f, 1, 0, false, false},
		{"NSCN to cool NTCT", PT_NSCN, 300.0f, PT_NTCT, 300.0f, 1, 0, false, true},
		{"hot NTCT to NSCN", PT_NTCT, 400.0f, PT_NSCN, 400.0f, 1, 0, false, true},
		{"cool NTCT not to NSCN", PT_NTCT, 300.0f, PT_NSCN, 300.0f, 1, 0, false, false},
		{"NTCT to PSCN", PT_NTCT, 300.0f, PT_PSCN, 300.0f, 1, 0, false, true},
		{"cool PTCT to NSCN", PT_PTCT, 300.0f, PT_NSCN, 300.0f, 1, 0, false, true},
		{"hot PTCT not to NSCN", PT_PTCT, 400.0f, PT_NSCN, 400.0f, 1, 0, false, false},
		{"METL not to INWR", PT_METL, 295.15f, PT_INWR, 295.15f, 1, 0, false, false},
		{"PSCN to INWR", PT_PSCN, 295.15f, PT_INWR, 295.15f, 1, 0, false, true},
		{"INWR to NSCN", PT_INWR, 295.15f, PT_NSCN, 295.15f, 1, 0, false, true},
		{"INWR not to METL", PT_INWR, 295.15f, PT_METL, 295.15f, 1, 0, false, false},
		{"INST to NSCN", PT_INST, 295.15f, PT_NSCN, 295.15f, 1, 0, false, true},
		{"INST not to PSCN", PT_INST, 295.15f, PT_PSCN, 295.15f, 1, 0, false, false},
		{"METL not to INST", PT_METL, 295.15f, PT_INST, 295.15f, 1, 0, false, false},
		{"PSCN to INST", PT_PSCN, 295.15f, PT_INST, 295.15f, 1, 0, false, true},
		{"ETRD to METL", PT_ETRD, 295.15f, PT_METL, 295.15f, 1, 0, false, true},
		{"ETRD not to IRON", PT_ETRD, 295.15f, PT_IRON, 295.15f, 1, 0, false, false},
		{"SWCH not to PSCN", PT_SWCH, 295.15f, PT_PSCN, 295.15f, 1, 0, false, false},
		{"SWCH to IRON", PT_SWCH, 295.15f, PT_IRON, 295.15f, 1, 0, false, true},
		{"METL to cold QRTZ", PT_METL, 100.0f, PT_QRTZ, 100.0f, 1, 0, false, true},
		{"METL not to warm QRTZ", PT_METL, 295.15f, PT_QRTZ, 295.15f, 1, 0, false, false},
		{"TTAN not to cold QRTZ", PT_TTAN, 100.0f, PT_QRTZ, 100.0f, 1, 0, false, false},
		{"METL not to DMND", PT_METL, 295.15f, PT_DMND, 295.15f, 1, 0, false, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		sim->rng.Seed(1);
		sim = NewWorld();
		// The target comes first in the pass, so it has had its own update when the spark acts.
		int target = Place(*sim, c.target, 100 + c.dx, 100 + c.dy);
		sim->parts[target].temp = c.targetTemp;
		if (c.insulated)
			Place(*sim, PT_INSL, 100 + c.dx / 2, 100 + c.dy / 2);
		int spark = PlaceSpark(*sim, c.source, 100, 100);
		// Set on the source as well, since for NTCT and PTCT sources it decides whether the
		// current leaves.
		sim->parts[spark].temp = c.sourceTemp;

		Frames(*sim);
		EXPECT_EQ(IsSparkOf(*sim, target, c.target), c.sparked);
		// A target that was not sparked must also keep its type; not being a spark alone would let
		// it turn into something else.
		if (c.sparked)
			EXPECT_EQ(sim->parts[target].life, 4);
		else
			EXPECT_EQ(sim->parts[target].type, c.target);
	}
}

// These three refuse current from metal, but the metal spark still acts on them and sets them to
// 473 K, just under 200 C.
TEST_F(Sparks, MetalHeatsThermalSemiconductorsInsteadOfSparkingThem)
{
	for (int target : {PT_NTCT, PT_PTCT, PT_INWR})
	{
		SCOPED_TRACE(target);
		sim = NewWorld();
		int n = Place(*sim, target, 101, 100);
		PlaceSpark(*sim, PT_METL, 100, 100);
		Frames(*sim);
		EXPECT_EQ(sim->parts[n].type, target);
		EXPECT_FLOAT_EQ(sim->parts[n].temp, 473.0f);
	}
}

// The gain is 10 K and is given only if the result stays below 673: 662 becomes 672, but 663 stays
// as it is.
TEST_F(Sparks, SparkedMetalWarmsOutsideLegacyModeUpTo673K)
{
	const struct
	{
		float temp;
		int legacy;
		float after;
	} cases[] = {
		{300.0f, 0, 310.0f},
		{662.0f, 0, 672.0f},
		{663.0f, 0, 663.0f},  // 673 would not be below 673
		{300.0f, 1, 300.0f},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.temp);
		sim->rng.Seed(1);
		sim = NewWorld();
		sim->legacyEnable = c.legacy;
		int metl = Place(*sim, PT_METL, 101, 100);
		sim->parts[metl].temp = c.temp;
		int spark = PlaceSpark(*sim, PT_METL, 100, 100);
		// Equal temperatures keep heat conduction from blurring the expected value.
		sim->parts[spark].temp = c.temp;
		Frames(*sim);
		// Needed for the rows where the temperature stays the same, which would otherwise pass
		// even if no spark had arrived.
		ASSERT_TRUE(IsSparkOf(*sim, metl, PT_METL));
		EXPECT_FLOAT_EQ(sim->parts[metl].temp, c.after);
	}
}

// Checks the cooling life and temperature that each source gets back. A source that is zero,
// negative, past the last slot or disabled falls back to METL.
TEST_F(Sparks, LoneSparkRevertsToItsSource)
{
	struct Case
	{
		int ctype;
		int type;  // 0: the spark is removed
		int life;
		float temp;
	};
	const Case cases[] = {
		{PT_METL, PT_METL, 4, 350.0f},
		{PT_WATR, PT_WATR, 64, 295.15f},
		{PT_SLTW, PT_SLTW, 54, 295.15f},
		{PT_SWCH, PT_SWCH, 14, 350.0f},
		{PT_PSCN, PT_PSCN, 4, 295.15f},
		{PT_NSCN, PT_NSCN, 4, 295.15f},
		{PT_INWR, PT_INWR, 4, 295.15f},
		{PT_ETRD, PT_ETRD, 4, 295.15f},
		{PT_TTAN, PT_TTAN, 4, 350.0f},
		{0, PT_METL, 4, 350.0f},
		{-3, PT_METL, 4, 350.0f},
		{ElementSlots, PT_METL, 4, 350.0f},
		{146, PT_METL, 4, 350.0f},  // a disabled element
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.ctype);
		sim->rng.Seed(1);
		sim = NewWorld();
		// Life 1 runs out in the next frame, so the spark turns back at once.
		int i = PlaceSpark(*sim, c.ctype, 200, 200, 1);
		// Differs from 295.15 so that a source reset to room temperature can be told from one that
		// keeps its heat.
		sim->parts[i].temp = 350.0f;
		Frames(*sim);
		EXPECT_EQ(sim->parts[i].type, c.type);
		EXPECT_EQ(sim->parts[i].ctype, 0);
		EXPECT_EQ(sim->parts[i].life, c.life);
		EXPECT_FLOAT_EQ(sim->parts[i].temp, c.temp);
	}
}

TEST_F(Sparks, SparkOfASparkIsRemovedWhileActive)
{
	int i = PlaceSpark(*sim, PT_SPRK, 200, 200);
	Frames(*sim);
	EXPECT_EQ(sim->parts[i].type, 0);
	// The map entry has to go with the particle, or the pixel would still look occupied.
	EXPECT_EQ(sim->pmap[200][200], 0);
}

// A spark acts from life 3 down, so at 4 it must leave the metal beside it alone.
TEST_F(Sparks, FreshSparkSparksNothing)
{
	int metl = Place(*sim, PT_METL, 101, 100);
	int spark = PlaceSpark(*sim, PT_METL, 100, 100, 5);  // 4 during this frame
	Frames(*sim);
	EXPECT_EQ(sim->parts[spark].life, 4);
	EXPECT_EQ(sim->parts[metl].type, PT_METL);
}

TEST_F(Sparks, CoolingConductorIsNotSparked)
{
	int metl = Place(*sim, PT_METL, 101, 100);
	// Any remaining life marks a conductor as still cooling. It drops to 2 in the frame, although
	// the spark beside it is active.
	sim->parts[metl].life = 3;
	PlaceSpark(*sim, PT_METL, 100, 100);
	Frames(*sim);
	EXPECT_EQ(sim->parts[metl].type, PT_METL);
	EXPECT_EQ(sim->parts[metl].life, 2);
}

TEST_F(Sparks, TeslaCoilClampsItsPowerAndItsBolts)
{
	int coil = PlaceSpark(*sim, PT_TESC, 300, 200);
	sim->parts[coil].tmp = 400;
	Frames(*sim);
	EXPECT_EQ(sim->parts[coil].tmp, 300);

	// Run the active coil's rule until it has fired a good number of bolts: each lives at most
	// 60 frames and is as hot as its life times the coil's power over 2.5.
	int bolts = 0;
	// Firing is random, so the loop runs until 40 bolts are counted. The cap ends it if none
	// appear, and the final check then fails.
	for (int call = 0; call < 200000 && bolts < 40; call++)
	{
		// Put back before each call so that the spark stays active and does not turn back into the
		// coil.
		sim->parts[coil].life = 3;
		sim->parts[coil].temp = 5000.0f;
		int before = sim->elementCount[PT_LIGH];
		Element_SPRK::update(sim.get(), coil, 300, 200, 8, 8, sim->parts, sim->pmap);
		if (sim->elementCount[PT_LIGH] == before)
			continue;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
		{
			if (sim->parts[i].type != PT_LIGH)
				continue;
			bolts++;
			EXPECT_LE(sim->parts[i].life, 60);
			EXPECT_GE(sim->parts[i].life, 42);
			// With the power clamped to 300, a life of 60 gives 7200 and a life of 42 gives 5040.
			EXPECT_FLOAT_EQ(sim->parts[i].temp, (float)(sim->parts[i].life * 300 / 2.5));
			EXPECT_EQ(sim->parts[i].tmp2, 1);
			// Removed after checking, so that the next scan does not count the same bolt twice.
			sim->kill_part(i);
		}
	}
	EXPECT_GE(bolts, 40);
}

// Firing is random, so a single call would prove little; 2000 calls at power 4 must all stay
// without a bolt.
TEST_F(Sparks, WeakTeslaCoilMakesNoBolts)
{
	int coil = PlaceSpark(*sim, PT_TESC, 300, 200);
	sim->parts[coil].tmp = 4;
	for (int call = 0; call < 2000; call++)
	{
		sim->parts[coil].life = 3;
		Element_SPRK::update(sim.get(), coil, 300, 200, 8, 8, sim->parts, sim->pmap);
	}
	EXPECT_EQ(sim->elementCount[PT_LIGH], 0);
}

// Metal sparks its neighbours at life 3, but water has to wait until the spark is at 2. It then
// starts with a longer life than the usual 4.
TEST_F(Sparks, WaterTakesCurrentLateAndHoldsItLonger)
{
	const struct
	{
		int water, life;
	} cases[] = {{PT_WATR, 6}, {PT_SLTW, 5}};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.water);
		sim->rng.Seed(1);
		sim = NewWorld();
		// The water sits in a diamond box so that it cannot flow away from the spark.
		int water = Place(*sim, c.water, 101, 100);
		for (int x = 100; x <= 102; x++)
		{
			Place(*sim, PT_DMND, x, 99);
			Place(*sim, PT_DMND, x, 101);
		}
		// Closes the right side; the spark's own particle closes the left. Diamond takes no
		// current, so the box does not disturb the result.
		Place(*sim, PT_DMND, 102, 100);
		PlaceSpark(*sim, PT_METL, 100, 100);

		Frames(*sim);  // the spark is at life 3: too early for water
		EXPECT_EQ(sim->parts[water].type, c.water);
		Frames(*sim);
		EXPECT_TRUE(IsSparkOf(*sim, water, c.water));
		EXPECT_EQ(sim->parts[water].life, c.life);
	}
}
