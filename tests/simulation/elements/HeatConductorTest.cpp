// The rapid heat conductor: which particles it exchanges heat with, what stops the exchange,
// and a bar of it evening out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/elements/HEAC.h"
#include "simulation/elements/RuleHarness.h"

namespace {

// Builds small worlds by hand around a rapid heat conductor and checks which temperatures change.
// Two paths are tested apart: the line test alone, which decides whether something between two
// pixels blocks heat, and the update rule, which uses nine points around the conductor and sets
// the partners it reaches to their common average. Most tests call the rule once on particles
// placed beforehand, so the expected numbers can be worked out exactly. The last test runs whole
// frames instead and checks only that the heat evens out and its sum is kept.
class HeatConductorWorld : public rules::ElementWorld
{
protected:
	// Hides the base class's Add in order to set a start temperature. A negative index means that
	// no particle was made, so it is passed on without touching parts.
	int Add(int t, int x, int y, float temp = 295.15f)
	{
		int i = ElementWorld::Add(t, x, y);
		if (i >= 0)
			sim->parts[i].temp = temp;
		return i;
	}

	void UpdateHeac(int i, int x, int y)
	{
		// Calling the rule directly keeps the rest of a frame out of the result, so each
		// temperature change comes from this one update.
		Element_HEAC::update(sim.get(), i, x, y, 0, 0, sim->parts, sim->pmap);
	}

	bool Blocked(int x1, int y1, int x2, int y2)
	{
		return Element_HEAC::CheckLine<Element_HEAC::IsInsulator>(sim.get(), x1, y1, x2, y2);
	}
};

TEST_F(HeatConductorWorld, LineTestVisitsThePixelsOfTheLineAndTheirSideSteps)
{
	// From (100, 100) to (104, 102) the walk covers (100,100) (100,101) (101,101) (102,101)
	// (102,102) (103,102) (104,102), and nothing else.
	const std::vector<std::pair<int, int>> onLine = {{100, 100}, {100, 101}, {101, 101}, {102, 101},
	                                                 {102, 102}, {103, 102}, {104, 102}};
	// Pixels that touch the walk without belonging to it, such as (101,100), the corner it avoids
	// by stepping to (100,101) first, and (105,102), one past the end.
	const std::vector<std::pair<int, int>> offLine = {{101, 100}, {103, 101}, {104, 101}, {103, 103}, {105, 102}};
	for (auto pixel : onLine)
	{
		int insl = Add(PT_INSL, pixel.first, pixel.second);
		EXPECT_TRUE(Blocked(100, 100, 104, 102)) << pixel.first << "," << pixel.second;
		// Both directions must cover the same pixels; otherwise one conductor could exchange heat
		// with another that finds the way back blocked.
		EXPECT_TRUE(Blocked(104, 102, 100, 100)) << "reversed, " << pixel.first << "," << pixel.second;
		// The steep mirror image walks the same pixels with x and y swapped.
		sim->kill_part(insl);
		insl = Add(PT_INSL, pixel.second, pixel.first);
		EXPECT_TRUE(Blocked(100, 100, 102, 104)) << "steep, " << pixel.second << "," << pixel.first;
		sim->kill_part(insl);
	}
	for (auto pixel : offLine)
	{
		int insl = Add(PT_INSL, pixel.first, pixel.second);
		EXPECT_FALSE(Blocked(100, 100, 104, 102)) << pixel.first << "," << pixel.second;
		sim->kill_part(insl);
	}
}

TEST_F(HeatConductorWorld, OnlyNonConductorsAndSwitchedOffHeatSwitchesInsulate)
{
	struct Case
	{
		// A heat switch stops insulating at life 10 exactly, so 9 and 10 are tested on either side
		// of the limit.
		int type;
		int life;
		bool insulates;
	} cases[] = {
		{PT_INSL, 0, true}, {PT_HSWC, 0, true}, {PT_HSWC, 9, true}, {PT_HSWC, 10, false},
		{PT_METL, 0, false}, {PT_HEAC, 0, false}, {PT_NONE, 0, false},
	};
	for (const Case &c : cases)
	{
		int i = -1;
		// PT_NONE stands for an empty line: nothing is placed and i stays -1, which also skips the
		// removal below.
		if (c.type)
		{
			i = Add(c.type, 102, 100);
			sim->parts[i].life = c.life;
		}
		EXPECT_EQ(Blocked(100, 100, 104, 100), c.insulates) << c.type << " life " << c.life;
		if (i >= 0)
			sim->kill_part(i);
	}
}

TEST_F(HeatConductorWorld, ExchangesWithConductorsAtTheNinePointsUnlessInsulated)
{
	struct Case
	{
		const char *name;
		int partnerX, partnerY;   // relative to the conductor
		int betweenType;          // placed halfway, 0 for none
		int betweenLife;
		// The average of 300 and 1000 is 650. A value of 300 means no exchange took place, and the
		// partner must then still be at 1000.
		float conductorAfter;
	} cases[] = {
		{"right, four pixels away", 4, 0, 0, 0, 650.0f},
		{"diagonal, four pixels each way", -4, 4, 0, 0, 650.0f},
		{"three pixels away is not a point", 3, 0, 0, 0, 300.0f},
		{"insulator between", 4, 0, PT_INSL, 0, 300.0f},
		{"heat switch on between", 4, 0, PT_HSWC, 10, 650.0f},
		{"heat switch off between", 4, 0, PT_HSWC, 0, 300.0f},
		{"diagonal insulator between", 4, 4, PT_INSL, 0, 300.0f},
	};
	for (const Case &c : cases)
	{
		sim->clear_sim();
		int heac = Add(PT_HEAC, 200, 200, 300.0f);
		int partner = Add(PT_METL, 200 + c.partnerX, 200 + c.partnerY, 1000.0f);
		if (c.betweenType)
		{
			int b = Add(c.betweenType, 200 + c.partnerX / 2, 200 + c.partnerY / 2);
			sim->parts[b].life = c.betweenLife;
		}
		UpdateHeac(heac, 200, 200);
		SCOPED_TRACE(c.name);
		EXPECT_FLOAT_EQ(sim->parts[heac].temp, c.conductorAfter);
		EXPECT_FLOAT_EQ(sim->parts[partner].temp, c.conductorAfter == 300.0f ? 1000.0f : c.conductorAfter);
	}
}

TEST_F(HeatConductorWorld, AveragesOverEveryCountedParticleIncludingPhotonsAndItself)
{
	int heac = Add(PT_HEAC, 200, 200, 300.0f);
	int left = Add(PT_METL, 196, 200, 600.0f);
	int below = Add(PT_DMND, 200, 204, 900.0f);
	// Made very hot so that a mistake shows: counting it would give 7800 / 5 = 1560 instead of
	// 2800 / 4 = 700.
	int insl = Add(PT_INSL, 204, 204, 5000.0f);  // does not conduct: not counted
	int photon = Add(PT_PHOT, 204, 196, 1000.0f);
	UpdateHeac(heac, 200, 200);
	const float average = (300.0f + 600.0f + 900.0f + 1000.0f) / 4;
	EXPECT_FLOAT_EQ(sim->parts[heac].temp, average);
	EXPECT_FLOAT_EQ(sim->parts[left].temp, average);
	EXPECT_FLOAT_EQ(sim->parts[below].temp, average);
	EXPECT_FLOAT_EQ(sim->parts[photon].temp, average);
	EXPECT_FLOAT_EQ(sim->parts[insl].temp, 5000.0f);
}

TEST_F(HeatConductorWorld, AloneItKeepsItsTemperature)
{
	int heac = Add(PT_HEAC, 200, 200, 432.0f);
	UpdateHeac(heac, 200, 200);
	EXPECT_FLOAT_EQ(sim->parts[heac].temp, 432.0f);
}

TEST_F(HeatConductorWorld, IgnoresPointsOutsideTheField)
{
	// From (2, 1) the points four pixels to the left or above have negative coordinates and must
	// be skipped. Only the partner at (6, 5) counts, giving (300 + 700) / 2 = 500.
	int heac = Add(PT_HEAC, 2, 1, 300.0f);
	int partner = Add(PT_METL, 6, 5, 700.0f);
	UpdateHeac(heac, 2, 1);
	EXPECT_FLOAT_EQ(sim->parts[heac].temp, 500.0f);
	EXPECT_FLOAT_EQ(sim->parts[partner].temp, 500.0f);
}

TEST_F(HeatConductorWorld, HeatSpreadsAlongABarUntilItIsEven)
{
	// The nine points link only pixels four apart, so by themselves they would leave the hot end's
	// heat in every fourth pixel. Evening out the whole bar also relies on what else a frame does
	// with heat.
	const int length = 21;
	std::vector<int> bar;
	for (int k = 0; k < length; k++)
		bar.push_back(Add(PT_HEAC, 100 + k, 200, k == 0 ? 2000.0f : 300.0f));
	// 2000 + 20 x 300 = 8000, so an even bar ends near 381 degrees in each pixel.
	const float total = 2000.0f + (length - 1) * 300.0f;
	Frames(*sim, 100);
	float lo = 1e9f, hi = -1e9f, sum = 0;
	for (int i : bar)
	{
		ASSERT_EQ(sim->parts[i].type, PT_HEAC);
		lo = std::min(lo, sim->parts[i].temp);
		hi = std::max(hi, sim->parts[i].temp);
		sum += sim->parts[i].temp;
	}
	EXPECT_LT(hi - lo, 1.0f);
	// Averaging moves heat around without making or losing it.
	EXPECT_NEAR(sum, total, 1.0f);
}

}
