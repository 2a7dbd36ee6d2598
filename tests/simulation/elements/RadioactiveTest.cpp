// The radioactive materials: antimatter, heavy water, electrons, exotic matter, gravitons,
// isotope-Z, plutonium, uranium, polonium, the singularity, vibranium and warp gas, rule by rule
// and frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "simulation/ElementCommon.h"
#include "RuleHarness.h"

namespace {

// Places a few particles by hand, runs the element rules on them and compares the particle fields,
// air pressure and maps with worked values. Update() runs the rule of one particle alone, so its
// neighbours stay passive and a test can repeat it until a chance event happens; Frame() steps the
// whole simulation, for tests about movement, spreading and running countdowns. Table-driven tests
// call clear_sim() before each row, because particles, pressure and indices from the previous row
// would otherwise leak in. The helpers here add what the shared base lacks: a type lookup, packed
// deuterium and a closed tank.
class RadioactiveWorld : public rules::ElementWorld
{
protected:
	// Reads the particle map only, with the row index first. Energy particles such as photons live
	// in sim->photons, so a pixel holding nothing but radiation gives 0 here.
	int TypeAt(int x, int y) { return TYP(sim->pmap[y][x]); }

	// Deuterium at (x, y) holding `life` packed units beyond its own, at temp.
	int AddDeuterium(int x, int y, int life, float temp)
	{
		int d = Add(PT_DEUT, x, y);
		// life counts the extra units only; the particle itself is one more, so life 3 stands for
		// 4 units.
		sim->parts[d].life = life;
		sim->parts[d].temp = temp;
		return d;
	}

	// A diamond box with inner corners (x1, y1) and (x2, y2), every wall particle at temp. The
	// walls are three pixels thick: a fast particle can step over a thinner one.
	void Tank(int x1, int y1, int x2, int y2, float temp)
	{
		// The corners belong to the hollow inside: Tank(200, 300, 260, 376, t) leaves 61 x 77 free
		// pixels and puts wall on x 197 to 199 and 261 to 263, and likewise in y.
		for (int x = x1 - 3; x <= x2 + 3; x++)
			for (int y = y1 - 3; y <= y2 + 3; y++)
				if (x < x1 || x > x2 || y < y1 || y > y2)
					sim->parts[Add(PT_DMND, x, y)].temp = temp;
	}
};

// ---- Antimatter ----

TEST_F(RadioactiveWorld, AntimatterAnnihilatesThreeNeighboursAndVanishesOnTheFourth)
{
	int a = Add(PT_AMTR, 100, 100);
	int stone[8];
	int k = 0;
	// The array is filled column by column, so stone[0] to stone[2] are the pixels at x = 99. The
	// check below relies on this being the order in which the rule visits its neighbours.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if (rx || ry)
				stone[k++] = Add(PT_STNE, 100 + rx, 100 + ry);
	EXPECT_EQ(Update(a), 1);
	EXPECT_EQ(sim->parts[a].type, 0);
	// The first three in column order are gone (now and then as a photon); the rest survive.
	for (k = 0; k < 8; k++)
	{
		int t = sim->parts[stone[k]].type;
		if (k < 3)
			EXPECT_TRUE(t == 0 || t == PT_PHOT) << "neighbour " << k << " is " << t;
		else
			EXPECT_EQ(t, PT_STNE) << "neighbour " << k;
	}
	// The total left by all three removals in this cell.
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -6.0f);
}

// With a single neighbour the antimatter survives each trial, and its life shows the one removal
// so far. Every stone must end as a photon or as nothing; one in ten of 300 gives 30 photons, and
// the band of 15 either way leaves room for chance.
TEST_F(RadioactiveWorld, AntimatterLeavesPhotonsOneTimeInTen)
{
	int photons = 0, removed = 0;
	for (int trial = 0; trial < 300; trial++)
	{
		sim->clear_sim();
		int a = Add(PT_AMTR, 100, 100);
		int s = Add(PT_STNE, 101, 100);
		Update(a);
		ASSERT_EQ(sim->parts[a].type, PT_AMTR);
		EXPECT_EQ(sim->parts[a].life, 1);
		if (sim->parts[s].type == PT_PHOT)
			photons++;
		else if (sim->parts[s].type == 0)
			removed++;
	}
	EXPECT_EQ(photons + removed, 300);
	EXPECT_NEAR(photons, 30, 15);
}

TEST_F(RadioactiveWorld, AntimatterSparesIndestructibleMatterAndItsOwnKind)
{
	const int spared[] = {PT_VOID, PT_DMND, PT_BHOL, PT_AMTR, PT_PCLN, PT_PRTI, PT_PRTO, PT_NBHL, PT_CLNE};
	for (int t : spared)
	{
		sim->clear_sim();
		int a = Add(PT_AMTR, 100, 100);
		int n = Add(t, 101, 99);
		// Repeated so that a rule acting only now and then would show. Life counts removals, so it
		// has to stay 0, and the pressure must not move either.
		for (int k = 0; k < 20; k++)
			EXPECT_EQ(Update(a), 0);
		EXPECT_EQ(sim->parts[n].type, t);
		EXPECT_EQ(sim->parts[a].life, 0) << "element " << t;
		EXPECT_FLOAT_EQ(PressureAt(100, 100), 0.0f);
	}
}

// ---- Heavy water ----

int DeuteriumUnits(Simulation &sim)
{
	// The quantity that packing and spreading must keep: each particle counts as its life plus
	// itself. Tests compare this sum before and after, while the number of particles is free to
	// change.
	int units = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == PT_DEUT)
			units += sim.parts[i].life + 1;
	return units;
}

TEST_F(RadioactiveWorld, HotDeuteriumHoldsNothingAndSpreadsOut)
{
	// At 9999 K the capacity is 0: a single particle with three packed units lets them all out.
	int d = AddDeuterium(100, 100, 3, 9999.0f);
	Update(d);
	EXPECT_EQ(sim->parts[d].life, 0);
	// Three units let out plus the original particle. Each new one carries no packed units and has
	// its parent's temperature.
	EXPECT_EQ(Count(PT_DEUT), 4);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_DEUT)
		{
			EXPECT_EQ(sim->parts[i].life, 0);
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 9999.0f);
		}
}

TEST_F(RadioactiveWorld, DeuteriumAtAbsoluteZeroHoldsExactly10000Units)
{
	// The capacity there is 9999 extra units: a particle of life 10000 lets exactly one out.
	const struct
	{
		int life;
		int particles;
	} cases[] = {{9999, 1}, {10000, 2}, {10003, 5}};
	// Life 10003 is 4 above the capacity of 9999, so 4 units leave and 5 particles remain, holding
	// 10004 units together. The eight free pixels around are enough for that.
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int d = AddDeuterium(100, 100, c.life, 0.0f);
		Update(d);
		EXPECT_EQ(Count(PT_DEUT), c.particles) << "life " << c.life;
		EXPECT_EQ(DeuteriumUnits(*sim), c.life + 1) << "life " << c.life;
	}
}

// One particle sits among eight others and only it is updated. If it has capacity it takes in all
// eight and ends with life 8 as the sole particle; at the top temperature it takes none and nine
// remain. Either way there are 9 units. The last three rows check that the temperature is first
// brought into the range 0 to 9999 and written back.
TEST_F(RadioactiveWorld, DeuteriumCapacityFollowsTheTemperature)
{
	const struct
	{
		float temp;
		bool absorbs;
		float tempAfter;
	} cases[] = {
		{9999.0f, false, 9999.0f},
		{0.0f, true, 0.0f},
		{293.15f, true, 293.15f},
		{NAN, true, 0.0f},             // an unreadable temperature counts as absolute zero
		{20000.0f, false, 9999.0f},    // and one above the top as the top
		{-50.0f, true, 0.0f},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int d = AddDeuterium(100, 100, 0, c.temp);
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
				if (rx || ry)
				{
					AddDeuterium(100 + rx, 100 + ry, 0, 300.0f);
				}
		// Many more updates than there are neighbours, so that all eight can be absorbed even if
		// some updates take none.
		for (int k = 0; k < 60; k++)
			Update(d);
		SCOPED_TRACE(testing::Message() << "temp " << c.temp);
		EXPECT_FLOAT_EQ(sim->parts[d].temp, c.tempAfter);
		if (c.absorbs)
		{
			EXPECT_EQ(sim->parts[d].life, 8);
			EXPECT_EQ(Count(PT_DEUT), 1);
		}
		else
		{
			EXPECT_EQ(sim->parts[d].life, 0);
			EXPECT_EQ(Count(PT_DEUT), 9);
		}
		EXPECT_EQ(DeuteriumUnits(*sim), 9);
	}
}

TEST_F(RadioactiveWorld, DeuteriumPacksWhenColdAndSpreadsWhenHotWithoutLosingAnyUnits)
{
	const struct
	{
		float temp;
		int startLife;
		bool packs;
	} cases[] = {{10.0f, 0, true}, {9000.0f, 4, false}, {293.15f, 0, true}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		// The walls have the temperature of the liquid, so that heat conduction does not shift the
		// capacity while the frames run.
		Tank(200, 300, 260, 376, c.temp);
		// A block of 30 x 30 = 900 particles resting on the tank floor. In the hot row each holds
		// 5 units, 4500 in all, which still fits into the 61 x 77 = 4697 pixels inside, so
		// spreading past 1800 particles is possible.
		for (int x = 215; x < 245; x++)
			for (int y = 347; y <= 376; y++)
			{
				AddDeuterium(x, y, c.startLife, c.temp);
			}
		const int particles = Count(PT_DEUT);
		const int units = DeuteriumUnits(*sim);
		for (int f = 0; f < 40; f++)
			Frame();
		SCOPED_TRACE(testing::Message() << "temp " << c.temp);
		EXPECT_EQ(DeuteriumUnits(*sim), units);
		if (c.packs)
			EXPECT_LT(Count(PT_DEUT), particles / 2);
		else
			EXPECT_GT(Count(PT_DEUT), particles * 2);
	}
}

// ---- Electrons ----

TEST_F(RadioactiveWorld, ElectronsSplitWaterIntoHydrogenAndOxygen)
{
	const int waters[] = {PT_WATR, PT_DSTW, PT_SLTW, PT_CBNW};
	std::map<int, int> made;
	for (int trial = 0; trial < 240; trial++)
	{
		sim->clear_sim();
		int w = Add(waters[trial % 4], 102, 98);  // two pixels away still counts
		int e = AddEnergy(PT_ELEC, 100, 100);
		EXPECT_EQ(Update(e), 1);
		EXPECT_EQ(sim->parts[e].type, 0);
		made[sim->parts[w].type]++;
	}
	// This has to come before the lookups below: operator[] on a map inserts missing keys, so
	// reading made[PT_O2] first could change the size. Two keys mean that the water became nothing
	// but hydrogen or oxygen.
	EXPECT_EQ(made.size(), 2u);
	// One third of the 240 trials, give or take 20.
	EXPECT_NEAR(made[PT_O2], 80, 20);
	EXPECT_EQ(made[PT_O2] + made[PT_H2], 240);
}

// One meeting between an electron at (100, 100) and a target at (101, 102), with what is left of
// both.
struct ElectronCase
{
	int target;
	bool energy;       // the target lives in the photon map
	// Matters for protons: an odd value makes them ignore the electron.
	int tmp2;
	float electronTemp;
	bool electronGone;
	// The type found afterwards in the target's own slot, which equals target where nothing
	// happens.
	int becomes;
};

TEST_F(RadioactiveWorld, ElectronsActOnWhatTheyMeet)
{
	const ElectronCase cases[] = {
		{PT_METL, false, 0, 300.0f, true, PT_SPRK},
		{PT_NBLE, false, 0, 300.0f, true, PT_SPRK},
		{PT_NBLE, false, 0, 3000.0f, false, PT_NBLE},  // too hot to spark noble gas
		{PT_NEUT, true, 0, 300.0f, true, PT_H2},
		{PT_PROT, true, 0, 300.0f, true, PT_H2},
		{PT_PROT, true, 1, 300.0f, false, PT_PROT},    // an odd proton lets it pass
		{PT_STNE, false, 0, 300.0f, false, PT_STNE},
	};
	for (const ElectronCase &c : cases)
	{
		sim->clear_sim();
		// The two kinds are kept in different maps, so a neutron or proton has to be created
		// through AddEnergy for the electron to find it where it looks for energy particles.
		int n = c.energy ? AddEnergy(c.target, 101, 102) : Add(c.target, 101, 102);
		sim->parts[n].tmp2 = c.tmp2;
		int e = AddEnergy(PT_ELEC, 100, 100);
		sim->parts[e].temp = c.electronTemp;
		int result = Update(e);
		SCOPED_TRACE(testing::Message() << "target " << c.target << " electron at " << c.electronTemp);
		EXPECT_EQ(result, c.electronGone ? 1 : 0);
		EXPECT_EQ(sim->parts[e].type, c.electronGone ? 0 : PT_ELEC);
		EXPECT_EQ(sim->parts[n].type, c.becomes);
		if (c.becomes == PT_SPRK)
		{
			// A spark remembers the conductor it replaced in ctype, so that it can turn back into
			// it.
			EXPECT_EQ(sim->parts[n].ctype, c.target);
			EXPECT_EQ(sim->parts[n].life, 4);
		}
		if (c.becomes == PT_H2)
		{
			// Matter now: it moved from the photon map to the particle map.
			EXPECT_EQ(sim->pmap[102][101], PMAP(n, PT_H2));
			// The slot number n stays the same; only the map that refers to it changes. An entry
			// left behind in the photon map would point at a particle that is now matter.
			EXPECT_EQ(sim->photons[102][101], 0);
			EXPECT_EQ(sim->parts[n].life, 0);
			EXPECT_EQ(sim->parts[n].ctype, 0);
		}
	}
}

// Each electron adds one unit up to a life of 6000. At 6000 nothing is added, but the electron is
// still used up and the deuterium is still cooled to absolute zero.
TEST_F(RadioactiveWorld, ElectronsPackDeuteriumAndChillIt)
{
	const struct
	{
		int life;
		int after;
	} cases[] = {{3, 4}, {5999, 6000}, {6000, 6000}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int d = AddDeuterium(99, 101, c.life, 400.0f);
		int e = AddEnergy(PT_ELEC, 100, 100);
		EXPECT_EQ(Update(e), 1);
		EXPECT_EQ(sim->parts[d].life, c.after);
		EXPECT_FLOAT_EQ(sim->parts[d].temp, 0.0f);
	}
}

// Unlike water or a conductor, these targets do not consume the electron: one update serves both,
// at opposite corners two pixels away, and returns 0. Exotic matter gains 5 (7 to 12) and its life
// is set to 1000; the crystal's gain is random, so only its range is checked.
TEST_F(RadioactiveWorld, ElectronsChargeExoticMatterAndLiquidCrystalAndGoOn)
{
	int x = Add(PT_EXOT, 98, 98);
	sim->parts[x].tmp2 = 7;
	sim->parts[x].life = 200;
	int l = Add(PT_LCRY, 102, 102);
	int e = AddEnergy(PT_ELEC, 100, 100);
	EXPECT_EQ(Update(e), 0);
	EXPECT_EQ(sim->parts[e].type, PT_ELEC);
	EXPECT_EQ(sim->parts[x].tmp2, 12);
	EXPECT_EQ(sim->parts[x].life, 1000);
	EXPECT_GE(sim->parts[l].tmp2, 5);
	EXPECT_LE(sim->parts[l].tmp2, 9);
}

TEST_F(RadioactiveWorld, ElectronsStrikeEmbersFromGlass)
{
	int g = Add(PT_GLAS, 102, 100);
	int e = AddEnergy(PT_ELEC, 100, 100);
	sim->parts[e].temp = 1000.0f;
	EXPECT_EQ(Update(e), 1);
	EXPECT_EQ(sim->parts[g].type, PT_GLAS);
	int embers = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_EMBR)
		{
			embers++;
			// Positions are floats, so they are rounded to the nearest pixel before the distance
			// from the glass is measured.
			int px = (int)(sim->parts[i].x + 0.5f), py = (int)(sim->parts[i].y + 0.5f);
			EXPECT_LE(std::abs(px - 102), 1);
			EXPECT_LE(std::abs(py - 100), 1);
			EXPECT_EQ(sim->parts[i].life, 50);
			EXPECT_EQ(sim->parts[i].tmp, 0);
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 800.0f);
			EXPECT_GE(sim->parts[i].vx, -10.0f);
			EXPECT_LE(sim->parts[i].vx, 9.0f);
		}
	// Every free pixel around the glass (all but the glass itself) holds an ember.
	EXPECT_EQ(embers, 8);
}

// ---- Exotic matter ----

TEST_F(RadioactiveWorld, ExoticPhaseCountsDownAndStartsOverAt250)
{
	const struct
	{
		int tmp;
		int after;
	} cases[] = {{1, 250}, {0, 250}, {2, 1}, {100, 99}, {250, 249}, {251, 250}, {260, 250}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int x = Add(PT_EXOT, 100, 100);
		sim->parts[x].tmp = c.tmp;
		sim->parts[x].temp = 300.0f;
		EXPECT_EQ(Update(x), 0);
		EXPECT_EQ(sim->parts[x].tmp, c.after) << "tmp " << c.tmp;
	}
}

// Each update takes 1 from tmp2 but never goes below 1, and the later steps use the reduced value:
// 81 becomes 80 and adds 80 / 160000 = 0.0005 to the pressure. From 6002, 6001 is left, which is
// raised to 10000 and makes warp unless life marks the matter as excited. Excited matter instead
// needs pressure and heat together; the last two rows each fall just short in one of them.
TEST_F(RadioactiveWorld, ExoticMatterWithTooMuchEnergyBecomesWarp)
{
	const struct
	{
		int tmp2;
		int life;
		float pressure;
		float temp;
		int becomes;
		int tmp2After;
		float pressureAfter;
	} cases[] = {
		{0, 1000, 0.0f, 300.0f, PT_EXOT, 1, 0.0f},
		{1, 1000, 0.0f, 300.0f, PT_EXOT, 1, 0.0f},
		{81, 1000, 0.0f, 300.0f, PT_EXOT, 80, 80.0f / 160000.0f},
		{81, 1500, 0.0f, 300.0f, PT_EXOT, 80, 0.0f},  // excited: no pressure
		{6002, 1000, 0.0f, 300.0f, PT_WARP, 10000, 0.0f},
		{6002, 1500, 0.0f, 300.0f, PT_EXOT, 10000, 0.0f},
		{500, 1500, 201.0f, 9001.0f, PT_WARP, 6000, 201.0f},
		{500, 1500, 199.0f, 9001.0f, PT_EXOT, 499, 199.0f},
		{500, 1500, 201.0f, 8999.0f, PT_EXOT, 499, 201.0f},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int x = Add(PT_EXOT, 100, 100);
		sim->parts[x].tmp2 = c.tmp2;
		sim->parts[x].life = c.life;
		sim->parts[x].temp = c.temp;
		PressureAt(100, 100) = c.pressure;
		int result = Update(x);
		SCOPED_TRACE(testing::Message() << "tmp2 " << c.tmp2 << ", life " << c.life);
		EXPECT_EQ(sim->parts[x].type, c.becomes);
		EXPECT_EQ(result, c.becomes == PT_WARP ? 1 : 0);
		EXPECT_EQ(sim->parts[x].tmp2, c.tmp2After);
		EXPECT_FLOAT_EQ(PressureAt(100, 100), c.pressureAfter);
	}
}

TEST_F(RadioactiveWorld, ExoticMatterTurnsGoldAndTitaniumLavaIntoVibranium)
{
	const int metals[] = {PT_GOLD, PT_TTAN};
	for (int metal : metals)
	{
		sim->clear_sim();
		int lava = Add(PT_LAVA, 102, 101);
		sim->parts[lava].ctype = metal;
		int x = Add(PT_EXOT, 100, 100);
		int result = 0;
		// The conversion happens by chance, hence the many tries. The loop ends at the first
		// non-zero result because the exotic particle is gone by then and must not be updated
		// again.
		for (int k = 0; k < 500 && !result; k++)
			result = Update(x);
		EXPECT_EQ(result, 1);
		EXPECT_EQ(sim->parts[x].type, 0);
		EXPECT_EQ(sim->parts[lava].ctype, PT_VIBR) << "metal " << metal;
	}
}

// Both limits are tested from either side: phase 246 with life 1338 is enough, while phase 245 or
// life 1337 is not. Diamond, clone and PT_BREC are never copied, even when both conditions hold.
TEST_F(RadioactiveWorld, ExcitedExoticMatterTakesTheFormOfItsNeighbour)
{
	const struct
	{
		int neighbour;
		int tmp;
		int life;
		int becomes;
	} cases[] = {
		{PT_STNE, 250, 1500, PT_STNE}, {PT_WATR, 246, 1338, PT_WATR},
		{PT_STNE, 245, 1500, PT_EXOT}, {PT_STNE, 250, 1337, PT_EXOT},
		{PT_DMND, 250, 1500, PT_EXOT}, {PT_CLNE, 250, 1500, PT_EXOT},
		{PT_BREC, 250, 1500, PT_EXOT},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		Add(c.neighbour, 98, 99);
		int x = Add(PT_EXOT, 100, 100);
		sim->parts[x].tmp = c.tmp;
		sim->parts[x].life = c.life;
		sim->parts[x].temp = 300.0f;
		int result = Update(x);
		SCOPED_TRACE(testing::Message() << "next to " << c.neighbour << ", tmp " << c.tmp << ", life " << c.life);
		EXPECT_EQ(sim->parts[x].type, c.becomes);
		EXPECT_EQ(result, c.becomes == PT_EXOT ? 0 : 1);
		if (c.becomes != PT_EXOT)
		{
			// The new form starts at its element's own default temperature, not at the 300 K of
			// the exotic matter.
			EXPECT_FLOAT_EQ(sim->parts[x].temp, sim->elements[c.becomes].Temperature);
		}
	}
}

TEST_F(RadioactiveWorld, ProtonMarkedExoticMatterCoolsIntoColdFlame)
{
	int x = Add(PT_EXOT, 100, 100);
	sim->parts[x].ctype = PT_PROT;
	sim->parts[x].temp = 51.0f;
	EXPECT_EQ(Update(x), 0);
	EXPECT_FLOAT_EQ(sim->parts[x].temp, 50.0f);
	// Reaching 50 K is not yet enough: the second update leaves the type alone and the third one
	// converts it.
	EXPECT_EQ(Update(x), 0);
	EXPECT_EQ(sim->parts[x].type, PT_EXOT);
	EXPECT_EQ(Update(x), 1);
	EXPECT_EQ(sim->parts[x].type, PT_HFLM);  // CFLM
}

TEST_F(RadioactiveWorld, ExoticMarksSpreadToOtherExoticMatter)
{
	int marked = Add(PT_EXOT, 101, 100);
	sim->parts[marked].ctype = PT_PROT;
	int x = Add(PT_EXOT, 100, 100);
	// The unmarked particle is the one updated, so the mark is picked up by the neighbour that
	// lacks it.
	Update(x);
	EXPECT_EQ(sim->parts[x].ctype, PT_PROT);
}

TEST_F(RadioactiveWorld, ColdExoticMatterFreezesInPlace)
{
	int x = Add(PT_EXOT, 100, 100);
	sim->parts[x].temp = 200.0f;
	sim->parts[x].tmp = 100;
	sim->parts[x].vx = 1.0f;
	sim->parts[x].vy = -1.0f;
	Update(x);
	EXPECT_FLOAT_EQ(sim->parts[x].vx, 0.0f);
	EXPECT_FLOAT_EQ(sim->parts[x].vy, 0.0f);
	// One step of the usual countdown plus one more for being cold.
	EXPECT_EQ(sim->parts[x].tmp, 98);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -0.01f);
}

// The transfer happens by chance, so the loop runs until the neighbour holds something. Halving is
// in whole numbers: an odd difference such as 999 moves 499 and leaves 500, which is why the giver
// may end one ahead.
TEST_F(RadioactiveWorld, ExoticMatterSharesItsEnergyWithAPoorerNeighbour)
{
	int x = Add(PT_EXOT, 100, 100);
	sim->parts[x].tmp2 = 1001;
	sim->parts[x].temp = 300.0f;
	int other = Add(PT_EXOT, 102, 99);
	sim->parts[other].tmp2 = 0;
	for (int k = 0; k < 100 && sim->parts[other].tmp2 == 0; k++)
		Update(x);
	int mine = sim->parts[x].tmp2, theirs = sim->parts[other].tmp2;
	ASSERT_GT(theirs, 0);
	// Half the difference moves over.
	EXPECT_TRUE(mine == theirs || mine == theirs + 1) << mine << " and " << theirs;
}

// ---- Gravitons, isotope-Z, plutonium, uranium ----

TEST_F(RadioactiveWorld, GravitonsPutTheirStrengthIntoTheMassGrid)
{
	const struct
	{
		int tmp;
		int held;
		float mass;
	} cases[] = {{7, 7, 1.4f}, {500, 100, 20.0f}, {100, 100, 20.0f}, {-500, -100, -20.0f}, {-3, -3, -0.6f}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int g = AddEnergy(PT_GRVT, 100, 100);
		sim->parts[g].tmp = c.tmp;
		EXPECT_EQ(Update(g), 0);
		EXPECT_EQ(sim->parts[g].tmp, c.held);
		EXPECT_FLOAT_EQ(sim->gravMass[100 / CellSize][100 / CellSize], c.mass) << "tmp " << c.tmp;
	}
}

TEST_F(RadioactiveWorld, IsotopeZDecaysIntoPhotonsOnlyUnderNegativePressure)
{
	const int isotopes[] = {PT_ISOZ, PT_ISZS};
	for (int t : isotopes)
	{
		sim->clear_sim();
		int z = Add(t, 100, 100);
		for (int k = 0; k < 3000; k++)
			Update(z);
		EXPECT_EQ(sim->parts[z].type, t);

		PressureAt(100, 100) = -300.0f;
		int tries = 0;
		// The type test must end the loop at the decay, because z then names a photon and Update
		// would run the photon's rule instead. The limit on tries keeps a failing rule from
		// looping forever.
		while (sim->parts[z].type == t && tries < 20000)
		{
			EXPECT_EQ(Update(z), 0);
			tries++;
		}
		ASSERT_EQ(sim->parts[z].type, PT_PHOT) << "isotope " << t;
		EXPECT_EQ(sim->photons[100][100], PMAP(z, PT_PHOT));
		float speed = std::hypot(sim->parts[z].vx, sim->parts[z].vy);
		// The speed lies between 128/127, about 1.01, and 355/127, about 2.80. The small margin
		// absorbs float rounding in the two components.
		EXPECT_GE(speed, 128.0f / 127.0f - 1e-4f);
		EXPECT_LE(speed, 355.0f / 127.0f + 1e-4f);
	}
}

TEST_F(RadioactiveWorld, PlutoniumMakesNeutronsOnlyUnderPressure)
{
	int p = Add(PT_PLUT, 100, 100);
	for (int k = 0; k < 5000; k++)
		EXPECT_EQ(Update(p), 0);
	EXPECT_EQ(sim->parts[p].type, PT_PLUT);

	PressureAt(100, 100) = 10.0f;
	int tries = 0;
	while (sim->parts[p].type == PT_PLUT && tries < 100000)
	{
		EXPECT_EQ(Update(p), 0);
		tries++;
	}
	EXPECT_EQ(sim->parts[p].type, PT_NEUT);
	// The neutron reuses the plutonium's slot, so the entry has to move from the particle map to
	// the photon map.
	EXPECT_EQ(sim->photons[100][100], PMAP(p, PT_NEUT));
	EXPECT_EQ(sim->pmap[100][100], 0);
}

// The gain is proportional to the temperature: 300 K at pressure 10 rises by half a percent to
// 301.5 K. At 0 K a product would stay 0, so the rule starts from 0.01 instead. The 9990 K row
// checks the ceiling of 9999, and the last row that legacy mode switches the heating off.
TEST_F(RadioactiveWorld, UraniumHeatsUpUnderPositivePressure)
{
	const struct
	{
		float temp;
		float pressure;
		int legacy;
		float after;
	} cases[] = {
		{0.0f, 1.0f, 0, 0.01f},
		{300.0f, 10.0f, 0, 300.0f * 1.005f},
		{9990.0f, 100.0f, 0, 9999.0f},
		{300.0f, 0.0f, 0, 300.0f},
		{300.0f, -5.0f, 0, 300.0f},
		{300.0f, 10.0f, 1, 300.0f},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		sim->legacyEnable = c.legacy;
		int u = Add(PT_URAN, 100, 100);
		sim->parts[u].temp = c.temp;
		PressureAt(100, 100) = c.pressure;
		EXPECT_EQ(Update(u), 0);
		EXPECT_FLOAT_EQ(sim->parts[u].temp, c.after) << c.temp << " K at pressure " << c.pressure;
	}
	// The last row leaves legacy mode on, so it is put back to the value used by the others.
	sim->legacyEnable = 0;
}

// ---- Polonium ----

TEST_F(RadioactiveWorld, PoloniumAbsorbsProtonsAndBecomesPlutoniumAfterTen)
{
	int p = Add(PT_POLO, 100, 100);
	sim->parts[p].tmp = 5;  // spent: emits nothing
	// Above the 388.15 K up to which polonium warms itself, so the final 500 K comes from the
	// conversion alone.
	sim->parts[p].temp = 400.0f;
	// One proton is absorbed per update and counted in tmp2. Proton and polonium can share a pixel
	// because they are in different maps. The tenth proton only completes the count; the change to
	// plutonium comes with the following update.
	for (int k = 1; k <= 10; k++)
	{
		int proton = AddEnergy(PT_PROT, 100, 100);
		EXPECT_EQ(Update(p), 0);
		EXPECT_EQ(sim->parts[proton].type, 0);
		EXPECT_EQ(sim->parts[p].tmp2, k);
	}
	EXPECT_EQ(Update(p), 1);
	EXPECT_EQ(sim->parts[p].type, PT_PLUT);
	EXPECT_FLOAT_EQ(sim->parts[p].temp, 500.0f);
}

TEST_F(RadioactiveWorld, PoloniumWarmsItselfUpTo388K)
{
	int p = Add(PT_POLO, 100, 100);
	sim->parts[p].tmp = 5;
	sim->parts[p].temp = 300.0f;
	Update(p);
	EXPECT_FLOAT_EQ(sim->parts[p].temp, 300.2f);
	sim->parts[p].temp = 388.15f;
	Update(p);
	EXPECT_FLOAT_EQ(sim->parts[p].temp, 388.15f);
}

TEST_F(RadioactiveWorld, StruckPoloniumEmitsANeutronAlongTheStrikersPath)
{
	int p = Add(PT_POLO, 100, 100);
	sim->parts[p].tmp = 1;  // not the spontaneous emission, which needs tmp 0
	// Above the self-warming limit, so that the many tries before the emission leave the
	// temperature used in the average unchanged.
	sim->parts[p].temp = 400.0f;
	int q = AddEnergy(PT_PHOT, 100, 100, 2.0f, 1.0f);
	sim->parts[q].temp = 1000.0f;
	// Emission is a matter of chance; stopping at the first neutron keeps the values below those
	// of exactly one emission.
	for (int k = 0; k < 2000 && Count(PT_NEUT) == 0; k++)
		Update(p);
	ASSERT_EQ(Count(PT_NEUT), 1);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_NEUT)
		{
			EXPECT_FLOAT_EQ(sim->parts[i].vx, 2.0f);
			EXPECT_FLOAT_EQ(sim->parts[i].vy, 1.0f);
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 1000.0f);
		}
	// (400 + 2 * 1000 + 600) / 3 for both, and a pause before the next emission.
	EXPECT_FLOAT_EQ(sim->parts[p].temp, 1000.0f);
	EXPECT_FLOAT_EQ(sim->parts[q].temp, 1000.0f);
	EXPECT_EQ(sim->parts[p].life, 15);
	// Emissions are counted in tmp, which is why a particle at 5 counts as spent.
	EXPECT_EQ(sim->parts[p].tmp, 2);
}

TEST_F(RadioactiveWorld, SpentOrPausedPoloniumEmitsNothing)
{
	const struct
	{
		int tmp;
		int life;
	} cases[] = {{5, 0}, {1, 3}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int p = Add(PT_POLO, 100, 100);
		sim->parts[p].tmp = c.tmp;
		AddEnergy(PT_PHOT, 100, 100);
		for (int k = 0; k < 2000; k++)
		{
			// Set again before every update, so that the pause of 3 cannot run out during the
			// tries.
			sim->parts[p].life = c.life;
			Update(p);
		}
		EXPECT_EQ(Count(PT_NEUT), 0) << "tmp " << c.tmp << ", life " << c.life;
	}
}

// ---- Singularity ----

TEST_F(RadioactiveWorld, SingularityPullsTheAirAroundTowardsMinusItsLife)
{
	// Particle position 100 falls in air cell 100 / 4 = 25. A pulled cell moves a tenth of the way
	// towards -100: from 0 to -10, from 50 to 35 and from -200 up to -190.
	const int cx = 25, cy = 25;
	int s = Add(PT_SING, 100, 100);
	sim->parts[s].life = 100;
	sim->pressure[cy + 1][cx] = -200.0f;
	sim->pressure[cy][cx - 1] = 50.0f;
	EXPECT_EQ(Update(s), 0);
	const struct
	{
		int dx, dy;
		float expected;
	} cells[] = {
		{0, 0, 0.0f},      // only pulled when already below -life
		{0, 1, -190.0f},   // below -life: pulled back up towards it
		{0, -1, 0.0f},
		{1, 0, -10.0f}, {1, 1, -10.0f}, {-1, -1, -10.0f},
		{-1, 0, 35.0f},    // always pulled
		{1, -1, 0.0f}, {-1, 1, 0.0f},  // not touched
	};
	for (const auto &c : cells)
		EXPECT_FLOAT_EQ(sim->pressure[cy + c.dy][cx + c.dx], c.expected) << "cell offset " << c.dx << "," << c.dy;
}

// The counts fit the whole part of pi times r squared, where r is the size of tmp divided by 8 in
// whole numbers: 100 gives r = 12 and 452, 8 gives 1 and 3, 7 gives 0. For 300 the count 3019
// belongs to r = 31, not 37, so the radius is capped, while the pressure still takes the full 300.
// A negative tmp makes as many particles but a negative pressure.
TEST_F(RadioactiveWorld, SingularityBurstsWithThePressureOfWhatItAte)
{
	const struct
	{
		int tmp;
		int particles;
	} cases[] = {{100, 452}, {7, 0}, {8, 3}, {-100, 452}, {300, 3019}};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int s = Add(PT_SING, 100, 100);
		sim->parts[s].life = 0;
		sim->parts[s].tmp = c.tmp;
		EXPECT_EQ(Update(s), 1);
		SCOPED_TRACE(testing::Message() << "tmp " << c.tmp);
		EXPECT_EQ(sim->parts[s].type, 0);
		EXPECT_EQ(TypeAt(100, 100), 0);
		for (int dx = -2; dx <= 2; dx++)
			for (int dy = -2; dy <= 2; dy++)
			{
				bool inside = std::abs(dx) <= 1 && std::abs(dy) <= 1;
				EXPECT_FLOAT_EQ(sim->pressure[25 + dy][25 + dx], inside ? (float)c.tmp : 0.0f);
			}
		std::map<int, int> kinds;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
		{
			const Particle &p = sim->parts[i];
			if (!p.type)
				continue;
			kinds[p.type]++;
			EXPECT_FLOAT_EQ(p.temp, 4999.0f);
			EXPECT_LE(std::hypot(p.vx, p.vy), 5.0f);
			EXPECT_GE(p.life, 0);
			EXPECT_LT(p.life, 300);
			EXPECT_EQ((int)(p.x + 0.5f), 100);
		}
		EXPECT_EQ(kinds[PT_PHOT] + kinds[PT_NEUT] + kinds[PT_ELEC], c.particles);
		// The lookups above insert missing kinds with a count of 0, but count() sees these keys
		// too, so what remains is the number of other elements.
		EXPECT_EQ(kinds.size() - kinds.count(PT_PHOT) - kinds.count(PT_NEUT) - kinds.count(PT_ELEC), 0u);
		// Small bursts have too few particles for the shares to mean anything.
		if (c.particles > 100)
		{
			EXPECT_GT(kinds[PT_PHOT], c.particles / 5);
			EXPECT_GT(kinds[PT_NEUT], c.particles / 5);
			EXPECT_GT(kinds[PT_ELEC], c.particles / 5);
		}
	}
}

TEST_F(RadioactiveWorld, SingularityEatsMatterButNotDiamond)
{
	int s = Add(PT_SING, 100, 100);
	sim->parts[s].life = 100;
	sim->parts[s].temp = 300.0f;
	int stone = Add(PT_STNE, 101, 100);
	sim->parts[stone].temp = 400.0f;
	int diamond = Add(PT_DMND, 99, 100);
	for (int k = 0; k < 100 && sim->parts[stone].type; k++)
		Update(s);
	EXPECT_EQ(sim->parts[stone].type, 0);
	// Eating one particle adds 3 to life and 1 to tmp, and its temperature is added whole: 300 +
	// 400. Update alone does not run life down, so these are exact.
	EXPECT_EQ(sim->parts[s].life, 103);
	EXPECT_EQ(sim->parts[s].tmp, 1);
	EXPECT_FLOAT_EQ(sim->parts[s].temp, 700.0f);
	for (int k = 0; k < 300; k++)
		Update(s);
	EXPECT_EQ(sim->parts[diamond].type, PT_DMND);
}

// The sum of both lives decides: 100 + 50 = 150 is within 255 and merges, 200 + 56 = 256 is not
// and leaves both as they are. A neighbour with life 5 follows the matter rule instead, adding 3
// to life and 1 to tmp.
TEST_F(RadioactiveWorld, SingularitiesMergeTheirLifetimes)
{
	const struct
	{
		int mine, theirs;
		int lifeAfter, tmpAfter;
	} cases[] = {
		{100, 50, 150, 0},  // merged
		{100, 5, 103, 1},   // a small one is eaten like matter
		{200, 56, 200, 0},  // together above 255: neither
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int s = Add(PT_SING, 100, 100);
		sim->parts[s].life = c.mine;
		int other = Add(PT_SING, 100, 101);
		sim->parts[other].life = c.theirs;
		for (int k = 0; k < 100 && sim->parts[other].type; k++)
			Update(s);
		SCOPED_TRACE(testing::Message() << c.mine << " meets " << c.theirs);
		EXPECT_EQ(sim->parts[s].life, c.lifeAfter);
		EXPECT_EQ(sim->parts[s].tmp, c.tmpAfter);
		// The neighbour is expected to survive just when this singularity's life has not changed.
		EXPECT_EQ(sim->parts[other].type, c.lifeAfter == c.mine ? PT_SING : 0);
	}
}

TEST_F(RadioactiveWorld, FullSingularityTurnsMatterIntoNewSingularities)
{
	int s = Add(PT_SING, 100, 100);
	int stone = Add(PT_STNE, 101, 101);
	int small = Add(PT_SING, 99, 99);
	sim->parts[small].life = 5;
	for (int k = 0; k < 30000 && sim->parts[stone].type == PT_STNE; k++)
	{
		// Held at 254 through all tries, so that the singularity stays full and each update takes
		// the converting branch.
		sim->parts[s].life = 254;
		Update(s);
	}
	EXPECT_EQ(sim->parts[stone].type, PT_SING);
	EXPECT_GE(sim->parts[stone].life, 60);
	EXPECT_LT(sim->parts[stone].life, 110);
	EXPECT_EQ(sim->parts[s].tmp, 0);
	// A singularity neighbour is never converted or eaten while full.
	EXPECT_EQ(sim->parts[small].type, PT_SING);
	EXPECT_EQ(sim->parts[small].life, 5);
}

TEST_F(RadioactiveWorld, FallingSingularityBurstsWhenItsLifeRunsOut)
{
	int s = Add(PT_SING, 300, 100);
	sim->parts[s].life = 6;
	sim->parts[s].tmp = 100;
	int frames = 0, lastX = 300, lastY = 100;
	while (sim->parts[s].type == PT_SING && frames < 20)
	{
		// Noted before each frame, because the particle falls and its position is no longer to be
		// trusted once the burst has removed it.
		lastX = (int)(sim->parts[s].x + 0.5f);
		lastY = (int)(sim->parts[s].y + 0.5f);
		Frame();
		frames++;
	}
	EXPECT_EQ(sim->parts[s].type, 0);
	EXPECT_LE(frames, 7);
	// The burst leaves a strong overpressure and a cloud of radiation (part of which has
	// already reacted with itself: electrons turn neutrons into hydrogen).
	EXPECT_GT(PressureAt(lastX, lastY), 20.0f);
	int radiation = Count(PT_PHOT) + Count(PT_NEUT) + Count(PT_ELEC) + Count(PT_PROT);
	EXPECT_GT(radiation, 300);
	// A tmp of 100 releases 452 particles, and each hydrogen particle stands for a neutron that
	// met an electron, so the sum cannot exceed that.
	EXPECT_LE(radiation + Count(PT_H2), 452);
}

// ---- Vibranium ----

TEST_F(RadioactiveWorld, CalmVibraniumBooksHeatAndPressureAsEnergy)
{
	const struct
	{
		float temp, pressure;
		int tmp;
		float tempAfter, pressureAfter;
		int tmpAfter, lifeAfter;
	} cases[] = {
		{300.0f, 0.0f, 10, 297.0f, 0.0f, 11, 0},
		{275.0f, 0.0f, 10, 272.0f, 0.0f, 11, 0},
		{274.5f, 0.0f, 10, 274.5f, 0.0f, 10, 0},  // within 1.5 K of 273.15: left alone
		{271.8f, 0.0f, 10, 271.8f, 0.0f, 10, 0},
		{271.5f, 0.0f, 10, 274.5f, 0.0f, 9, 0},
		{250.0f, 0.0f, 10, 253.0f, 0.0f, 9, 0},
		{273.15f, 3.0f, 10, 273.15f, 2.0f, 17, 0},
		{273.15f, -3.0f, 10, 273.15f, -2.0f, 8, 0},
		{273.15f, 2.5f, 10, 273.15f, 2.5f, 10, 0},
		{250.0f, 0.0f, 0, 253.0f, 0.0f, 0, 0},  // the store never goes negative
		{300.0f, 3.0f, 995, 297.0f, 2.0f, 1003, 750},
	};
	for (const auto &c : cases)
	{
		sim->clear_sim();
		int v = Add(PT_VIBR, 100, 100);
		sim->parts[v].temp = c.temp;
		sim->parts[v].tmp = c.tmp;
		PressureAt(100, 100) = c.pressure;
		EXPECT_EQ(Update(v), 0);
		SCOPED_TRACE(testing::Message() << c.temp << " K, pressure " << c.pressure << ", tmp " << c.tmp);
		EXPECT_FLOAT_EQ(sim->parts[v].temp, c.tempAfter);
		EXPECT_FLOAT_EQ(PressureAt(100, 100), c.pressureAfter);
		EXPECT_EQ(sim->parts[v].tmp, c.tmpAfter);
		EXPECT_EQ(sim->parts[v].life, c.lifeAfter);
	}
}

// With tmp2 at 0 nothing has calmed the particle, so the last step of the countdown turns it into
// exotic matter. The electron and photon are certain, the PT_BREC particle only possible.
TEST_F(RadioactiveWorld, VibraniumBurstsIntoExoticMatterAtTheEndOfItsCountdown)
{
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].life = 1;
	sim->parts[v].tmp = 0;
	sim->parts[v].tmp2 = 0;
	EXPECT_EQ(Update(v), 1);
	EXPECT_EQ(sim->parts[v].type, PT_EXOT);
	EXPECT_FLOAT_EQ(sim->parts[v].temp, 9000.0f);
	EXPECT_GE(sim->parts[v].tmp2, 0);
	EXPECT_LT(sim->parts[v].tmp2, 1000);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 50.0f);
	EXPECT_EQ(Count(PT_ELEC), 1);
	EXPECT_EQ(Count(PT_PHOT), 1);
	EXPECT_LE(Count(PT_BREC), 1);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
	{
		int t = sim->parts[i].type;
		if (t == PT_ELEC || t == PT_PHOT || t == PT_BREC)
		{
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 7000.0f) << "element " << t;
		}
	}
}

TEST_F(RadioactiveWorld, VibraniumTouchingColdFlameEndsItsCountdownHarmlessly)
{
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].life = 2;
	sim->parts[v].tmp = 400;
	sim->parts[v].temp = 500.0f;
	int flame = Add(PT_HFLM, 101, 100);
	EXPECT_EQ(Update(v), 0);
	// The touch sets tmp2 as a mark that outlasts the flame, which is removed before the last step
	// to show that the mark alone prevents the burst.
	EXPECT_EQ(sim->parts[v].tmp2, 1);
	EXPECT_EQ(sim->parts[v].tmp, 0);
	sim->kill_part(flame);
	// The test moves the countdown to its last step by hand.
	sim->parts[v].life = 1;
	EXPECT_EQ(Update(v), 0);
	EXPECT_EQ(sim->parts[v].type, PT_VIBR);
	EXPECT_FLOAT_EQ(sim->parts[v].temp, 273.15f);
	EXPECT_EQ(sim->parts[v].tmp, 0);
	EXPECT_EQ(sim->parts[v].tmp2, 0);
}

TEST_F(RadioactiveWorld, CountingVibraniumFeedsItsCalmNeighbours)
{
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].life = 600;
	int calm = Add(PT_VIBR, 101, 100);
	int broken = Add(PT_BVBR, 99, 100);
	Update(v);
	EXPECT_EQ(sim->parts[calm].tmp, 45);
	EXPECT_EQ(sim->parts[broken].tmp, 45);
}

// Every pixel within 3 of the vibranium is filled, so wherever the rule picks a spot there is
// something to heat. The whole store goes to one particle at 3 K per unit: 100 units raise 300 K
// to 600 K.
TEST_F(RadioactiveWorld, CountingVibraniumHeatsOneParticleNearbyWithItsStore)
{
	for (int x = 97; x <= 103; x++)
		for (int y = 97; y <= 103; y++)
			if (x != 100 || y != 100)
				sim->parts[Add(PT_DMND, x, y)].temp = 300.0f;
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].life = 400;
	sim->parts[v].tmp = 100;
	for (int k = 0; k < 20 && sim->parts[v].tmp; k++)
		Update(v);
	EXPECT_EQ(sim->parts[v].tmp, 0);
	int heated = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_DMND && sim->parts[i].temp != 300.0f)
		{
			heated++;
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 600.0f);
		}
	EXPECT_EQ(heated, 1);
}

TEST_F(RadioactiveWorld, VibraniumHeatNeverTakesATemperaturePast9999K)
{
	for (int x = 97; x <= 103; x++)
		for (int y = 97; y <= 103; y++)
			if (x != 100 || y != 100)
				sim->parts[Add(PT_DMND, x, y)].temp = 300.0f;
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].life = 400;
	// 5000 units would add 15000 K, far past the limit, so the result shows the clamp.
	sim->parts[v].tmp = 5000;
	for (int k = 0; k < 20 && sim->parts[v].tmp; k++)
		Update(v);
	int heated = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (sim->parts[i].type == PT_DMND && sim->parts[i].temp != 300.0f)
		{
			heated++;
			EXPECT_FLOAT_EQ(sim->parts[i].temp, 9999.0f);
		}
	EXPECT_EQ(heated, 1);
}

TEST_F(RadioactiveWorld, AnarchyBreaksVibranium)
{
	int v = Add(PT_VIBR, 100, 100);
	Add(PT_ANAR, 101, 101);
	Update(v);
	EXPECT_EQ(sim->parts[v].type, PT_BVBR);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -1.0f);
	// The second update shows that breaking is a single event: already broken vibranium next to
	// the same anarchy does not lower the pressure again.
	Update(v);
	EXPECT_EQ(sim->parts[v].type, PT_BVBR);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -1.0f);
}

TEST_F(RadioactiveWorld, CalmVibraniumTouchingExoticMatterBecomesExotic)
{
	int v = Add(PT_VIBR, 100, 100);
	Add(PT_EXOT, 100, 101);
	int result = 0, tries = 0;
	while (!result && tries < 1000)
	{
		result = Update(v);
		tries++;
	}
	EXPECT_EQ(result, 1);
	EXPECT_EQ(sim->parts[v].type, PT_EXOT);
	// Contact does not convert at once; the change comes by chance over several updates.
	EXPECT_GT(tries, 1);
}

TEST_F(RadioactiveWorld, VibraniumSharesItsStoreWithAPoorerNeighbour)
{
	int v = Add(PT_VIBR, 100, 100);
	sim->parts[v].tmp = 100;
	int other = Add(PT_BVBR, 102, 101);
	for (int k = 0; k < 100 && !sim->parts[other].tmp; k++)
		Update(v);
	EXPECT_EQ(sim->parts[v].tmp, 50);
	EXPECT_EQ(sim->parts[other].tmp, 50);
}

// Only the centre starts above 1000. It begins counting down from 750 and feeds its neighbours,
// which pass the limit in turn. All 25 must be counting within 400 frames, well before the first
// countdown can end, so no exotic matter may exist yet.
TEST_F(RadioactiveWorld, VibraniumChainReactionSpreadsThroughABlock)
{
	int centre = -1;
	for (int x = 98; x <= 102; x++)
		for (int y = 98; y <= 102; y++)
		{
			int v = Add(PT_VIBR, x, y);
			if (x == 100 && y == 100)
				centre = v;
		}
	sim->parts[centre].tmp = 1001;
	Frame();
	EXPECT_EQ(sim->parts[centre].life, 750);
	auto counting = [this]() {
		int n = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == PT_VIBR && sim->parts[i].life > 0)
				n++;
		return n;
	};
	int frames = 1;
	while (counting() < 25 && frames < 400)
	{
		Frame();
		frames++;
	}
	EXPECT_EQ(counting(), 25);
	EXPECT_EQ(Count(PT_EXOT), 0);  // the first countdown has not run out yet
}

// ---- Warp ----

TEST_F(RadioactiveWorld, WarpDoesNotTradePlacesWithWhatItCannotMove)
{
	int w = Add(PT_WARP, 100, 100);
	sim->parts[w].life = 50;
	const int fixed[] = {PT_DMND, PT_CLNE, PT_BCLN, PT_PCLN, PT_WARP, PT_DMND, PT_CLNE};
	int k = 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
			if ((rx || ry) && k < 7)
				Add(fixed[k++], 100 + rx, 100 + ry);
	for (int n = 0; n < 100; n++)
		EXPECT_EQ(Update(w), 0);
	EXPECT_FLOAT_EQ(sim->parts[w].x, 100.0f);
	EXPECT_FLOAT_EQ(sim->parts[w].y, 100.0f);
	EXPECT_EQ(sim->parts[w].life, 50);
}

TEST_F(RadioactiveWorld, WarpTradesPlacesWithItsNeighbour)
{
	int w = Add(PT_WARP, 100, 100);
	sim->parts[w].life = 50;
	int s = Add(PT_STNE, 101, 99);
	// Stops at the first trade, so that life shows a single gain of 4 and the stone's velocity
	// comes from one random draw.
	for (int n = 0; n < 100 && sim->parts[w].x == 100.0f; n++)
		Update(w);
	EXPECT_FLOAT_EQ(sim->parts[w].x, 101.0f);
	EXPECT_FLOAT_EQ(sim->parts[w].y, 99.0f);
	EXPECT_FLOAT_EQ(sim->parts[s].x, 100.0f);
	EXPECT_FLOAT_EQ(sim->parts[s].y, 100.0f);
	// Both map entries have to follow the particles; a stale one would make later lookups find the
	// wrong particle at that pixel.
	EXPECT_EQ(sim->pmap[100][100], PMAP(s, PT_STNE));
	EXPECT_EQ(sim->pmap[99][101], PMAP(w, PT_WARP));
	EXPECT_EQ(sim->parts[w].life, 54);
	// Both components take one of four values one apart: vx runs from -1.5 to 1.5 and vy from -2
	// to 1.
	const float vx = sim->parts[s].vx, vy = sim->parts[s].vy;
	EXPECT_TRUE(vx == -1.5f || vx == -0.5f || vx == 0.5f || vx == 1.5f) << vx;
	EXPECT_TRUE(vy == -2.0f || vy == -1.0f || vy == 0.0f || vy == 1.0f) << vy;
}

TEST_F(RadioactiveWorld, ChargedWarpHeatsPushesAndThrowsElectrons)
{
	int w = Add(PT_WARP, 100, 100);
	sim->parts[w].tmp2 = 12000;
	sim->parts[w].life = 50;
	for (int n = 0; n < 300 && !Count(PT_ELEC); n++)
		Update(w);
	EXPECT_FLOAT_EQ(sim->parts[w].temp, 10000.0f);
	EXPECT_EQ(Count(PT_ELEC), 1);
	// 2 per update (12000 / 5000, whole units).
	EXPECT_FLOAT_EQ(std::fmod(PressureAt(100, 100), 2.0f), 0.0f);
	EXPECT_GT(PressureAt(100, 100), 0.0f);

	sim->clear_sim();
	w = Add(PT_WARP, 100, 100);
	// Too little charge for the effect: neither the temperature nor the pressure may change.
	sim->parts[w].tmp2 = 2000;
	Update(w);
	EXPECT_FLOAT_EQ(sim->parts[w].temp, sim->elements[PT_WARP].Temperature);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), 0.0f);
}

}
