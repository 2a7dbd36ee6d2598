// Speed of the editing operations a user feels as a pause: filling the whole field, taking and
// restoring an undo snapshot, and taking the whole field as a save and placing it back.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "client/GameSave.h"
#include "simulation/Simulation.h"
#include "simulation/Snapshot.h"

#include "simulation/Scenes.h"

// Fill the empty field with dust, then erase it again with one eraser fill.
static void BM_FloodFillAndEraseWholeField(benchmark::State &state)
{
	auto sim = std::make_unique<Simulation>();
	for (auto _ : state)
	{
		sim->FloodParts(300, 200, PT_DUST, -1, 0);
		sim->FloodParts(300, 200, 0, -1, 0);
	}
	state.SetItemsProcessed(state.iterations() * 2 * (LiveAreaMaxX - LiveAreaMin + 1) * (LiveAreaMaxY - LiveAreaMin + 1));
}
BENCHMARK(BM_FloodFillAndEraseWholeField)->Unit(benchmark::kMillisecond);

static void BM_SnapshotAndRestore(benchmark::State &state)
{
	auto sim = scenes::HalfMixedWorld();
	for (auto _ : state)
	{
		std::unique_ptr<Snapshot> snap(sim->CreateSnapshot());
		sim->Restore(*snap);
	}
}
BENCHMARK(BM_SnapshotAndRestore)->Unit(benchmark::kMillisecond);

static void BM_SaveAndLoadWholeField(benchmark::State &state)
{
	auto sim = scenes::HalfMixedWorld();
	for (auto _ : state)
	{
		std::unique_ptr<GameSave> save(sim->Save(true));
		sim->Load(save.get(), true);
	}
}
BENCHMARK(BM_SaveAndLoadWholeField)->Unit(benchmark::kMillisecond);
