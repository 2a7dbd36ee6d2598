// Sensors: the detector DTEC, the life, temperature and pressure sensors LSNS, TSNS and PSNS,
// the sparks they make, and the pressure-dependent solid INVIS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "simulation/elements/PoweredTestWorld.h"

#include "simulation/elements/DTEC.h"

namespace
{
// Whether the METL wired to a sensor has been sparked.
bool Sparked(const Simulation &sim, int metl)
{
	// A sparked conductor turns into SPRK in place and keeps its former element in ctype, so the
	// index of the METL still finds it and both fields are compared.
	return sim.parts[metl].type == PT_SPRK && sim.parts[metl].ctype == PT_METL;
}

void SetCellPressure(Simulation &sim, int x, int y, float p)
{
	// The map is indexed row first and holds one value per cell, so this changes the pressure for
	// all the pixels that share the cell of (x, y).
	sim.pressure[y / CellSize][x / CellSize] = p;
}
}

TEST(Detector, SparksTheFrameAfterItsElementComesInRange)
{
	struct Case
	{
		int ctype;
		int range;
		int dx, dy;  // where the DMND lies
		bool sparks;
		// Read back from tmp2 after one frame: 30 is cut to 25 and stored, while -1 stays -1 and
		// finds nothing, even with the DMND one pixel away.
		int rangeAfter;
	};
	const Case cases[] = {
		{PT_DMND, 2, 2, 2, true, 2},  // corners of the range count
		{PT_DMND, 2, -2, 1, true, 2},
		{PT_DMND, 2, 3, 0, false, 2},
		{PT_DMND, 30, 25, 0, true, 25},  // the range is limited to 25
		{PT_DMND, 30, 26, 0, false, 25},
		{PT_DMND, -1, 1, 0, false, -1},
		{PT_GLAS, 2, 1, 0, false, 2},
		{0, 2, 1, 0, false, 2},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int dtec = Place(*sim, PT_DTEC, 200, 100);
		sim->parts[dtec].ctype = c.ctype;
		sim->parts[dtec].tmp2 = c.range;
		int metl = Place(*sim, PT_METL, 199, 100);
		Place(*sim, PT_DMND, 200 + c.dx, 100 + c.dy);
		SCOPED_TRACE("ctype " + std::to_string(c.ctype) + " range " + std::to_string(c.range) + " at " +
		             std::to_string(c.dx) + "," + std::to_string(c.dy));
		Frames(*sim);
		EXPECT_FALSE(Sparked(*sim, metl));  // detection only marks it
		EXPECT_EQ(sim->parts[dtec].tmp2, c.rangeAfter);
		// Detection and spark are a frame apart: the mark left by the first frame becomes a spark
		// in the second.
		Frames(*sim);
		EXPECT_EQ(Sparked(*sim, metl), c.sparks);
	}
}

TEST(Detector, LifeRuleMustMatchWhenGiven)
{
	struct Case
	{
		int wantRule, seenRule;
		bool detects;
	};
	const Case cases[] = {
		{3, 3, true},
		{3, 5, false},
		{0, 5, true},  // 0 matches every rule
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int dtec = Place(*sim, PT_DTEC, 100, 100);
		sim->parts[dtec].ctype = PT_LIFE;
		// For a detector that looks for LIFE, tmp holds the wanted rule, which is compared with
		// the ctype of the cell in range.
		sim->parts[dtec].tmp = c.wantRule;
		int life = Place(*sim, PT_LIFE, 101, 101);
		sim->parts[life].ctype = c.seenRule;
		// Called directly: a lone LIFE cell would die in the Game-of-Life step before the pass.
		Element_DTEC::update(sim.get(), dtec, 100, 100, 0, 0, sim->parts, sim->pmap);
		// A life of 1 is the detector's mark, read straight after the call, before a frame can
		// count it down or turn it into a spark.
		EXPECT_EQ(sim->parts[dtec].life, c.detects ? 1 : 0) << c.wantRule << " sees " << c.seenRule;
	}
}

TEST(Detector, LightInRangeSetsTheWavelengthOfTouchingFilterLines)
{
	struct Case
	{
		int light;
		int lightTmp;
		bool sets;
	};
	const Case cases[] = {
		{PT_PHOT, 0, true},
		{PT_BRAY, 0, true},
		{PT_BRAY, 2, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		int dtec = Place(*sim, PT_DTEC, 100, 100);
		int line[3];
		for (int k = 0; k < 3; k++)
			line[k] = Place(*sim, PT_FILT, 101 + k, 101 + k);  // a diagonal line from the corner
		int apart = Place(*sim, PT_FILT, 105, 105);           // after a gap
		// The range is not set here, so seeing the light at offset (-2, -1) depends on the default
		// tmp2 of DTEC reaching two pixels.
		int light = Place(*sim, c.light, 98, 99);
		sim->parts[light].ctype = 0xFF;
		sim->parts[light].tmp = c.lightTmp;
		Element_DTEC::update(sim.get(), dtec, 100, 100, 0, 0, sim->parts, sim->pmap);
		SCOPED_TRACE(std::string(sim->elements[c.light].Name) + " tmp " + std::to_string(c.lightTmp));
		for (int k = 0; k < 3; k++)
			EXPECT_EQ(sim->parts[line[k]].ctype, c.sets ? 0xFF : 0) << k;
		// The line ends at its first missing pixel, (104, 104), so this filter keeps its 0 even
		// when the three before it become 0xFF.
		EXPECT_EQ(sim->parts[apart].ctype, 0);
	}
}

TEST(LifeSensor, SparksForALifeAboveItsTemperatureInCelsius)
{
	for (int life : {10, 11, 400})
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int lsns = Place(*sim, PT_LSNS, 100, 100);
		// 283.65 K less 273.15 is 10.5. Life is a whole number, so 10 lies below and 11 above, and
		// float rounding never has to settle a tie.
		sim->parts[lsns].temp = 283.65f;  // threshold 10.5
		int metl = Place(*sim, PT_METL, 99, 100);
		sim->parts[Place(*sim, PT_DMND, 102, 101)].life = life;
		Frames(*sim, 2);
		EXPECT_EQ(Sparked(*sim, metl), life > 10) << life;
	}
}

TEST(TemperatureSensor, SparksForAHotterParticleButNotForMetalOrOtherSensors)
{
	struct Case
	{
		int hot;
		float temp;
		bool sparks;
	};
	// The sensor keeps the temperature it is placed with, and the first two rows differ because
	// 400 exceeds it and 290 does not. If METL counted, the wire that carries the spark could set
	// off its own sensor.
	const Case cases[] = {
		{PT_DMND, 400.0f, true},
		{PT_DMND, 290.0f, false},
		{PT_METL, 400.0f, false},
		{PT_TSNS, 400.0f, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		Place(*sim, PT_TSNS, 100, 100);
		int metl = Place(*sim, PT_METL, 99, 100);
		// A hot TSNS here is three pixels from the METL at x 99, beyond the two pixels a sensor's
		// spark reaches, so it cannot spark the METL itself.
		sim->parts[Place(*sim, c.hot, 102, 100)].temp = c.temp;
		SCOPED_TRACE(std::string(sim->elements[c.hot].Name) + " at " + std::to_string(c.temp));
		Frames(*sim);
		EXPECT_FALSE(Sparked(*sim, metl));
		Frames(*sim);
		EXPECT_EQ(Sparked(*sim, metl), c.sparks);
	}
}

TEST(TemperatureSensor, InSerialModeWritesTheTemperatureIntoFilterLines)
{
	for (int mode : {0, 1})
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		int tsns = Place(*sim, PT_TSNS, 100, 100);
		sim->parts[tsns].tmp = mode;
		int filt[2] = {Place(*sim, PT_FILT, 101, 100), Place(*sim, PT_FILT, 102, 100)};
		sim->parts[Place(*sim, PT_DMND, 100, 102)].temp = 500.0f;
		Frames(*sim);
		// Both filters of the line receive the number, not just the touching one: 500 K is stored
		// as 0x10000000 + 500, which is 268435956.
		for (int f : filt)
			EXPECT_EQ(sim->parts[f].ctype, mode ? 0x10000000 + 500 : 0) << "mode " << mode;
	}
}

// The value TSNS writes into FILT is what HSWC in mode 1 reads back as a temperature.
TEST(TemperatureSensor, HeatSwitchReadsTheTemperatureBackFromTheFilter)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int tsns = Place(*sim, PT_TSNS, 100, 100);
	sim->parts[tsns].tmp = 1;
	for (int x = 101; x <= 105; x++)
		Place(*sim, PT_FILT, x, 100);
	int hswc = Place(*sim, PT_HSWC, 106, 100);
	sim->parts[hswc].tmp = 1;
	sim->parts[hswc].life = 10;
	// A filter's ctype is a whole number, so a round 600 K comes back exactly, where a fraction of
	// a kelvin would be lost.
	sim->parts[Place(*sim, PT_DMND, 100, 102)].temp = 600.0f;
	// One frame carries the value all the way, which needs the sensor to write the five filters
	// before the switch reads them.
	Frames(*sim);
	EXPECT_FLOAT_EQ(sim->parts[hswc].temp, 600.0f);
}

TEST(PressureSensor, SparksInTheSameFrameWhilePressureExceedsItsTemperatureInCelsius)
{
	struct Case
	{
		float temp, pressure;
		bool sparks;
	};
	// The threshold is temp less 273.15 and the comparison keeps the sign: 263.15 K gives -10, so
	// a pressure of -5 exceeds it and sparks.
	const Case cases[] = {
		{283.15f, 11.0f, true},
		{283.15f, 9.0f, false},
		{277.15f, 4.5f, true},  // the default temperature: above 4
		{277.15f, 3.5f, false},
		{263.15f, -5.0f, true},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		FreezeAir(*sim);
		int psns = Place(*sim, PT_PSNS, 100, 100);
		sim->parts[psns].temp = c.temp;
		int metl = Place(*sim, PT_METL, 101, 101);
		SetCellPressure(*sim, 100, 100, c.pressure);
		// A single frame is enough here, whereas DTEC and TSNS need a second one to turn their
		// mark into a spark.
		Frames(*sim);
		EXPECT_EQ(Sparked(*sim, metl), c.sparks) << "temp " << c.temp << " pressure " << c.pressure;
	}
}

// What a sensor's spark reaches: cool conductors within two pixels, corners included, but
// not water, the semiconductors or wire, and nothing behind an insulator.
TEST(SensorSpark, ReachesOnlyCoolConductorsThatAreNotInsulated)
{
	struct Case
	{
		int t;
		int dx, dy;
		int life;
		bool insulated;
		bool sparked;
	};
	const Case cases[] = {
		{PT_METL, 1, 0, 0, false, true},
		{PT_METL, 2, 2, 0, false, true},
		{PT_METL, -2, -2, 0, false, true},
		{PT_METL, 2, 0, 0, true, false},
		{PT_METL, 1, 0, 3, false, false},
		{PT_PSCN, 0, 1, 0, false, true},
		{PT_WATR, 1, 0, 0, false, false},
		{PT_SLTW, 1, 0, 0, false, false},
		{PT_NTCT, 1, 0, 0, false, false},
		{PT_PTCT, 1, 0, 0, false, false},
		{PT_INWR, 1, 0, 0, false, false},
		{PT_DMND, 1, 0, 0, false, false},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		FreezeAir(*sim);
		Place(*sim, PT_PSNS, 100, 100);
		SetCellPressure(*sim, 100, 100, 10.0f);
		// INSL goes halfway to the target, for (2, 0) at (101, 100). An offset of 1 halves to 0
		// and would name the sensor's own pixel, so an insulated case needs a target two pixels
		// away.
		if (c.insulated)
			Place(*sim, PT_INSL, 100 + c.dx / 2, 100 + c.dy / 2);
		int n = Place(*sim, c.t, 100 + c.dx, 100 + c.dy);
		sim->parts[n].life = c.life;
		Frames(*sim);
		SCOPED_TRACE(std::string(sim->elements[c.t].Name) + " at " + std::to_string(c.dx) + "," + std::to_string(c.dy));
		EXPECT_EQ(sim->parts[n].type == PT_SPRK, c.sparked);
		if (c.sparked)
		{
			EXPECT_EQ(sim->parts[n].ctype, c.t);
			EXPECT_EQ(sim->parts[n].life, 4);
		}
	}
}

TEST(Invisible, LetsParticlesThroughOnlyUnderPressure)
{
	struct Case
	{
		int threshold;  // INVIS tmp; below 1 means 4
		float pressure;
		bool passes;
	};
	// The size of the pressure counts and not its sign: -5 opens the default threshold of 4 just
	// as 5 does, unlike PSNS, which compares signed values.
	const Case cases[] = {
		{0, 5.0f, true},
		{0, -5.0f, true},
		{0, 3.0f, false},
		{10, 5.0f, false},
		{10, 11.0f, true},
	};
	for (const Case &c : cases)
	{
		auto sim = NewWorld();
		sim->rng.Seed(1);
		FreezeAir(*sim);
		// Two rows: a falling particle's path is tested every two pixels.
		int first = -1;
		for (int x = 90; x <= 110; x++)
			for (int y = 120; y <= 121; y++)
			{
				int i = Place(*sim, PT_INVIS, x, y);
				sim->parts[i].tmp = c.threshold;
				if (first < 0)
					first = i;
			}
		// Set along the whole width of the barrier, because each INVIS pixel answers to the
		// pressure of its own cell.
		for (int cx = 90 / CellSize; cx <= 110 / CellSize; cx++)
			sim->pressure[120 / CellSize][cx] = c.pressure;
		int sand = Place(*sim, PT_SAND, 100, 110);
		Frames(*sim, 40);
		SCOPED_TRACE("threshold " + std::to_string(c.threshold) + " pressure " + std::to_string(c.pressure));
		// An assertion, since the position in this slot means nothing for the checks below once
		// the sand is gone.
		ASSERT_EQ(sim->parts[sand].type, PT_SAND);
		// The limits leave room around the barrier at y 120 and 121: sand that passed must be well
		// below it, and sand that was stopped must still be above it.
		if (c.passes)
			EXPECT_GT(sim->parts[sand].y, 126.0f);
		else
			EXPECT_LT(sim->parts[sand].y, 120.0f);
		EXPECT_EQ(sim->parts[first].tmp2, c.passes ? 1 : 0);
	}
}

TEST(SensorGraphics, InvisibleShowsTranslucentBlueOnlyWhileOpen)
{
	auto sim = NewWorld();
	Drawn open = DrawParticle(*sim, Sample(PT_INVIS, 0, 0, 1));
	// A result of 1 goes with a look shared by all particles of an element. INVIS gives 0 because
	// its look depends on the state of the single particle.
	EXPECT_EQ(open.ret, 0);
	EXPECT_EQ(open.pixelMode, PixelMode::Blend);
	EXPECT_EQ(open.a, 100);
	EXPECT_EQ(open.r, 15);
	EXPECT_EQ(open.g, 0);
	EXPECT_EQ(open.b, 150);

	// The last argument is the sole difference from the open sample: with 0 the rule leaves an
	// opaque, flat pixel.
	Drawn shut = DrawParticle(*sim, Sample(PT_INVIS, 0, 0, 0));
	EXPECT_EQ(shut.ret, 0);
	EXPECT_EQ(shut.pixelMode, PixelMode::Flat);
	EXPECT_EQ(shut.a, 255);
	EXPECT_EQ(shut.r, 0x00);
	EXPECT_EQ(shut.g, 0xCC);
	EXPECT_EQ(shut.b, 0xCC);
}
