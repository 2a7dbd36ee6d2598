/*
 * Tests the air model step by step: pressure, velocity and ambient heat grids are seeded by hand,
 * update_air or update_airh runs, and chosen cells are compared with values worked out from the
 * smoothing kernel. Seeds go in through the Simulation's grids and are read back there or through
 * its Air object, since both reach the same storage. The blocking maps are either filled by hand
 * or rebuilt from particles with RecalculateBlockAirMaps. Many comparisons are exact, so a change
 * in the order of float operations can fail them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
// Googletest builds a new fixture for each test, so grids, blocking maps and element changes start
// fresh every time.
class AirTest : public ::testing::Test
{
protected:
	// Must stay declared before air: members are initialised in declaration order, and the
	// reference is bound through this pointer.
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	Air &air = *sim->air;

	// The kernel is a flat 3 x 3 array, row by row: index 4 is the middle, odd indices share a
	// side with it, and the other even ones are corners.
	float CentreWeight() const { return air.kernel[4]; }
	float EdgeWeight() const { return air.kernel[3]; }
	float CornerWeight() const { return air.kernel[0]; }
};

// Takes a grid as a pointer to its first row. A NaN cell counts as non-zero, because NaN differs
// from 0.
bool AllZero(const float (*grid)[CellColumns])
{
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			if (grid[y][x] != 0.0f)
				return false;
	return true;
}
}

TEST_F(AirTest, KernelIsANormalisedGaussian)
{
	// The weights add up to one: 0.619347 + 4 x 0.0838195 + 4 x 0.0113437 is about 1, so smoothing
	// neither creates nor removes pressure.
	EXPECT_NEAR(CentreWeight(), 0.619347f, 1e-6f);
	EXPECT_NEAR(EdgeWeight(), 0.0838195f, 1e-7f);
	EXPECT_NEAR(CornerWeight(), 0.0113437f, 1e-7f);
	for (int k : {1, 3, 5, 7})
	{
		EXPECT_EQ(air.kernel[k], EdgeWeight());
	}
	for (int k : {0, 2, 6, 8})
	{
		EXPECT_EQ(air.kernel[k], CornerWeight());
	}
}

TEST_F(AirTest, FreshAirIsStillAtAmbientTemperature)
{
	EXPECT_EQ(air.airMode, 0);
	EXPECT_EQ(air.ambientAirTemp, 295.15f);
	EXPECT_TRUE(AllZero(air.pressure));
	EXPECT_TRUE(AllZero(air.velocityX));
	EXPECT_TRUE(AllZero(air.velocityY));
	EXPECT_EQ(air.ambientHeat[0][0], 295.15f);
	// The last cell of the 96 x 153 grid, so the fill is known to reach the far corner.
	EXPECT_EQ(air.ambientHeat[95][152], 295.15f);
}

TEST_F(AirTest, SinglePressureCellAfterOneStep)
{
	sim->pressure[50][50] = 10.0f;
	air.update_air();

	// Before smoothing: the divergence step leaves 10 x 0.9999 in the cell, and the gradient
	// step pushes air out of it at 0.4 times that to the left, right, up and down.
	const float p = 10.0f * 0.9999f;
	// p is 9.999, so v is about 3.9996.
	const float v = 0.4f * p;
	// Pressure is only smoothed: each neighbour takes its kernel share.
	EXPECT_EQ(sim->pressure[50][50], p * CentreWeight());
	// About 0.838 beside the cell and 0.113 at a corner.
	EXPECT_EQ(sim->pressure[50][49], p * EdgeWeight());
	EXPECT_EQ(sim->pressure[51][50], p * EdgeWeight());
	EXPECT_EQ(sim->pressure[49][49], p * CornerWeight());
	EXPECT_EQ(sim->pressure[52][50], 0.0f);

	// The cell's own velocity: the centre and left (or upper) neighbour sum to
	// (kc - ke) v, a fast enough flow to trace back to (48.5, 48.5), where the
	// velocity grids are empty, so only 0.7 of the sum stays.
	const float sum = CentreWeight() * v + EdgeWeight() * -v;
	// In numbers: (0.619347 - 0.0838195) x 3.9996 is about 2.142, and 0.7 of that is about 1.499.
	EXPECT_EQ(sim->velocityX[50][50], sum * 0.7f);
	EXPECT_EQ(sim->velocityY[50][50], sum * 0.7f);

	// Flow away from the high pressure on every side.
	EXPECT_LT(sim->velocityX[50][49], 0.0f);
	// The entry at column x holds the flow between x and x + 1. Flow out to the right is therefore
	// stored in the cell itself, and flow out to the left in column 49 as a negative value.
	EXPECT_GT(sim->velocityX[50][50], 0.0f);
	EXPECT_LT(sim->velocityY[49][50], 0.0f);
	EXPECT_GT(sim->velocityY[50][50], 0.0f);
	// Symmetric about the cell.
	EXPECT_EQ(sim->velocityX[50][49], sim->velocityY[49][50]);
	EXPECT_EQ(sim->pressure[50][51], sim->pressure[51][50]);
}

TEST_F(AirTest, Modes)
{
	// One row per air mode: whether pressure and velocity end up all zero, and whether the step
	// leaves the seeds exactly as written.
	const struct
	{
		int mode;
		bool pressureZero, velocityZero, unchanged;
	} cases[] = {
		{0, false, false, false},
		{1, true, false, false},
		{2, false, true, false},
		{3, true, true, false},
		{4, false, false, true},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.mode);
		// The cases share one simulation, so what the previous mode left behind has to go first.
		air.Clear();
		air.airMode = c.mode;
		sim->pressure[50][50] = 10.0f;
		sim->velocityX[30][30] = 2.0f;
		air.update_air();
		// The second step starts from the first one's output, so a mode has to hold over repeated
		// steps.
		air.update_air();
		EXPECT_EQ(AllZero(air.pressure), c.pressureZero);
		EXPECT_EQ(AllZero(air.velocityX) && AllZero(air.velocityY), c.velocityZero);
		if (c.unchanged)
		{
			EXPECT_EQ(sim->pressure[50][50], 10.0f);
			EXPECT_EQ(sim->velocityX[30][30], 2.0f);
			// The neighbour is still empty, so not even the smoothing ran.
			EXPECT_EQ(sim->pressure[50][51], 0.0f);
		}
	}
}

TEST_F(AirTest, ValuesAreClampedInTheNextStep)
{
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			// Direct writes are not limited, so the grids hold 1000 until the step runs.
			sim->pressure[y][x] = 1000.0f;
			sim->velocityX[y][x] = -1000.0f;
		}
	air.update_air();
	// Far from the edges all neighbours are equal, so the cell lands exactly on the limit;
	// elsewhere only the bound is checked.
	EXPECT_EQ(sim->pressure[50][50], 256.0f);
	EXPECT_EQ(sim->velocityX[50][50], -256.0f);
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			ASSERT_LE(std::fabs(sim->pressure[y][x]), 256.0f);
			ASSERT_LE(std::fabs(sim->velocityX[y][x]), 256.0f);
		}
}

// The console writes air values as typed: huge, infinite and NaN velocities and heat leave the
// steps defined (the sample position saturates) and the air far from them untouched.
TEST_F(AirTest, ValuesTheConsoleCanWriteLeaveTheStepsDefined)
{
	// Besides NaN and the infinities, 1e30 and 3e9 matter because they exceed the int range, which
	// ends near 2.1e9.
	const float bad[] = {NAN, INFINITY, -INFINITY, 1e30f, -1e30f, 3e9f};
	for (int k = 0; k < 6; k++)
	{
		const int x = 20 + 10 * k, y = 30;
		sim->velocityX[y][x] = bad[k];
		// The list runs backwards here and one column over, so neighbouring cells combine
		// different bad values: NaN in x sits beside 3e9 in y.
		sim->velocityY[y][x + 1] = bad[5 - k];
		sim->pressure[y + 1][x] = bad[k];
		sim->ambientHeat[y][x] = bad[k];
	}
	for (int step = 0; step < 3; step++)
	{
		air.update_air();
		air.update_airh();
	}
	// The nearest seeded column is 71, so this cell is 69 columns away. A stray NaN would fail
	// too, as it equals nothing.
	EXPECT_EQ(sim->velocityX[80][140], 0.0f);
	EXPECT_EQ(sim->pressure[80][140], 0.0f);
	EXPECT_EQ(sim->ambientHeat[80][140], air.ambientAirTemp);
}

TEST_F(AirTest, ClosedBoxKeepsItsPressure)
{
	// The walls are one cell thick on rows 30 and 50 and columns 40 and 60, leaving 19 x 19 cells
	// at pressure 5.
	for (int y = 30; y <= 50; y++)
		for (int x = 40; x <= 60; x++)
		{
			if (y == 30 || y == 50 || x == 40 || x == 60)
				air.blockAir[y][x] = 1;
			else
				sim->pressure[y][x] = 5.0f;
		}
	for (int step = 0; step < 100; step++)
		air.update_air();

	float inside = 0.0f;
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
		{
			// Wall cells are left out of both checks: they count neither as inside nor as outside.
			bool wall = (y >= 30 && y <= 50 && x >= 40 && x <= 60) && (y == 30 || y == 50 || x == 40 || x == 60);
			bool in = y > 30 && y < 50 && x > 40 && x < 60;
			if (in)
				inside += sim->pressure[y][x];
			else if (!wall)
			{
				ASSERT_EQ(sim->pressure[y][x], 0.0f) << x << "," << y;
				ASSERT_EQ(sim->velocityX[y][x], 0.0f) << x << "," << y;
				ASSERT_EQ(sim->velocityY[y][x], 0.0f) << x << "," << y;
			}
		}
	// A step keeps 0.9999 of the pressure, so 100 steps leave about 0.990 x 5 = 4.95 on average,
	// between the two bounds.
	EXPECT_GT(inside / (19 * 19), 4.9f);
	EXPECT_LT(inside / (19 * 19), 5.0f);
}

TEST_F(AirTest, FanCellsDriveTheAir)
{
	sim->wallMap[40][40] = WL_FAN;
	sim->fanVelocityX[40][40] = 1.5f;
	sim->fanVelocityY[40][40] = -0.5f;
	air.update_air();
	EXPECT_EQ(sim->velocityX[40][40], 1.5f);
	EXPECT_EQ(sim->velocityY[40][40], -0.5f);
	// A fan vector outside a FAN cell does nothing.
	sim->fanVelocityX[60][60] = 1.5f;
	// Clearing removes the first fan's flow. That fan still runs at (40, 40), but it is too far
	// away for one step to reach (60, 60).
	air.Clear();
	air.update_air();
	EXPECT_EQ(sim->velocityX[60][60], 0.0f);
}

TEST_F(AirTest, ClearAndInvert)
{
	sim->pressure[10][10] = 3.0f;
	sim->velocityX[10][10] = -2.0f;
	sim->velocityY[11][10] = 1.0f;
	sim->ambientHeat[10][10] = 500.0f;
	// Inverting flips the sign of pressure and both velocities and leaves heat alone.
	air.Invert();
	EXPECT_EQ(sim->pressure[10][10], -3.0f);
	EXPECT_EQ(sim->velocityX[10][10], 2.0f);
	EXPECT_EQ(sim->velocityY[11][10], -1.0f);
	EXPECT_EQ(sim->ambientHeat[10][10], 500.0f);
	air.Clear();
	EXPECT_TRUE(AllZero(air.pressure));
	EXPECT_TRUE(AllZero(air.velocityX));
	EXPECT_TRUE(AllZero(air.velocityY));
	// Clear empties pressure and velocity only; heat needs ClearAirH, which fills in the ambient
	// temperature set at that moment.
	EXPECT_EQ(sim->ambientHeat[10][10], 500.0f);
	air.ambientAirTemp = 300.0f;
	air.ClearAirH();
	EXPECT_EQ(sim->ambientHeat[10][10], 300.0f);
	EXPECT_EQ(sim->ambientHeat[95][0], 300.0f);
}

TEST_F(AirTest, HotAirRisesUnderVerticalGravity)
{
	for (int mode : {0, 1, 2})
	{
		SCOPED_TRACE(mode);
		// Clear drops the velocity gained in the previous mode but keeps heat, hence the refill
		// below.
		air.Clear();
		sim->gravityMode = mode;
		std::fill(&sim->ambientHeat[0][0], &sim->ambientHeat[0][0] + CellRows * CellColumns, 300.0f);
		sim->ambientHeat[49][50] = 400.0f;
		air.update_airh();
		// The cell under the hot one gains upward velocity: the difference over 5000.
		EXPECT_EQ(sim->velocityY[50][50], mode == 0 ? -(100.0f / 5000.0f) : 0.0f);
		// (400 - 300) / 5000 gives 0.02, negative because y grows downwards. The cells above and
		// beside gain nothing.
		EXPECT_EQ(sim->velocityY[48][50], 0.0f);
		EXPECT_EQ(sim->velocityY[50][51], 0.0f);
	}
}

TEST_F(AirTest, HotAirDoesNotRiseThroughInsulation)
{
	std::fill(&sim->ambientHeat[0][0], &sim->ambientHeat[0][0] + CellRows * CellColumns, 300.0f);
	sim->ambientHeat[49][50] = 400.0f;
	// 8 is the blocking bit. Setting it on the hot cell is enough to stop the cell below from
	// gaining speed, which it does in the test above.
	air.blockAirH[49][50] = 8;
	air.update_airh();
	EXPECT_EQ(sim->velocityY[50][50], 0.0f);
}

TEST_F(AirTest, EdgesReturnToAmbientTemperature)
{
	std::fill(&sim->ambientHeat[0][0], &sim->ambientHeat[0][0] + CellRows * CellColumns, 500.0f);
	// One step is enough to bring the outermost cells back from 500, while the uniform interior
	// has no difference to even out.
	air.update_airh();
	for (int x = 0; x < CellColumns; x++)
	{
		EXPECT_NEAR(sim->ambientHeat[0][x], 295.15f, 1e-3f);
		EXPECT_NEAR(sim->ambientHeat[95][x], 295.15f, 1e-3f);
	}
	for (int y = 0; y < CellRows; y++)
	{
		EXPECT_NEAR(sim->ambientHeat[y][0], 295.15f, 1e-3f);
		EXPECT_NEAR(sim->ambientHeat[y][152], 295.15f, 1e-3f);
	}
	EXPECT_NEAR(sim->ambientHeat[50][50], 500.0f, 1e-3f);
}

TEST_F(AirTest, InsulatedRingHoldsItsHeat)
{
	std::fill(&sim->ambientHeat[0][0], &sim->ambientHeat[0][0] + CellRows * CellColumns, 295.15f);
	for (int y = 30; y <= 50; y++)
		for (int x = 40; x <= 60; x++)
		{
			if (y == 30 || y == 50 || x == 40 || x == 60)
				air.blockAirH[y][x] = 8;
			else
				sim->ambientHeat[y][x] = 1000.0f;
		}
	for (int step = 0; step < 50; step++)
		air.update_airh();
	EXPECT_NEAR(sim->ambientHeat[40][50], 1000.0f, 1.0f);
	// These cells lie two outside the ring on the left, above and below.
	EXPECT_NEAR(sim->ambientHeat[40][38], 295.15f, 0.01f);
	EXPECT_NEAR(sim->ambientHeat[28][50], 295.15f, 0.01f);
	EXPECT_NEAR(sim->ambientHeat[52][50], 295.15f, 0.01f);

	// Without the ring the heat spreads out.
	auto open = std::make_unique<Simulation>();
	std::fill(&open->ambientHeat[0][0], &open->ambientHeat[0][0] + CellRows * CellColumns, 295.15f);
	for (int y = 31; y < 50; y++)
		for (int x = 41; x < 60; x++)
			open->ambientHeat[y][x] = 1000.0f;
	// The control needs its own simulation, because the ring is still in the first one's blocking
	// map. It shows that the ring, not slow spreading, kept the heat in.
	for (int step = 0; step < 50; step++)
		open->air->update_airh();
	EXPECT_GT(open->ambientHeat[40][38], 300.0f);
}

TEST_F(AirTest, ParticlesAddToTheBlockingMaps)
{
	// Writes the slot directly instead of creating a particle, so lastActiveIndex has to be raised
	// by hand for the slot to be within the used range.
	auto put = [&](int i, float x, float y, int type, int life) {
		sim->parts[i] = Particle{};
		sim->parts[i].type = type;
		sim->parts[i].x = x;
		sim->parts[i].y = y;
		sim->parts[i].life = life;
		sim->lastActiveIndex = std::max(sim->lastActiveIndex, i);
	};
	sim->elements[PT_SAND].HeatConduct = 0;    // always insulates
	sim->elements[PT_METL].HeatConduct = 255;  // never does
	put(0, 41.2f, 41.4f, PT_TTAN, 0);          // cell (10, 10)
	put(1, 81.0f, 41.0f, PT_HSWC, 0);          // cell (20, 10): off, insulates
	put(2, 121.0f, 41.0f, PT_HSWC, 10);        // cell (30, 10): on, goes by HeatConduct
	put(3, 161.0f, 41.0f, PT_SAND, 0);         // cell (40, 10)
	put(4, 201.0f, 41.0f, PT_METL, 0);         // cell (50, 10)
	// 612 / 4 is cell 153, one past the last column.
	put(5, 612.0f, 41.0f, PT_SAND, 0);         // outside the field: skipped
	// With 255 the switched-on HSWC does not insulate, while the switched-off one does so
	// regardless.
	sim->elements[PT_HSWC].HeatConduct = 255;

	air.RecalculateBlockAirMaps();
	EXPECT_EQ(air.blockAir[10][10], 1);
	EXPECT_EQ(air.blockAirH[10][10], 8);
	// The maps are indexed [row][column], so cell (20, 10) is [10][20]. One pass adds one to such
	// a cell, whereas TTAN gets the full 8 at once.
	EXPECT_EQ(air.blockAirH[10][20], 1);
	EXPECT_EQ(air.blockAirH[10][30], 0);
	EXPECT_EQ(air.blockAirH[10][40], 1);
	EXPECT_EQ(air.blockAirH[10][50], 0);
	EXPECT_EQ(air.blockAirH[10][152], 0);

	// The count stops once it reaches the blocking bit.
	for (int round = 0; round < 12; round++)
		air.RecalculateBlockAirMaps();
	// Counts carry over between calls: 1 after the first pass, 8 after seven more, and the
	// remaining five leave it there.
	EXPECT_EQ(air.blockAirH[10][20], 8);
	EXPECT_EQ(air.blockAirH[10][40], 8);
	EXPECT_EQ(air.blockAir[10][20], 0);
}
