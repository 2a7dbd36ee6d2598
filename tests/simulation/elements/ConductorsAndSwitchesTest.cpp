// Conductors and switches: thermal semiconductors, switches, tungsten, WireWorld wire and
// wireless transmitters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "simulation/ElementCommon.h"
#include "simulation/elements/CircuitWorld.h"
#include "simulation/elements/SWCH.h"
#include "simulation/elements/TUNG.h"

// Places a few particles in a fresh world, advances it by whole frames or calls one element's
// update directly, and checks the type, life, ctype, tmp or temperature that results. Whole frames
// are used where particles must act on each other; a direct call keeps the other particles and the
// air from changing the setup first. Tables of cases build a new world for each case, so nothing
// carries over. For switches, life is the state: 10 is on, 0 is off, and the values between and
// above are countdowns.
TEST(ThermalSemiconductors, CoolTowardRoomTemperature)
{
	// One frame takes off a full 2.5 degrees without stopping at room temperature, so 295.5 ends
	// at 293.0. At 295.0 and 200.0 nothing changes, which shows that these materials cool
	// themselves but do not warm up.
	const struct
	{
		int type;
		float temp, after;
	} cases[] = {
		{PT_NTCT, 400.0f, 397.5f},
		{PT_PTCT, 400.0f, 397.5f},
		{PT_NTCT, 295.5f, 293.0f},
		{PT_PTCT, 295.0f, 295.0f},
		{PT_NTCT, 200.0f, 200.0f},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.temp));
		auto sim = NewWorld();
		int i = Place(*sim, c.type, 100, 100);
		sim->parts[i].temp = c.temp;
		Frames(*sim);
		EXPECT_FLOAT_EQ(sim->parts[i].temp, c.after);
	}
}

namespace
{
// Adds nothing to its base; it gives the switch tests their suite name and the inherited sim,
// which the table tests replace for each case.
class Switches : public rules::ElementWorld
{
};
} // namespace

TEST_F(Switches, SiliconSparkTurnsSwitchesOnAndTheyStayOn)
{
	// Three switches in a row; the third lies beyond the spark's reach and is switched on by its
	// neighbour.
	std::vector<int> switches;
	for (int x = 101; x <= 103; x++)
		switches.push_back(Place(*sim, PT_SWCH, x, 100));
	int pscn = Place(*sim, PT_PSCN, 100, 100);
	// Sparking an occupied spot changes the particle already there and returns its index. The
	// ASSERT makes sure that the silicon carries the spark and no new particle was made.
	ASSERT_EQ(sim->create_part(-1, 100, 100, PT_SPRK), pscn);

	for (int f = 1; f <= 30; f++)
	{
		Frames(*sim);
		for (size_t k = 0; k < switches.size(); k++)
		{
			int i = switches[k];
			EXPECT_EQ(sim->parts[i].type, PT_SWCH) << "frame " << f;
			// In frame 1 only the switches at 101 and 102 must be on. The one at 103 is three
			// cells from the spark and gets its state from a neighbour, so its life is checked
			// from frame 2 on.
			if (f >= 2 || k < 2)
			{
				EXPECT_EQ(sim->parts[i].life, 10) << "switch " << k << ", frame " << f;
			}
		}
	}
	EXPECT_EQ(sim->parts[pscn].type, PT_PSCN);
}

TEST_F(Switches, NSiliconSparkTurnsASwitchOff)
{
	int swch = Place(*sim, PT_SWCH, 101, 100);
	sim->parts[swch].life = 10;
	PlaceSpark(*sim, PT_NSCN, 100, 100);
	Frames(*sim);
	// 9 is the first step of the way down from on, and ctype 0 shows that the switch was turned
	// off and not sparked.
	EXPECT_EQ(sim->parts[swch].life, 9);
	EXPECT_EQ(sim->parts[swch].ctype, 0);
	// Nine frames bring 9 down to 0; the rest show that it stays there.
	Frames(*sim, 20);
	EXPECT_EQ(sim->parts[swch].type, PT_SWCH);
	EXPECT_EQ(sim->parts[swch].life, 0);
}

TEST_F(Switches, OnSwitchConductsMetalCurrentAndSettlesBackOn)
{
	int swch = Place(*sim, PT_SWCH, 100, 100);
	sim->parts[swch].life = 10;
	int metl = Place(*sim, PT_METL, 101, 100);
	ASSERT_EQ(sim->create_part(-1, 101, 100, PT_SPRK), metl);

	Frames(*sim);
	EXPECT_TRUE(IsSparkOf(*sim, swch, PT_SWCH));
	// The current turns the switch into a spark that keeps SWCH in its ctype, which is how it can
	// become a switch again.
	EXPECT_EQ(sim->parts[swch].life, 4);
	// Active for three frames, then back to a settling switch that counts down to on.
	Frames(*sim, 4);
	EXPECT_EQ(sim->parts[swch].type, PT_SWCH);
	EXPECT_EQ(sim->parts[swch].life, 14);
	// The settling life drops by one a frame: 14, 13, 12, 11, 10. It stops at 10, as the next ten
	// frames confirm.
	Frames(*sim, 4);
	EXPECT_EQ(sim->parts[swch].life, 10);
	Frames(*sim, 10);
	EXPECT_EQ(sim->parts[swch].type, PT_SWCH);
	EXPECT_EQ(sim->parts[swch].life, 10);
	EXPECT_EQ(sim->parts[metl].type, PT_METL);
}

TEST_F(Switches, SiliconSparkDoesNotPassThroughAnOnSwitch)
{
	for (int source : {PT_PSCN, PT_NSCN})
	{
		SCOPED_TRACE(source);
		sim = NewWorld();
		int swch = Place(*sim, PT_SWCH, 100, 100);
		sim->parts[swch].life = 10;
		PlaceSpark(*sim, source, 101, 100);
		Frames(*sim);
		// Only the type is checked, because an NSCN spark may still lower the life to 9, as in the
		// turn-off test above.
		EXPECT_EQ(sim->parts[swch].type, PT_SWCH);
	}
}

TEST_F(Switches, LifeFollowsNeighboursAndItsOwnCountdown)
{
	struct Case
	{
		const char *what;
		// Zero and -1 differ: 0 places an idle switch, which leaves an on switch alone, while -1
		// places none.
		int life, neighbourLife;  // neighbourLife -1: no neighbour
		bool insulated;
		int after;
	};
	// An idle switch takes over the neighbour's starting value unchanged, 12 and not 10. An on
	// switch goes to 9 only beside one that is counting down below 10.
	const Case cases[] = {
		{"on stays on", 10, -1, false, 10},
		{"settling counts down", 14, -1, false, 13},
		{"recovering counts down", 9, -1, false, 8},
		{"idle copies an on neighbour", 0, 12, false, 12},
		{"on turns off beside a recovering one", 10, 5, false, 9},
		{"on stays on beside an idle one", 10, 0, false, 10},
		{"INSL between cuts the link", 0, 12, true, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		sim = NewWorld();
		int swch = Place(*sim, PT_SWCH, 100, 100);
		sim->parts[swch].life = c.life;
		if (c.neighbourLife >= 0)
		{
			// Two cells away is still within reach and leaves x = 101 free for the INSL that cuts
			// the link.
			int other = Place(*sim, PT_SWCH, 102, 100);
			sim->parts[other].life = c.neighbourLife;
		}
		if (c.insulated)
			Place(*sim, PT_INSL, 101, 100);
		Frames(*sim);
		EXPECT_EQ(sim->parts[swch].life, c.after);
	}
}

TEST_F(Switches, CrossedRedRaysToggleASwitch)
{
	struct Case
	{
		int life;
		bool blockedDiagonal;
		int after;
	};
	// The rays are placed after the switch's countdown: 10 stays 10 on its own, 0 stays 0.
	const Case cases[] = {
		{10, false, 9},
		{0, false, 14},
		{7, false, 6},   // 7 counts down to 6 and is left alone
		{12, false, 11},
		{10, true, 10},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.life);
		sim = NewWorld();
		int swch = Place(*sim, PT_SWCH, 100, 100);
		sim->parts[swch].life = c.life;
		Particle *parts = sim->parts;
		int up = Place(*sim, PT_BRAY, 100, 99);
		int left = Place(*sim, PT_BRAY, 99, 100);
		parts[up].tmp = 2;
		parts[left].tmp = 2;
		if (c.blockedDiagonal)
			Place(*sim, PT_DMND, 101, 99);
		// Called directly so that only the switch acts and the hand-placed rays are still there
		// when it looks for them.
		Element_SWCH::update(sim.get(), swch, 100, 100, 0, 0, parts, sim->pmap);
		EXPECT_EQ(parts[swch].life, c.after);
	}
}

TEST(Tungsten, BreaksUpWhenHotBesideOxygenOrShakenByPressure)
{
	{
		// Hot tungsten beside oxygen always gives way: a burst, a flame or molten tungsten.
		auto sim = NewWorld();
		int tung = Place(*sim, PT_TUNG, 100, 100);
		Place(*sim, PT_O2, 101, 100);
		sim->parts[tung].temp = 3000.0f;
		int result = Element_TUNG::update(sim.get(), tung, 100, 100, 7, 8, sim->parts, sim->pmap);
		EXPECT_EQ(result, 1);
		// Particle 100, 100 lies in air cell 25, 25, as a cell is four particles wide. The outcome
		// may vary between runs, so any one of the three is accepted.
		bool burst = sim->parts[tung].type == PT_TUNG && sim->pressure[25][25] == 50.0f;
		bool molten = sim->parts[tung].type == PT_LAVA && sim->parts[tung].ctype == PT_TUNG;
		bool burning = sim->parts[tung].type == PT_FIRE;
		EXPECT_TRUE(burst || molten || burning);
	}
	{
		// Cold tungsten beside oxygen and tungsten below its melting point stay put.
		auto sim = NewWorld();
		int tung = Place(*sim, PT_TUNG, 100, 100);
		Place(*sim, PT_O2, 101, 100);
		sim->parts[tung].temp = 2000.0f;
		EXPECT_EQ(Element_TUNG::update(sim.get(), tung, 100, 100, 7, 8, sim->parts, sim->pmap), 0);
		EXPECT_EQ(sim->parts[tung].type, PT_TUNG);
	}
	// The limit lies between 0.4 and 0.6, and a drop in pressure counts like a rise.
	const struct
	{
		float pressureChange;
		bool shatters;
	} shakes[] = {{0.4f, false}, {-0.4f, false}, {0.6f, true}, {-0.6f, true}};
	for (const auto &s : shakes)
	{
		SCOPED_TRACE(s.pressureChange);
		auto sim = NewWorld();
		int tung = Place(*sim, PT_TUNG, 100, 100);
		Frames(*sim);  // remembers the still air
		ASSERT_EQ(sim->parts[tung].type, PT_TUNG);
		// The change is added after that frame and followed by a direct update, so the air has no
		// chance to even it out first.
		sim->pressure[25][25] += s.pressureChange;
		EXPECT_EQ(Element_TUNG::update(sim.get(), tung, 100, 100, 8, 8, sim->parts, sim->pmap), s.shatters ? 1 : 0);
		if (s.shatters)
		{
			EXPECT_EQ(sim->parts[tung].type, PT_BRMT);
			// The broken metal keeps TUNG in its ctype, so what it was made of is not lost.
			EXPECT_EQ(sim->parts[tung].ctype, PT_TUNG);
		}
		else
			EXPECT_EQ(sim->parts[tung].type, PT_TUNG);
	}
}

TEST(Wire, CellsFollowTheWireWorldRules)
{
	struct Cell
	{
		int x, y, state;  // state: the ctype it starts with (this frame's state after the copy)
	};
	struct Case
	{
		const char *what;
		std::vector<Cell> cells;
		std::vector<int> afterOne, afterTwo;  // ctype of each cell after one and two frames
	};
	// State 0 is wire, 1 a head and 2 a tail. A head becomes a tail and a tail becomes wire; wire
	// becomes a head beside one or two heads, but not three. Diagonal cells count: the heads at
	// 99, 99 and 99, 101 both touch 100, 100, which goes 0, 1, 2.
	const std::vector<Case> cases = {
		{"a head runs along a line",
		 {{100, 100, 1}, {101, 100, 0}, {102, 100, 0}, {103, 100, 0}},
		 {2, 1, 0, 0},
		 {0, 2, 1, 0}},
		{"a tail becomes wire",
		 {{100, 100, 2}},
		 {0},
		 {0}},
		{"two heads make a head",
		 {{100, 100, 0}, {99, 99, 1}, {99, 101, 1}},
		 {1, 2, 2},
		 {2, 0, 0}},
		{"three heads leave wire as it is",
		 {{100, 100, 0}, {99, 99, 1}, {99, 100, 1}, {99, 101, 1}},
		 {0, 2, 2, 2},
		 {0, 0, 0, 0}},
		{"a head does not come back into its tail",
		 {{100, 100, 1}, {101, 100, 2}, {102, 100, 0}},
		 {2, 0, 0},
		 {0, 0, 0}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		auto sim = NewWorld();
		sim->rng.Seed(1);
		std::vector<int> ids;
		for (const Cell &cell : c.cells)
		{
			int i = Place(*sim, PT_WIRE, cell.x, cell.y);
			sim->parts[i].ctype = cell.state;
			// Kept in the order of the cells, so index k means the same cell in ids, afterOne and
			// afterTwo.
			ids.push_back(i);
		}
		Frames(*sim);
		for (size_t k = 0; k < ids.size(); k++)
			EXPECT_EQ(sim->parts[ids[k]].ctype, c.afterOne[k]) << "cell " << k << " after one frame";
		Frames(*sim);
		for (size_t k = 0; k < ids.size(); k++)
			EXPECT_EQ(sim->parts[ids[k]].ctype, c.afterTwo[k]) << "cell " << k << " after two frames";
	}
}

TEST(Wire, TakesCurrentFromPSiliconAndGivesItToNSilicon)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int in = Place(*sim, PT_WIRE, 100, 100);
	// Ten cells from the other wire, so within the single frame neither half of the test can
	// influence the other.
	int out = Place(*sim, PT_WIRE, 110, 100);
	int nscn = Place(*sim, PT_NSCN, 111, 100);
	PlaceSpark(*sim, PT_PSCN, 99, 100);
	// Sparking a wire with the brush's operation makes it a head as well.
	ASSERT_EQ(sim->create_part(-1, 110, 100, PT_SPRK), out);

	Frames(*sim);
	EXPECT_EQ(sim->parts[in].ctype, 1);
	EXPECT_TRUE(IsSparkOf(*sim, nscn, PT_NSCN));
	EXPECT_EQ(sim->parts[nscn].life, 4);
}

TEST(Wifi, ChannelFollowsTemperature)
{
	const struct
	{
		float temp;
		int channel;
	} cases[] = {
		{0.0f, 0}, {173.1f, 1}, {173.2f, 2}, {300.0f, 3}, {350.0f, 3}, {473.2f, 5}, {9999.0f, 100},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.temp);
		auto sim = NewWorld();
		int i = Place(*sim, PT_WIFI, 100, 100);
		sim->parts[i].temp = c.temp;
		Frames(*sim);
		EXPECT_EQ(sim->parts[i].tmp, c.channel);
	}
}

TEST(Wifi, CurrentReachesTransmittersOnTheSameChannelNextFrame)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	int sender = Place(*sim, PT_WIFI, 100, 100);
	sim->parts[sender].temp = 300.0f;
	int metl = Place(*sim, PT_METL, 101, 100);
	int sameChannel = Place(*sim, PT_WIFI, 200, 100);
	// 320 differs from the sender's 300 but also gives channel 3, so it is the channel that must
	// match and not the temperature; 450 below gives channel 4.
	sim->parts[sameChannel].temp = 320.0f;
	int receiver = Place(*sim, PT_PSCN, 201, 100);
	int insulated = Place(*sim, PT_INWR, 199, 100);
	int otherChannel = Place(*sim, PT_WIFI, 300, 100);
	sim->parts[otherChannel].temp = 450.0f;
	int deaf = Place(*sim, PT_PSCN, 301, 100);
	ASSERT_EQ(sim->create_part(-1, 101, 100, PT_SPRK), metl);

	Frames(*sim);
	// After the first frame the signal is only noted for channel 3 and the receiver is still plain
	// silicon; the second frame delivers it.
	EXPECT_EQ(sim->wireless[3][1], 1);
	EXPECT_EQ(sim->parts[receiver].type, PT_PSCN);
	Frames(*sim);
	EXPECT_TRUE(IsSparkOf(*sim, receiver, PT_PSCN));
	EXPECT_TRUE(IsSparkOf(*sim, insulated, PT_INWR));
	EXPECT_EQ(sim->parts[deaf].type, PT_PSCN);
	(void)otherChannel;
}

TEST(Wifi, NSiliconSparksDoNotTransmit)
{
	auto sim = NewWorld();
	int wifi = Place(*sim, PT_WIFI, 100, 100);
	PlaceSpark(*sim, PT_NSCN, 101, 100);
	Frames(*sim);
	// The transmitter keeps the temperature it was placed with, which gives channel 3, so that is
	// the entry a transmission would have marked.
	EXPECT_EQ(sim->parts[wifi].tmp, 3);
	EXPECT_EQ(sim->wireless[3][1], 0);
	EXPECT_EQ(sim->wirelessCountdown, 0);
}
