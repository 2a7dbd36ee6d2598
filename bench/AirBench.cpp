// The air steps over a busy field: the flow a few dozen explosions leave among walls and fans.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "simulation/Air.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
struct BusyAir
{
	std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	float pressure[CellRows][CellColumns], velocityX[CellRows][CellColumns], velocityY[CellRows][CellColumns];
	float heat[CellRows][CellColumns];

	BusyAir()
	{
		Air &air = *sim->air;
		sim->gravityMode = 0;
		sim->rng.Seed(1);
		// Explosions: strong pressure blobs, hot where they are positive.
		for (int blob = 0; blob < 40; blob++)
		{
			int bx = sim->rng() % CellColumns, by = sim->rng() % CellRows, radius = 2 + sim->rng() % 6;
			float strength = (float)(sim->rng() % 512 - 256);
			for (int y = by - radius; y <= by + radius; y++)
				for (int x = bx - radius; x <= bx + radius; x++)
					if (x >= 0 && x < CellColumns && y >= 0 && y < CellRows)
					{
						sim->pressure[y][x] = strength;
						sim->ambientHeat[y][x] = 295.15f + (strength > 0 ? strength * 8 : 0);
					}
		}
		// Wall segments that block air or heat, and fans.
		for (int segment = 0; segment < 30; segment++)
		{
			int px = sim->rng() % CellColumns, py = sim->rng() % CellRows, length = 5 + sim->rng() % 20;
			bool across = sim->rng() % 2;
			for (int k = 0; k < length; k++)
			{
				int x = across ? px + k : px, y = across ? py : py + k;
				if (x < CellColumns && y < CellRows)
				{
					air.blockAir[y][x] = 1;
					air.blockAirH[y][x] = 8;
				}
			}
		}
		for (int fan = 0; fan < 200; fan++)
		{
			int x = sim->rng() % CellColumns, y = sim->rng() % CellRows;
			sim->wallMap[y][x] = WL_FAN;
			sim->fanVelocityX[y][x] = (float)(sim->rng() % 9 - 4);
			sim->fanVelocityY[y][x] = (float)(sim->rng() % 9 - 4);
		}
		// Let the flow develop into the kind of field a running explosion leaves.
		for (int step = 0; step < 60; step++)
		{
			air.update_air();
			air.update_airh();
		}
		memcpy(pressure, sim->pressure, sizeof(pressure));
		memcpy(velocityX, sim->velocityX, sizeof(velocityX));
		memcpy(velocityY, sim->velocityY, sizeof(velocityY));
		memcpy(heat, sim->ambientHeat, sizeof(heat));
	}

	// Back to the same busy field before every measured step.
	void Restore()
	{
		memcpy(sim->pressure, pressure, sizeof(pressure));
		memcpy(sim->velocityX, velocityX, sizeof(velocityX));
		memcpy(sim->velocityY, velocityY, sizeof(velocityY));
		memcpy(sim->ambientHeat, heat, sizeof(heat));
	}
};

void BM_UpdateAir(benchmark::State &state)
{
	BusyAir busy;
	for (auto _ : state)
	{
		state.PauseTiming();
		busy.Restore();
		state.ResumeTiming();
		busy.sim->air->update_air();
		benchmark::DoNotOptimize(busy.sim->pressure[50][50]);
	}
}
BENCHMARK(BM_UpdateAir)->Unit(benchmark::kMicrosecond);

void BM_UpdateAirHeat(benchmark::State &state)
{
	BusyAir busy;
	for (auto _ : state)
	{
		state.PauseTiming();
		busy.Restore();
		state.ResumeTiming();
		busy.sim->air->update_airh();
		benchmark::DoNotOptimize(busy.sim->ambientHeat[50][50]);
	}
}
BENCHMARK(BM_UpdateAirHeat)->Unit(benchmark::kMicrosecond);

// For comparison: still air in an empty world, where no trace is ever walked.
void BM_UpdateAirStill(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	for (auto _ : state)
	{
		sim->air->update_air();
		sim->air->update_airh();
		benchmark::DoNotOptimize(sim->pressure[50][50]);
	}
}
BENCHMARK(BM_UpdateAirStill)->Unit(benchmark::kMicrosecond);
}
