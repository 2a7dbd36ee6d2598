// Writing and reading a save of the whole field with every one of its 235008 slots in use.
//   Typical: bands of a few elements near room temperature, as a filled field looks.
//   Noisy: every field of every particle random, the worst case for the compressor.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "client/GameSave.h"
#include "simulation/ElementIds.h"

namespace
{
GameSave *FullField(bool noisy)
{
	std::mt19937 rng(1);
	GameSave *save = new GameSave(CellColumns, CellRows);
	const int bands[] = {PT_SAND, PT_WATR, PT_STNE, PT_OIL, PT_DUST, PT_METL};
	for (int i = 0; i < ParticleCapacity; i++)
	{
		Particle p = {};
		p.x = (float)(i % FieldWidth);
		p.y = (float)(i / FieldWidth);
		if (noisy)
		{
			p.type = 1 + (int)(rng() % (PT_NUM - 1));
			p.temp = (float)(rng() % 10000);
			p.life = (int)(rng() % 1000);
			p.ctype = (int)(rng() % 200);
			p.tmp = (int)rng();
			p.tmp2 = (int)(rng() % 300);
			p.dcolour = (unsigned)rng();
			p.vx = (float)(rng() % 200) / 10.0f - 10;
			p.vy = (float)(rng() % 200) / 10.0f - 10;
		}
		else
		{
			p.type = bands[(int)p.y / 64];
			p.temp = 290.0f + (float)(rng() % 10);
			if (p.type == PT_WATR)
				p.vy = (float)(rng() % 3);
		}
		save->particles[i] = p;
	}
	save->particlesCount = ParticleCapacity;
	for (int y = 0; y < CellRows; y++)
		for (int x = 0; x < CellColumns; x++)
			save->pressure[y][x] = noisy ? (float)(rng() % 500) - 250 : 0.0f;
	return save;
}

void BM_SaveWriteFullField(benchmark::State &state)
{
	GameSave *save = FullField(state.range(0));
	size_t bytes = 0;
	for (auto _ : state)
	{
		std::vector<char> file = save->Serialise();
		bytes = file.size();
		benchmark::DoNotOptimize(file.data());
	}
	// A label, not a counter: the CSV report needs every benchmark to carry the same counters.
	state.SetLabel(std::to_string(bytes) + " file bytes");
	delete save;
}

void BM_SaveReadFullField(benchmark::State &state)
{
	GameSave *source = FullField(state.range(0));
	std::vector<char> file = source->Serialise();
	delete source;
	for (auto _ : state)
	{
		GameSave save(file.data(), (int)file.size());
		benchmark::DoNotOptimize(save.particles);
		if (save.particlesCount != ParticleCapacity)
			state.SkipWithError("the save did not read back whole");
	}
}
}

BENCHMARK(BM_SaveWriteFullField)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveReadFullField)->ArgName("noisy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
