// Electrical and photon helpers: powering wall networks, sparking INST bodies, junction
// sparks, the gravity at a point, orbit packing, wavelength bands, arcs and midpoints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "simulation/Simulation.h"
#include "simulation/TestWorld.h"

namespace
{
// Takes the column first, whereas the map is indexed by row first; Power below swaps them in the
// same way.
void SetCell(Simulation &sim, int cx, int cy, int wall)
{
	sim.wallMap[cy][cx] = (uint8_t)wall;
}

int Power(const Simulation &sim, int cx, int cy)
{
	return sim.wallPowerMap[cy][cx];
}
}

TEST(SetEmap, PowersAConnectedLineOnce)
{
	auto sim = NewWorld();
	SetCell(*sim, 5, 5, WL_WALL);
	sim->set_emap(5, 5);
	// WL_WALL does not conduct, so starting on it powers nothing.
	EXPECT_EQ(Power(*sim, 5, 5), 0);

	for (int cx = 10; cx < 20; cx++)
		SetCell(*sim, cx, 20, WL_ALLOWALLELEC);
	SetCell(*sim, 21, 20, WL_ALLOWALLELEC);  // not connected
	// Starting in the middle shows that the power spreads both ways. Cell 20 is left without a
	// wall, which cuts off cell 21.
	sim->set_emap(14, 20);
	for (int cx = 10; cx < 20; cx++)
		EXPECT_EQ(Power(*sim, cx, 20), 16) << cx;
	EXPECT_EQ(Power(*sim, 21, 20), 0);

	// Still on (above 7): a second call changes nothing.
	for (int cx = 10; cx < 20; cx++)
		sim->wallPowerMap[20][cx] = 12;
	sim->set_emap(10, 20);
	for (int cx = 10; cx < 20; cx++)
		EXPECT_EQ(Power(*sim, cx, 20), 12) << cx;

	// Cells off the grid count as not conductive.
	SetCell(*sim, 0, 0, WL_ALLOWALLELEC);
	sim->set_emap(0, 0);
	EXPECT_EQ(Power(*sim, 0, 0), 16);
	// Neither start is on the grid. There is no result to compare; the calls only have to return
	// without touching the arrays out of range.
	sim->set_emap(-1, 0);
	sim->set_emap(0, CellRows);
}

TEST(SetEmap, WiresCrossWithoutConnectingAndJoinAtJunctions)
{
	auto sim = NewWorld();
	// A horizontal wire on row 30 crossed by a vertical wire on column 20.
	for (int cx = 10; cx <= 30; cx++)
		SetCell(*sim, cx, 30, WL_WALLELEC);
	for (int cy = 25; cy <= 35; cy++)
		SetCell(*sim, 20, cy, WL_WALLELEC);

	sim->set_emap(20, 25);
	for (int cy = 25; cy <= 35; cy++)
		EXPECT_EQ(Power(*sim, 20, cy), cy == 30 ? 0 : 16) << cy;
	EXPECT_EQ(Power(*sim, 10, 30), 0);

	// Cells still above 7 would make the next call do nothing, so the power is cleared between the
	// two directions.
	memset(sim->wallPowerMap, 0, sizeof(sim->wallPowerMap));
	sim->set_emap(10, 30);
	for (int cx = 10; cx <= 30; cx++)
		EXPECT_EQ(Power(*sim, cx, 30), 16) << cx;
	EXPECT_EQ(Power(*sim, 20, 29), 0);
	EXPECT_EQ(Power(*sim, 20, 31), 0);

	// A wire that ends on another joins it.
	auto tee = NewWorld();
	for (int cx = 10; cx <= 30; cx++)
		SetCell(*tee, cx, 30, WL_DETECT);
	// The column stops at row 29, directly above the horizontal wire, so this is a junction and
	// not a crossing. The two wall types differ and still conduct into each other.
	for (int cy = 25; cy <= 29; cy++)
		SetCell(*tee, 20, cy, WL_EHOLE);
	tee->set_emap(10, 30);
	for (int cy = 25; cy <= 29; cy++)
		EXPECT_EQ(Power(*tee, 20, cy), 16) << cy;
}

TEST(FloodINST, SparksTheConnectedBodyAndJumpsCrossings)
{
	auto sim = NewWorld();
	std::vector<int> column, row;
	for (int y = 40; y <= 60; y++)
		column.push_back(Place(*sim, PT_INST, 50, y));
	for (int x = 40; x <= 60; x++)
		if (x != 50)
			row.push_back(Place(*sim, PT_INST, x, 50));

	EXPECT_EQ(sim->FloodINST(50, 40, PT_SPRK, PT_INST), 1);
	for (size_t k = 0; k < column.size(); k++)
		EXPECT_EQ(sim->parts[column[k]].type, k == 10 ? PT_INST : PT_SPRK) << k;
	for (int i : row)
		EXPECT_EQ(sim->parts[i].type, PT_INST);
}

TEST(FloodINST, RefusesAnythingButAnUnsparkedBody)
{
	auto sim = NewWorld();
	int tired = Place(*sim, PT_INST, 30, 30);
	// A life other than zero marks a particle that cannot be sparked yet, so the body is refused
	// from this start.
	sim->parts[tired].life = 3;
	Place(*sim, PT_INST, 31, 30);
	EXPECT_EQ(sim->FloodINST(30, 30, PT_SPRK, PT_INST), 1);
	EXPECT_EQ(sim->parts[tired].type, PT_INST);
	EXPECT_EQ(sim->FloodINST(40, 40, PT_SPRK, PT_INST), 1);
	EXPECT_EQ(sim->FloodINST(-3, 40, PT_SPRK, PT_INST), 1);
	// With cm -1 and no element to make, the body is whatever is under the start.
	EXPECT_EQ(sim->FloodINST(40, 40, 0, -1), 0);
	// The two particles placed above took slots 0 and 1. The free list still begins at 2, so none
	// of these calls used up a slot.
	EXPECT_EQ(sim->freeListHead, 2);
}

TEST(FloodINST, ReportsNothingCreated)
{
	auto sim = NewWorld();
	// Sparking turns only conductors into SPRK; a body of sand gives nothing.
	Place(*sim, PT_SAND, 70, 70);
	Place(*sim, PT_SAND, 71, 70);
	EXPECT_EQ(sim->FloodINST(70, 70, PT_SPRK, PT_SAND), 0);
	EXPECT_EQ(TypeAt(*sim, 70, 70), PT_SAND);
}

TEST(Junctions, PhotoelectricEffectAndPnJunction)
{
	auto sim = NewWorld();
	int pscn = Place(*sim, PT_PSCN, 20, 20);
	// On its own the PSCN particle does not react; it needs the NSCN neighbour placed below.
	sim->photoelectric_effect(20, 20);
	EXPECT_EQ(sim->parts[pscn].type, PT_PSCN);
	Place(*sim, PT_NSCN, 20, 21);
	sim->photoelectric_effect(20, 20);
	EXPECT_EQ(sim->parts[pscn].type, PT_SPRK);
	// The spark keeps the original element in ctype, so that it can be told what the particle was.
	EXPECT_EQ(sim->parts[pscn].ctype, PT_PSCN);
	EXPECT_EQ(sim->parts[pscn].life, 4);
	// One start is off the field and the other is its last corner, whose neighbours lie partly
	// outside; both calls only have to return.
	sim->photoelectric_effect(-1, 20);
	sim->photoelectric_effect(611, 383);

	int nscn = Place(*sim, PT_NSCN, 30, 20);
	EXPECT_EQ(sim->pn_junction_sprk(30, 20, PT_PSCN), 0);
	EXPECT_EQ(sim->pn_junction_sprk(30, 20, PT_NSCN), 1);
	EXPECT_EQ(sim->parts[nscn].type, PT_SPRK);
	EXPECT_EQ(sim->parts[nscn].ctype, PT_NSCN);
	// The same call worked a moment ago, but the pixel now holds PT_SPRK and no longer matches
	// PT_NSCN.
	EXPECT_EQ(sim->pn_junction_sprk(30, 20, PT_NSCN), 0);
	EXPECT_EQ(sim->pn_junction_sprk(40, 20, PT_NONE), 0);
}

TEST(GetGravityField, ByGravityMode)
{
	auto sim = NewWorld();
	float gx, gy;
	sim->GetGravityField(100, 100, 0.5f, 1.0f, gx, gy);
	EXPECT_EQ(gx, 0.0f);
	// Mode 0 pulls straight down with the third argument, the 0.5 passed in.
	EXPECT_EQ(gy, 0.5f);

	sim->gravityMode = 1;
	sim->GetGravityField(100, 100, 0.5f, 1.0f, gx, gy);
	EXPECT_EQ(gx, 0.0f);
	EXPECT_EQ(gy, 0.0f);

	sim->gravityMode = 2;
	// Mode 2 pulls towards the field's centre, (612 / 2, 384 / 2) = (306, 192). This point is 100
	// pixels to the right of it, so the pull is to the left at full strength.
	sim->GetGravityField(406, 192, 0.5f, 1.0f, gx, gy);
	EXPECT_FLOAT_EQ(gx, -0.5f);
	EXPECT_FLOAT_EQ(gy, 0.0f);
	// At the centre the distance is 0 and there is no direction to pull in, so the result must be
	// zero and not a division by zero.
	sim->GetGravityField(306, 192, 0.5f, 1.0f, gx, gy);
	EXPECT_EQ(gx, 0.0f);
	EXPECT_EQ(gy, 0.0f);

	// The Newtonian field of the cell, scaled.
	sim->gravityMode = 1;
	// Pixel (101, 102) lies in cell (25, 25). Mode 1 adds nothing of its own, so the results are
	// the cell's values times the fourth argument: 2 * 0.25 = 0.5 and -4 * 0.25 = -1.
	sim->gravX[25][25] = 2.0f;
	sim->gravY[25][25] = -4.0f;
	sim->GetGravityField(101, 102, 0.5f, 0.25f, gx, gy);
	EXPECT_EQ(gx, 0.5f);
	EXPECT_EQ(gy, -1.0f);
	sim->gravX[25][25] = sim->gravY[25][25] = 0;
}

TEST(OrbitalParts, PackAndUnpackRoundTrip)
{
	auto sim = NewWorld();
	int r1[4], r2[4];
	sim->orbitalparts_get((int)0xFF80017Fu, 0x00010203, r1, r2);
	// The lowest byte comes first. The bytes 0x80 and 0xFF have their top bit set and must come
	// out as positive numbers, without sign extension.
	EXPECT_EQ(std::vector<int>(r1, r1 + 4), (std::vector<int>{0x7F, 0x01, 0x80, 0xFF}));
	EXPECT_EQ(std::vector<int>(r2, r2 + 4), (std::vector<int>{0x03, 0x02, 0x01, 0x00}));
	int b1 = 0, b2 = 0;
	sim->orbitalparts_set(&b1, &b2, r1, r2);
	EXPECT_EQ(b1, (int)0xFF80017Fu);
	EXPECT_EQ(b2, 0x00010203);
}

TEST(WavelengthBin, PicksABandOfFourOrFiveAdjacentWavelengths)
{
	auto sim = NewWorld();
	int none = 0;
	// No wavelength bit is set, so there is no band to choose and the result is -1.
	EXPECT_EQ(sim->get_wavelength_bin(&none), -1);
	int narrow = 0x1F;
	EXPECT_EQ(sim->get_wavelength_bin(&narrow), 4);
	EXPECT_EQ(narrow, 0x1F);

	// A fixed seed makes the random choice of band repeatable.
	sim->rng.Seed(1);
	for (int k = 0; k < 50; k++)
	{
		int white = 0x3FFFFFFF;
		int bin = sim->get_wavelength_bin(&white);
		EXPECT_GE(bin, 3);
		EXPECT_LE(bin, 52);
		// Finds the lowest bit left in the mask; shifting by it shows whether the rest is one
		// solid run of four or five bits.
		int low = 0;
		while (!(white & (1 << low)))
			low++;
		int band = white >> low;
		EXPECT_TRUE(band == 0xF || band == 0x1F) << std::hex << white;
		// The bin encodes twice the middle of the band: bits 0 to 4 give 4, and bits 0 to 3 give
		// 3. The upper limit of 52 is a run of five starting at bit 24.
		EXPECT_EQ(bin, band == 0x1F ? 2 * low + 4 : 2 * low + 3);
	}
}

TEST(CreateArc, WithoutVarianceDrawsAStraightChain)
{
	auto sim = NewWorld();
	sim->create_arc(10, 10, 30, 10, 4, 0, PT_METL, 0);
	for (int x = 10; x <= 30; x++)
		EXPECT_EQ(TypeAt(*sim, x, 10), PT_METL) << x;
	// The segments share their joints, so columns 10 to 30 hold exactly 21 particles. The negative
	// variance below gives a straight chain too.
	EXPECT_EQ(sim->elementCount[PT_METL], 21);

	sim->create_arc(10, 50, 10, 60, 2, -3, PT_METL, 0);
	for (int y = 50; y <= 60; y++)
		EXPECT_EQ(TypeAt(*sim, 10, y), PT_METL) << y;
}

TEST(CreateArc, VarianceDisplacesMidpointsButKeepsTheEnds)
{
	auto sim = NewWorld();
	sim->rng.Seed(1);
	sim->create_arc(100, 100, 160, 100, 5, 20, PT_METL, 0);
	EXPECT_EQ(TypeAt(*sim, 100, 100), PT_METL);
	EXPECT_EQ(TypeAt(*sim, 160, 100), PT_METL);
	// An unbroken chain from x 100 to 160 needs a particle in each of the 61 columns, however far
	// it strays up or down.
	EXPECT_GE(sim->elementCount[PT_METL], 61);
	for (int y = 0; y < FieldHeight; y++)
	{
		for (int x = 0; x < FieldWidth; x++)
		{
			if (TYP(sim->pmap[y][x]) == PT_METL)
			{
				EXPECT_LE(std::abs(y - 100), 60) << x << "," << y;
			}
		}
	}
}

TEST(CreateLine, OnePixelLineFillsDiagonalGaps)
{
	auto sim = NewWorld();
	sim->CreateLine(0, 0, 3, 1, PT_DUST);
	const int expected[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}};
	for (int k = 0; k < 5; k++)
	{
		EXPECT_EQ(sim->parts[k].x, (float)expected[k][0]) << k;
		EXPECT_EQ(sim->parts[k].y, (float)expected[k][1]) << k;
	}
	EXPECT_EQ(sim->elementCount[PT_DUST], 5);

	// Steep lines walk along y; the value bits reach create_part.
	sim->CreateLine(50, 50, 51, 54, PT_LIFE | (2 << 9));
	for (int y = 50; y <= 54; y++)
		EXPECT_TRUE(TypeAt(*sim, 50, y) == PT_LIFE || TypeAt(*sim, 51, y) == PT_LIFE) << y;
	EXPECT_EQ(sim->parts[sim->pmap[50][50] >> 9].ctype, 2);
}

TEST(PartsAvg, LooksBetweenTwoParticles)
{
	auto sim = NewWorld();
	int a = Place(*sim, PT_METL, 10, 10);
	int b = Place(*sim, PT_METL, 12, 10);
	// The pixel halfway between x 10 and x 12 is x 11, which is still empty.
	EXPECT_EQ(sim->parts_avg(a, b, PT_INSL), PT_NONE);
	Place(*sim, PT_INSL, 11, 10);
	EXPECT_EQ(sim->parts_avg(a, b, PT_INSL), PT_INSL);
	EXPECT_EQ(sim->parts_avg(a, b, PT_INSL), PT_INSL);
	// The midpoint holds PT_INSL, so asking for another element gives 0.
	EXPECT_EQ(sim->parts_avg(a, b, PT_NSCN), 0);
	int c = Place(*sim, PT_METL, 14, 10);
	Place(*sim, PT_NSCN, 13, 10);
	EXPECT_EQ(sim->parts_avg(b, c, PT_NSCN), PT_NSCN);
}
