// Electronics: the battery, instant conductor, electromagnetic pulse and the electrode's arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/EMP.h"
#include "simulation/elements/ETRD.h"

TEST(Battery, PowersALineOfMetal)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	Place(*sim, PT_BTRY, 100, 100);
	std::vector<int> line;
	for (int x = 101; x <= 120; x++)
		line.push_back(Place(*sim, PT_METL, x, 100));

	// Current advances by up to two pixels a frame from the two the battery reaches.
	int farEnd = line.back();
	int reached = 0;
	for (int f = 1; f <= 12 && !reached; f++)
	{
		Frames(*sim);
		if (IsSparkOf(*sim, farEnd, PT_METL))
			reached = f;
	}
	EXPECT_EQ(reached, 10);

	// It keeps powering the line: the pixels beside it are sparked again after each cool-down.
	int sparkedFrames = 0;
	for (int f = 0; f < 40; f++)
	{
		Frames(*sim);
		if (IsSparkOf(*sim, line[0], PT_METL) && sim->parts[line[0]].life == 4)
			sparkedFrames++;
	}
	EXPECT_GE(sparkedFrames, 3);
}

TEST(Battery, SparksOnlyCoolPlainConductorsWithinReach)
{
	struct Case
	{
		const char *what;
		int type;
		int dx, dy;
		int life;
		bool insulated;
		bool sparked;
	};
	const Case cases[] = {
		{"METL beside it", PT_METL, 1, 0, 0, false, true},
		{"METL two pixels away", PT_METL, 0, -2, 0, false, true},
		{"METL on a diagonal", PT_METL, 1, 1, 0, false, true},
		{"METL at a corner of the square", PT_METL, 2, 2, 0, false, false},
		{"METL cooling down", PT_METL, 1, 0, 2, false, false},
		{"METL behind INSL", PT_METL, 2, 0, 0, true, false},
		{"PSCN", PT_PSCN, 1, 0, 0, false, true},
		{"TTAN", PT_TTAN, -1, 0, 0, false, true},
		{"NTCT", PT_NTCT, 1, 0, 0, false, false},
		{"PTCT", PT_PTCT, 1, 0, 0, false, false},
		{"INWR", PT_INWR, 1, 0, 0, false, false},
		{"INST (not a conductor)", PT_INST, 1, 0, 0, false, false},
		{"DMND", PT_DMND, 1, 0, 0, false, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		auto sim = NewWorld();
		int battery = Place(*sim, PT_BTRY, 100, 100);
		int n = Place(*sim, c.type, 100 + c.dx, 100 + c.dy);
		sim->parts[n].life = c.life;
		if (c.insulated)
			Place(*sim, PT_INSL, 100 + c.dx / 2, 100 + c.dy / 2);
		Frames(*sim);
		EXPECT_EQ(IsSparkOf(*sim, n, c.type), c.sparked);
		EXPECT_EQ(sim->parts[battery].type, PT_BTRY);
	}
}

TEST(InstantConductor, SparkFloodsTheWholeBodyAtOnce)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	// An L of INST, powered at one end; N silicon takes current from it, P silicon does not.
	std::vector<int> body;
	for (int x = 100; x <= 140; x++)
		body.push_back(Place(*sim, PT_INST, x, 100));
	for (int y = 101; y <= 120; y++)
		body.push_back(Place(*sim, PT_INST, 140, y));
	int taker = Place(*sim, PT_NSCN, 141, 120);
	int refuser = Place(*sim, PT_PSCN, 139, 121);
	PlaceSpark(*sim, PT_PSCN, 99, 100);

	Frames(*sim);
	for (int i : body)
	{
		ASSERT_TRUE(IsSparkOf(*sim, i, PT_INST)) << i;
		EXPECT_EQ(sim->parts[i].life, 4);
	}
	EXPECT_EQ(sim->parts[taker].type, PT_NSCN);
	Frames(*sim);
	EXPECT_TRUE(IsSparkOf(*sim, taker, PT_NSCN));
	Frames(*sim, 10);
	EXPECT_EQ(sim->parts[refuser].type, PT_PSCN);
	for (int i : body)
		EXPECT_EQ(sim->parts[i].type, PT_INST) << i;
}

namespace
{
class Emp : public rules::ElementWorld
{
};
} // namespace

TEST_F(Emp, ActiveSparkTriggersAnArmedPulse)
{
	int emp = Place(*sim, PT_EMP, 101, 100);
	int metl = Place(*sim, PT_METL, 102, 102);
	PlaceSpark(*sim, PT_METL, 100, 100);

	Frames(*sim);
	EXPECT_EQ(sim->parts[emp].life, 220);
	EXPECT_EQ(sim->empFlash, 3);
	EXPECT_EQ(sim->empTriggerCount, 0);  // consumed by the discharge at the end of the frame
	// Recharging: later sparks do not trigger it again.
	Frames(*sim);
	EXPECT_EQ(sim->parts[emp].life, 219);
	EXPECT_EQ(sim->empFlash, 1);  // 3 - (3 / 25 + 2)
	EXPECT_EQ(sim->parts[metl].type, PT_METL);
}

TEST_F(Emp, FlashAddsThreePerTriggerUpToForty)
{
	std::vector<int> pulses;
	for (int k = 0; k < 16; k++)
	{
		int x = 20 + 6 * k;
		pulses.push_back(Place(*sim, PT_EMP, x + 1, 100));
		PlaceSpark(*sim, PT_METL, x, 100);
	}
	sim->empFlash = 0;
	// Run only the pass: the flash is read before the frame's discharge.
	sim->BeforeSim();
	sim->UpdateParticles(0, ParticleCapacity);
	EXPECT_EQ(sim->empTriggerCount, 16);
	EXPECT_EQ(sim->empFlash, 40);
	sim->AfterSim();
	EXPECT_EQ(sim->empTriggerCount, 0);
}

namespace
{
// The neighbours a discharge acts on, around a source at (100, 100).
struct Surroundings
{
	int metl, bmtl, wifi, aray, dlay, swch;
};

Surroundings PlaceSurroundings(Simulation &sim)
{
	Surroundings s;
	s.metl = Place(sim, PT_METL, 98, 98);
	s.bmtl = Place(sim, PT_BMTL, 101, 100);
	s.wifi = Place(sim, PT_WIFI, 102, 102);
	s.aray = Place(sim, PT_ARAY, 99, 101);
	s.dlay = Place(sim, PT_DLAY, 100, 98);
	s.swch = Place(sim, PT_SWCH, 100, 102);
	return s;
}
}

TEST_F(Emp, StrongDischargeBreaksElectrifiedSurroundings)
{
	int source = PlaceSpark(*sim, PT_PSCN, 100, 100, 2);
	Surroundings s = PlaceSurroundings(*sim);
	// So many pulses at once that every chance is a certainty and every heating is the largest.
	Element_EMP::Trigger(sim.get(), 100000);

	Particle *parts = sim->parts;
	EXPECT_TRUE(parts[source].type == PT_BREC || parts[source].type == PT_NTCT) << parts[source].type;
	EXPECT_FLOAT_EQ(parts[source].temp, 9999.0f);
	EXPECT_EQ(parts[s.metl].type, PT_BRMT);
	EXPECT_FLOAT_EQ(parts[s.metl].temp, 9999.0f);
	EXPECT_EQ(parts[s.bmtl].type, PT_BRMT);
	EXPECT_EQ(parts[s.wifi].type, PT_BREC);
	EXPECT_EQ(parts[s.aray].type, PT_BREC);
	EXPECT_FLOAT_EQ(parts[s.aray].temp, sim->elements[PT_BREC].Temperature + 1000.0f);
	EXPECT_GE(parts[s.dlay].temp, 273.15f);
	EXPECT_LE(parts[s.dlay].temp, 528.15f);
	EXPECT_EQ(parts[s.swch].type, PT_BREC);
	EXPECT_FLOAT_EQ(parts[s.swch].temp, 9999.0f);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		if (parts[i].type)
		{
			EXPECT_LE(parts[i].temp, 9999.0f);
		}
	}
}

TEST_F(Emp, MetalSparksAreNotElectrified)
{
	int source = PlaceSpark(*sim, PT_METL, 100, 100, 2);
	Surroundings s = PlaceSurroundings(*sim);
	Element_EMP::Trigger(sim.get(), 100000);

	Particle *parts = sim->parts;
	EXPECT_TRUE(IsSparkOf(*sim, source, PT_METL));
	EXPECT_FLOAT_EQ(parts[source].temp, sim->elements[PT_SPRK].Temperature);
	EXPECT_EQ(parts[s.metl].type, PT_METL);
	EXPECT_FLOAT_EQ(parts[s.metl].temp, sim->elements[PT_METL].Temperature);
	EXPECT_EQ(parts[s.bmtl].type, PT_BMTL);
	EXPECT_EQ(parts[s.wifi].type, PT_WIFI);
	// These break whatever the current.
	EXPECT_EQ(parts[s.aray].type, PT_BREC);
	EXPECT_EQ(parts[s.swch].type, PT_BREC);
}

TEST_F(Emp, ChanceOfBreakingASourceGrowsWithThePulses)
{
	// Isolated electrified sparks: the share turned into BREC or NTCT follows
	// 1 - (47/48)^n for n pulses at once.
	const int pulseCounts[] = {1, 10, 48, 500};
	const int columns = 100, rows = 40;
	for (int pulses : pulseCounts)
	{
		SCOPED_TRACE(pulses);
		const double expected = 1 - std::pow(47.0 / 48.0, pulses);
		sim->rng.Seed(1);
		sim = NewWorld();
		std::vector<int> sources;
		for (int k = 0; k < columns * rows; k++)
			sources.push_back(PlaceSpark(*sim, PT_NSCN, 10 + 3 * (k % columns), 10 + 3 * (k / columns), 2));
		Element_EMP::Trigger(sim.get(), pulses);
		int broken = 0, toBrec = 0;
		for (int i : sources)
		{
			if (sim->parts[i].type != PT_SPRK)
				broken++;
			if (sim->parts[i].type == PT_BREC)
				toBrec++;
		}
		double n = columns * rows;
		double sd = std::sqrt(n * expected * (1 - expected));
		EXPECT_NEAR(broken, n * expected, 4 * sd + 1);
		// Two in five of the broken ones become BREC, the rest NTCT.
		if (broken > 100)
		{
			EXPECT_NEAR((double)toBrec / broken, 0.4, 0.05);
		}
	}
}

namespace
{
class Electrode : public rules::ElementWorld
{
};
} // namespace

TEST_F(Electrode, SearchOffsetsAreBuiltOnceInOrder)
{
	const std::vector<ETRD_deltaWithLength> &offsets = Element_ETRD::deltaPos();
	ASSERT_EQ(offsets.size(), 313u);
	const int first[5][2] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
	for (int k = 0; k < 5; k++)
	{
		EXPECT_EQ(offsets[k].dx, first[k][0]) << k;
		EXPECT_EQ(offsets[k].dy, first[k][1]) << k;
	}
	for (size_t k = 1; k < offsets.size(); k++)
	{
		EXPECT_EQ(offsets[k].length, std::abs(offsets[k].dx) + std::abs(offsets[k].dy));
		EXPECT_LE(offsets[k - 1].length, offsets[k].length);
	}
	EXPECT_EQ(offsets.back().length, 12);

	// New worlds, on this thread or another, never rebuild the list under a reader.
	const ETRD_deltaWithLength *data = offsets.data();
	std::thread worker([] { auto other = NewWorld(); });
	auto world = NewWorld();
	worker.join();
	EXPECT_EQ(Element_ETRD::deltaPos().data(), data);
	EXPECT_EQ(Element_ETRD::deltaPos().size(), 313u);
}

namespace
{
// An ETRD spark at (300, 200) looking for a partner among the given ETRD pixels.
struct Search
{
	std::unique_ptr<Simulation> sim = NewWorld();
	int target;
	std::vector<int> partners;

	Search(std::vector<std::pair<int, int>> at, int fill = 0)
	{
		for (auto [x, y] : at)
			partners.push_back(Place(*sim, PT_ETRD, x, y));
		target = PlaceSpark(*sim, PT_ETRD, 300, 200, 1);
		// Filler far away pushes the slot count past twice the offset list.
		for (int k = 0; k < fill; k++)
			Place(*sim, PT_DMND, 10 + k % 100, 300 + k / 100);
	}
	int Find() { return Element_ETRD::nearestSparkablePart(sim.get(), target); }
};
}

TEST_F(Electrode, FindsTheNearestReadyPartner)
{
	for (int fill : {0, 700})
	{
		SCOPED_TRACE(fill);
		Search s({{310, 200}, {300, 195}, {297, 199}}, fill);
		EXPECT_EQ(s.Find(), s.partners[2]);  // 4 away, before 5 and 10
		EXPECT_TRUE(s.sim->etrdCountValid);
		EXPECT_EQ(s.sim->etrdLife0Count, 3);
		// The count stays valid for the frame; further searches may use the offset walk.
		EXPECT_EQ(s.Find(), s.partners[2]);
		s.sim->parts[s.partners[2]].life = 20;
		EXPECT_EQ(s.Find(), s.partners[1]);
	}
}

TEST_F(Electrode, TiesGoToTheFirstCandidateMet)
{
	// The slot scan meets the lower slot first; the offset walk meets (3, 0) before (0, 3).
	Search few({{300, 203}, {303, 200}});
	EXPECT_EQ(few.Find(), few.partners[0]);
	EXPECT_EQ(few.Find(), few.partners[0]);

	Search many({{300, 203}, {303, 200}}, 700);
	EXPECT_EQ(many.Find(), many.partners[0]);  // the first search of a frame scans the slots
	EXPECT_EQ(many.Find(), many.partners[1]);
}

TEST_F(Electrode, SearchFailsWithoutAReadyPartner)
{
	for (int fill : {0, 700})
	{
		SCOPED_TRACE(fill);
		Search none({}, fill);
		EXPECT_EQ(none.Find(), -1);

		Search busy({{305, 200}}, fill);
		busy.sim->parts[busy.partners[0]].life = 3;
		EXPECT_EQ(busy.Find(), -1);
		EXPECT_EQ(busy.sim->etrdLife0Count, 0);
		EXPECT_EQ(busy.Find(), -1);

		// Far beyond the offset list it is still found by the scan.
		Search far({{30, 20}}, fill);
		EXPECT_EQ(far.Find(), far.partners[0]);
		EXPECT_EQ(far.Find(), far.partners[0]);
	}
	// The target itself is never its own partner.
	sim = NewWorld();
	int lone = Place(*sim, PT_ETRD, 100, 100);
	EXPECT_EQ(Element_ETRD::nearestSparkablePart(sim.get(), lone), -1);
}

TEST_F(Electrode, SparkArcsToTheNearestElectrodeWhichPassesItOn)
{
	int a = Place(*sim, PT_ETRD, 100, 100);
	int b = Place(*sim, PT_ETRD, 110, 100);
	int further = Place(*sim, PT_ETRD, 130, 100);
	int metl = Place(*sim, PT_METL, 112, 100);  // out of the hot arc's touch
	ASSERT_EQ(sim->create_part(-1, 100, 100, PT_SPRK), a);

	Frames(*sim, 3);  // the spark reaches life 1 and fires
	EXPECT_EQ(sim->parts[a].type, PT_ETRD);
	EXPECT_EQ(sim->parts[a].life, 20);
	EXPECT_EQ(sim->parts[a].ctype, 0);
	EXPECT_TRUE(IsSparkOf(*sim, b, PT_ETRD));
	EXPECT_EQ(sim->parts[b].life, 9);
	EXPECT_EQ(sim->parts[further].type, PT_ETRD);
	EXPECT_EQ(sim->elementCount[PT_PLSM], 9);  // the arc between them

	// The far end hands its charge on at life 5 and is an electrode again at once.
	Frames(*sim, 4);
	EXPECT_EQ(sim->parts[b].type, PT_ETRD);
	EXPECT_EQ(sim->parts[b].life, 20);
	EXPECT_TRUE(IsSparkOf(*sim, metl, PT_METL));
	EXPECT_EQ(sim->parts[metl].life, 4);
}

TEST_F(Electrode, InsulatorStopsTheArc)
{
	int a = Place(*sim, PT_ETRD, 100, 100);
	int b = Place(*sim, PT_ETRD, 110, 100);
	Place(*sim, PT_INSL, 105, 100);
	ASSERT_EQ(sim->create_part(-1, 100, 100, PT_SPRK), a);
	Frames(*sim, 3);
	EXPECT_EQ(sim->parts[b].type, PT_ETRD);
	EXPECT_EQ(sim->elementCount[PT_PLSM], 0);
}
