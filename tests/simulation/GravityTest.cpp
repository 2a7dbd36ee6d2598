/*
 * Drives the gravity solver in two ways. Most tests go through its worker thread: they put mass
 * into gravmap, call gravity_update_async each frame and poll, because the field appears only when
 * the worker has finished a step. One test fills the th_ arrays itself and calls update_grav with
 * no worker running, so that the result can be compared bit by bit. The mask tests point bmap at a
 * wall grid and then call gravity_mask, in that order, before they read gravMask.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
using Walls = uint8_t[CellRows][CellColumns];

// The field runs on the worker's clock: deposit every frame until the result shows.
bool RunFrames(Gravity &g, const std::function<void()> &deposit, const std::function<bool()> &seen)
{
	// With a sleep of 200 microseconds per try, 20000 tries allow at least four seconds. After
	// that the caller gets false and its assertion fails, instead of the test hanging.
	for (int frame = 0; frame < 20000; frame++)
	{
		// The mass has to be laid down again before each update, since the exchange empties
		// gravmap. A frame without it would look to the worker like the mass had gone.
		deposit();
		g.gravity_update_async();
		if (seen())
			return true;
		std::this_thread::sleep_for(std::chrono::microseconds(200));
	}
	return false;
}

// The comparison is exact, with no tolerance: a tiny remainder or a NaN in either force or in the
// potential gives false.
bool FieldIsZero(const Gravity &g)
{
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			if (g.gravx[y][x] != 0.0f || g.gravy[y][x] != 0.0f || g.gravp[y][x] != 0.0f)
				return false;
	return true;
}

// Both corners are inclusive and nothing is clipped here, so they must lie inside the grid.
void Ring(Walls &walls, int x1, int y1, int x2, int y2)
{
	for (int x = x1; x <= x2; x++)
		walls[y1][x] = walls[y2][x] = WL_GRAV;
	for (int y = y1; y <= y2; y++)
		walls[y][x1] = walls[y][x2] = WL_GRAV;
}

// The product, 3.3365, is kept as a double so that each expected value is rounded to float just
// once, at the cast.
const double Pull = 5.0f * 0.6673;  // a mass of 5 times the gravitational constant
}

TEST(Gravity, FieldNearASingleMass)
{
	auto g = std::make_unique<Gravity>();
	g->Clear();
	ASSERT_TRUE(g->start_grav_async());
	// Depositing the same 5 each frame does not build up the field: a step adds only the change in
	// mass, so after the first one the contribution is 5 - 5 = 0.
	ASSERT_TRUE(RunFrames(*g, [&] { g->gravmap[50][50] = 5.0f; }, [&] { return g->gravx[50][51] != 0.0f; }));

	// Each neighbour is pulled back towards the mass; the potential is the same all round.
	EXPECT_EQ(g->gravx[50][51], (float)-Pull);
	// Arrays are indexed [y][x]: this is the left neighbour, pulled in the positive x direction.
	EXPECT_EQ(g->gravx[50][49], (float)Pull);
	EXPECT_EQ(g->gravy[51][50], (float)-Pull);
	EXPECT_EQ(g->gravy[49][50], (float)Pull);
	EXPECT_EQ(g->gravp[50][51], (float)Pull);
	EXPECT_EQ(g->gravy[50][51], 0.0f);
	// The cell does not pull itself.
	EXPECT_EQ(g->gravx[50][50], 0.0f);
	EXPECT_EQ(g->gravp[50][50], 0.0f);
	// Three across and four down: r = 5.
	EXPECT_EQ(g->gravx[54][53], (float)(Pull * -3 / 125.0));
	// The direction (-3/5, -4/5) times 1/25 gives the factors -3/125 and -4/125.
	EXPECT_EQ(g->gravy[54][53], (float)(Pull * -4 / 125.0));
	// The potential falls with the square of the distance, not with the distance: 3.3365 / 25.
	EXPECT_EQ(g->gravp[54][53], (float)(Pull / 25.0));

	// Stopping zeroes the field at once; a new start begins from an empty field.
	g->stop_grav_async();
	EXPECT_EQ(g->enabled, 0);
	EXPECT_TRUE(FieldIsZero(*g));
	ASSERT_TRUE(g->start_grav_async());
	EXPECT_TRUE(FieldIsZero(*g));
	// These frames deposit nothing. A worker that still remembered the old mass of 5 would see a
	// change of -5 and produce a field.
	for (int frame = 0; frame < 50; frame++)
	{
		g->gravity_update_async();
		std::this_thread::sleep_for(std::chrono::microseconds(200));
	}
	EXPECT_TRUE(FieldIsZero(*g));
}

TEST(Gravity, EveryExchangeEmptiesTheMassGrid)
{
	auto g = std::make_unique<Gravity>();
	g->Clear();
	ASSERT_TRUE(g->start_grav_async());
	// There is no wait between the calls, so the grid must come back empty however far the worker
	// has got.
	for (int frame = 0; frame < 20; frame++)
	{
		g->gravmap[10][10] = 1.0f;
		g->gravity_update_async();
		EXPECT_EQ(g->gravmap[10][10], 0.0f);
	}
}

TEST(Gravity, MassInAMaskedRegionIsRemovedAndTheFieldThereIsZero)
{
	auto g = std::make_unique<Gravity>();
	Walls walls{};
	Ring(walls, 10, 10, 30, 30);
	g->bmap = walls;
	g->gravity_mask();
	ASSERT_TRUE(g->start_grav_async());
	ASSERT_TRUE(RunFrames(
		*g,
		[&] {
			g->gravmap[20][20] = 5.0f;
			// The outside mass also serves as the signal that a step is done, because the masked
			// force inside stays zero. Its potential still reaches cell (20, 20): r squared is 80
			// * 80 + 40 * 40 = 8000, giving about 0.0004.
			g->gravmap[60][100] = 5.0f;
		},
		[&] { return g->gravx[60][101] != 0.0f; }));

	// Only the mass outside pulls: the one inside was removed before the step.
	EXPECT_EQ(g->gravx[60][101], (float)-Pull);
	// The bounds include the ring itself, as wall cells are masked too.
	for (int y = 10; y <= 30; y++)
		for (int x = 10; x <= 30; x++)
		{
			ASSERT_EQ(g->gravx[y][x], 0.0f) << x << "," << y;
			ASSERT_EQ(g->gravy[y][x], 0.0f) << x << "," << y;
		}
	// The potential is not masked.
	EXPECT_NE(g->gravp[20][20], 0.0f);
}

TEST(Gravity, MaskOfEnclosedAndOpenRegions)
{
	const struct
	{
		const char *what;
		// A coordinate of -1, 96 or 153 lies one step outside the grid of 96 rows and 153 columns,
		// so that side of the ring is never drawn.
		int x1, y1, x2, y2;  // ring of gravity wall, clipped to the grid
		bool open;
	} cases[] = {
		{"closed box", 10, 10, 30, 30, false},
		{"box through the top row", 10, -1, 30, 30, true},
		{"box through the bottom row", 10, 50, 30, 96, true},
		{"box through the left column", -1, 10, 30, 30, true},
		{"box through the right column", 130, 10, 153, 30, true},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.what);
		auto g = std::make_unique<Gravity>();
		Walls walls{};
		// The loops are clipped but the comparison uses the unclipped corners. For the box
		// starting at y1 = -1, no row equals -1 and the sides simply run up to row 0.
		for (int y = std::max(c.y1, 0); y <= std::min(c.y2, CellRows - 1); y++)
			for (int x = std::max(c.x1, 0); x <= std::min(c.x2, CellColumns - 1); x++)
				if (x == c.x1 || x == c.x2 || y == c.y1 || y == c.y2)
					walls[y][x] = WL_GRAV;
		g->bmap = walls;
		g->gravity_mask();
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
			{
				bool wall = walls[y][x] == WL_GRAV;
				bool inside = x > c.x1 && x < c.x2 && y > c.y1 && y < c.y2;
				// Wall cells are 0 in open and closed boxes alike. Cell (20, 20) is 0 in the
				// closed box but all ones in the box through the top row.
				unsigned expected = wall || (inside && !c.open) ? 0u : 0xFFFFFFFFu;
				ASSERT_EQ(g->gravMask[y][x], expected) << x << "," << y;
			}
		// Clear unmasks every cell until the mask is computed again.
		g->Clear();
		for (int y = 0; y < CellRows; y++)
			for (int x = 0; x < CellColumns; x++)
			{
				ASSERT_EQ(g->gravMask[y][x], 0xFFFFFFFFu);
			}
	}
}

TEST(Gravity, WorldMasksRegionsClosedByGravityWalls)
{
	auto sim = std::make_unique<Simulation>();
	// These are pixel coordinates, four to a cell: 40 to 120 becomes cells 10 to 30, the units in
	// which gravMask is read below.
	sim->CreateWallBox(40, 40, 120, 40, WL_GRAV);
	sim->CreateWallBox(40, 120, 120, 120, WL_GRAV);
	sim->CreateWallBox(40, 40, 40, 120, WL_GRAV);
	sim->CreateWallBox(120, 40, 120, 120, WL_GRAV);
	EXPECT_TRUE(sim->gravWallChanged);
	sim->grav->gravity_mask();
	EXPECT_EQ(sim->gravMask[20][20], 0u);
	EXPECT_EQ(sim->gravMask[10][10], 0u);
	EXPECT_NE(sim->gravMask[40][40], 0u);
	EXPECT_NE(sim->gravMask[5][5], 0u);
}

TEST(Gravity, StartingAndStoppingManyTimesNeverHangs)
{
	auto g = std::make_unique<Gravity>();
	g->Clear();
	for (int round = 0; round < 300; round++)
	{
		ASSERT_TRUE(g->start_grav_async());
		ASSERT_EQ(g->enabled, 1);
		// Between 0 and 3 frames run, so some rounds stop the worker right after starting it.
		for (int frame = 0; frame < round % 4; frame++)
		{
			g->gravmap[round % CellRows][round % CellColumns] = 1.0f;
			g->gravity_update_async();
			if (round % 2)
				std::this_thread::yield();
		}
		if (round % 5 == 0)
		{
			ASSERT_TRUE(g->start_grav_async());  // restart while running
		}
		g->stop_grav_async();
		ASSERT_EQ(g->enabled, 0);
	}
	g->stop_grav_async();  // stopping a stopped worker is harmless
	EXPECT_TRUE(FieldIsZero(*g));
}

TEST(Gravity, StopDuringALongStep)
{
	for (int round = 0; round < 3; round++)
	{
		auto g = std::make_unique<Gravity>();
		g->Clear();
		ASSERT_TRUE(g->start_grav_async());
		// Mass in every cell makes a step of 14688 changed cells; stopping must not wait for it.
		for (int frame = 0; frame < 5; frame++)
		{
			// The value grows each frame because a cell whose mass has not changed is skipped. All
			// 14688 cells acting on one another make about 216 million pairs.
			for (int y = 0; y < CellRows; y++)
				for (int x = 0; x < CellColumns; x++)
					g->gravmap[y][x] = 1.0f + frame;
			g->gravity_update_async();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		g->stop_grav_async();
		EXPECT_EQ(g->enabled, 0);
	}
}

TEST(Gravity, WorkerStepMatchesThePlainDoubleLoop)
{
	auto g = std::make_unique<Gravity>();
	g->Clear();
	std::vector<float> mass(CellRows * CellColumns), oldMass(CellRows * CellColumns);
	std::vector<float> fx(CellRows * CellColumns), fy(CellRows * CellColumns), fp(CellRows * CellColumns);
	RandomGenerator rng(1);
	for (int n = 0; n < 40; n++)
	{
		// A cell can be drawn twice. The later draw overwrites it before the solver sees either
		// grid, so solver and reference still start alike.
		int cell = rng() % (CellRows * CellColumns);
		mass[cell] = (float)(rng() % 2000 - 1000) / 7.0f;
		if (n % 5 == 0)
			oldMass[cell] = mass[cell];  // unchanged: contributes nothing
		else if (n % 3 == 0)
			oldMass[cell] = (float)(rng() % 100) / 3.0f;
	}
	// The field starts with non-zero values, which shows that a step adds to what is there.
	for (int c = 0; c < CellRows * CellColumns; c++)
	{
		fx[c] = (float)(rng() % 200 - 100) / 9.0f;
		fy[c] = (float)(rng() % 200 - 100) / 11.0f;
		fp[c] = (float)(rng() % 200) / 13.0f;
	}
	memcpy(g->th_gravmap, mass.data(), mass.size() * sizeof(float));
	memcpy(g->th_ogravmap, oldMass.data(), oldMass.size() * sizeof(float));
	memcpy(g->th_gravx, fx.data(), fx.size() * sizeof(float));
	memcpy(g->th_gravy, fy.data(), fy.size() * sizeof(float));
	memcpy(g->th_gravp, fp.data(), fp.size() * sizeof(float));
	g->update_grav();

	// The plain loop: sources row by row, each pulling every other cell row by row.
	for (int i = 0; i < CellRows; i++)
		for (int j = 0; j < CellColumns; j++)
		{
			float m = mass[i * CellColumns + j], om = oldMass[i * CellColumns + j];
			if (m == om)
				continue;
			// The subtraction is done in float and the product in double. The reference must keep
			// this mix of types and the order of the sums, or the last bits would differ.
			double dm = (m - om) * 0.6673;
			for (int k = 0; k < CellRows; k++)
				for (int l = 0; l < CellColumns; l++)
				{
					// At the source's own cell r is 0 and the divisions below would break down.
					if (k == i && l == j)
						continue;
					int dx = j - l, dy = i - k;
					float r = sqrtf((float)(dx * dx + dy * dy));
					float r3 = powf(r, 3.0f);
					fx[k * CellColumns + l] += dm * dx / r3;
					fy[k * CellColumns + l] += dm * dy / r3;
					fp[k * CellColumns + l] += dm / (r * r);
				}
		}
	EXPECT_EQ(memcmp(g->th_gravx, fx.data(), fx.size() * sizeof(float)), 0);
	EXPECT_EQ(memcmp(g->th_gravy, fy.data(), fy.size() * sizeof(float)), 0);
	EXPECT_EQ(memcmp(g->th_gravp, fp.data(), fp.size() * sizeof(float)), 0);
	// The new mass becomes the old one, so the next step starts from it.
	EXPECT_EQ(memcmp(g->th_ogravmap, mass.data(), mass.size() * sizeof(float)), 0);
	EXPECT_EQ(g->changed, 1);
}

TEST(Gravity, BilinearResampling)
{
	const float src[4] = {0, 1, 2, 3};
	float dst[16];
	Gravity::bilinear_interpolation(src, dst, 2, 2, 4, 4);
	// Each target step is half a source cell, and past the last source cell the edge value
	// repeats. Entry 5 lies midway between all four sources: (0 + 1 + 2 + 3) / 4 = 1.5.
	const float expected[16] = {0, 0.5f, 1, 1, 1, 1.5f, 2, 2, 2, 2.5f, 3, 3, 2, 2.5f, 3, 3};
	for (int i = 0; i < 16; i++)
	{
		EXPECT_EQ(dst[i], expected[i]) << i;
	}

	// A target size of zero or below must write nothing; 7 does not occur in the source, so a
	// stray write would show.
	float untouched[4] = {7, 7, 7, 7};
	Gravity::bilinear_interpolation(src, untouched, 2, 2, 0, 2);
	Gravity::bilinear_interpolation(src, untouched, 2, 2, 2, -1);
	for (float v : untouched)
	{
		EXPECT_EQ(v, 7.0f);
	}

	float same[4];
	Gravity::bilinear_interpolation(src, same, 2, 2, 2, 2);
	for (int i = 0; i < 4; i++)
	{
		EXPECT_EQ(same[i], src[i]);
	}
}
