// One gravity worker step with 1, 100 and all 14688 cells changed since the last step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "simulation/Gravity.h"

namespace
{
void BM_GravityWorkerStep(benchmark::State &state)
{
	const int changedCells = (int)state.range(0);
	auto g = std::make_unique<Gravity>();
	g->Clear();  // no worker runs: the step is called directly on the worker grids
	// Distinct cells spread over the grid (7919 is prime to the cell count).
	std::vector<int> cells;
	for (int k = 0; k < changedCells; k++)
		cells.push_back((int)((k * 7919LL) % (CellRows * CellColumns)));
	float mass = 1.0f;
	for (auto _ : state)
	{
		// Every listed cell differs from the mass of the previous step.
		mass = -mass * 1.5f;
		for (int c : cells)
			g->th_gravmap[c / CellColumns][c % CellColumns] = mass;
		g->update_grav();
		benchmark::DoNotOptimize(g->th_gravx[48][76]);
	}
	// A label, not a counter: the CSV report needs every benchmark to carry the same counters.
	state.SetLabel(std::to_string(changedCells) + " cells changed");
}
BENCHMARK(BM_GravityWorkerStep)->Arg(1)->Arg(100)->Arg(CellRows * CellColumns)->Unit(benchmark::kMillisecond);
}
