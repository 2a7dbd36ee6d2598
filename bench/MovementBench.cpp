// Speed of the operations the particle pass calls for nearly every particle: the move test,
// a move with a swap, and creating and removing a particle.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "simulation/Simulation.h"

#include "simulation/Scenes.h"

static void BM_EvalMoveWholeField(benchmark::State &state)
{
	auto sim = scenes::HalfMixedWorld();
	for (auto _ : state)
	{
		int sum = 0;
		for (int y = 0; y < FieldHeight; y++)
			for (int x = 0; x < FieldWidth; x++)
				sum += sim->eval_move(PT_SAND, x, y, nullptr);
		benchmark::DoNotOptimize(sum);
	}
	state.SetItemsProcessed(state.iterations() * FieldWidth * FieldHeight);
}
BENCHMARK(BM_EvalMoveWholeField);

static void BM_DoMoveSwap(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	int sand = -1, y = 0;
	// Sand on top of a column of water; every move swaps it one pixel down. After 200 moves the
	// column is taken away and built again: a few hundred particles, where clearing the whole
	// world would cost far more than the moves themselves and make the run take minutes.
	auto reset = [&]() {
		for (int cy = 100; cy <= 301; cy++)
			if (int r = sim->pmap[cy][100])
				sim->kill_part(ID(r));
		sand = sim->create_part(-3, 100, 100, PT_SAND);
		for (int wy = 101; wy <= 301; wy++)
			sim->create_part(-3, 100, wy, PT_WATR);
		y = 100;
	};
	reset();
	for (auto _ : state)
	{
		benchmark::DoNotOptimize(sim->do_move(sand, 100, y, 100.0f, (float)(y + 1)));
		if (++y > 300)
		{
			state.PauseTiming();
			reset();
			state.ResumeTiming();
		}
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DoMoveSwap);

static void BM_CreateAndKill(benchmark::State &state)
{
	auto sim = scenes::HalfMixedWorld();
	int x = LiveAreaMin, y = LiveAreaMin;
	for (auto _ : state)
	{
		int i = sim->create_part(-3, x, y, PT_DUST);
		sim->kill_part(i);
		if (++x > LiveAreaMaxX)
		{
			x = LiveAreaMin;
			if (++y > LiveAreaMaxY)
				y = LiveAreaMin;
		}
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateAndKill);
