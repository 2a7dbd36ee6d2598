// Speed of one whole frame of the simulation renderer over a full field: the particle pass,
// fire and the default display (what the game view draws 60 times a second).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"

namespace
{

const int sceneElements[] = {PT_SAND, PT_WATR, PT_OIL, PT_STNE, PT_METL, PT_WOOD, PT_GAS, PT_SALT};

// Every pixel of the live area (x 4..607, y 4..379: 227,104 particles) filled, in horizontal
// bands of the eight elements the way a settled scene layers them, or mixed pixel by pixel.
void FillField(Simulation &sim, bool mixed)
{
	int n = 0;
	for (int y = LiveAreaMin; y <= LiveAreaMaxY; y++)
		for (int x = LiveAreaMin; x <= LiveAreaMaxX; x++)
		{
			int band = mixed ? (x * 7 + y * 13) % 8 : (y - LiveAreaMin) * 8 / (LiveAreaMaxY - LiveAreaMin + 1);
			int t = sceneElements[band];
			Particle &p = sim.parts[n];
			p = Particle();
			p.type = t;
			p.x = (float)x;
			p.y = (float)y;
			p.temp = sim.elements[t].Temperature;
			p.life = 0;
			sim.pmap[y][x] = PMAP(n, t);
			n++;
		}
	sim.lastActiveIndex = n - 1;
	sim.particleCount = n;
}

void RenderFrame(benchmark::State &state, bool mixed, int preset = -1)
{
	auto graphics = std::make_unique<Graphics>();
	auto sim = std::make_unique<Simulation>();
	FillField(*sim, mixed);
	auto ren = std::make_unique<Renderer>(graphics.get(), sim.get());
	if (preset >= 0)
	{
		const RenderPreset &p = ren->renderModePresets[preset];
		ren->SetRenderMode(p.renderModes);
		ren->SetDisplayMode(p.displayModes);
		ren->SetColourMode(p.colourMode);
	}
	for (auto _ : state)
	{
		graphics->Clear();
		ren->RenderBegin();
		ren->RenderEnd();
		benchmark::DoNotOptimize(graphics->frame);
		benchmark::ClobberMemory();
	}
	state.SetItemsProcessed(state.iterations() * (sim->lastActiveIndex + 1));
}

void BM_RenderFullFieldLayered(benchmark::State &state)
{
	RenderFrame(state, false);
}
BENCHMARK(BM_RenderFullFieldLayered)->Unit(benchmark::kMillisecond);

// The worst case for fire: gas in every cell, so every cell of the planes is lit.
void BM_RenderFullFieldMixed(benchmark::State &state)
{
	RenderFrame(state, true);
}
BENCHMARK(BM_RenderFullFieldMixed)->Unit(benchmark::kMillisecond);

// The fancy display preset over the mixed field: liquids blur, and the whole picture goes
// through the gravity lens.
void BM_RenderFullFieldFancy(benchmark::State &state)
{
	RenderFrame(state, true, 7);
}
BENCHMARK(BM_RenderFullFieldFancy)->Unit(benchmark::kMillisecond);

// The heat display over the mixed field: every particle's colour comes from its temperature,
// so none shares its element's look.
void BM_RenderFullFieldHeat(benchmark::State &state)
{
	RenderFrame(state, true, 6);
}
BENCHMARK(BM_RenderFullFieldHeat)->Unit(benchmark::kMillisecond);

void BM_RenderParticlesOnly(benchmark::State &state)
{
	auto graphics = std::make_unique<Graphics>();
	auto sim = std::make_unique<Simulation>();
	FillField(*sim, false);
	auto ren = std::make_unique<Renderer>(graphics.get(), sim.get());
	for (auto _ : state)
	{
		ren->render_parts();
		benchmark::DoNotOptimize(graphics->frame);
	}
}
BENCHMARK(BM_RenderParticlesOnly)->Unit(benchmark::kMillisecond);

// The fire pass alone with every cell of the planes lit, put back before each frame.
void BM_RenderFireAllLit(benchmark::State &state)
{
	auto graphics = std::make_unique<Graphics>();
	auto sim = std::make_unique<Simulation>();
	auto ren = std::make_unique<Renderer>(graphics.get(), sim.get());
	unsigned char planes[3][CellRows][CellColumns];
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			planes[0][cy][cx] = (unsigned char)(40 + (cx * 7 + cy * 3) % 200);
			planes[1][cy][cx] = (unsigned char)(10 + (cx * 5 + cy * 11) % 120);
			planes[2][cy][cx] = (unsigned char)(1 + (cx + cy) % 60);
		}
	for (auto _ : state)
	{
		std::memcpy(ren->fireR, planes[0], sizeof(ren->fireR));
		std::memcpy(ren->fireG, planes[1], sizeof(ren->fireG));
		std::memcpy(ren->fireB, planes[2], sizeof(ren->fireB));
		ren->render_fire();
		benchmark::DoNotOptimize(graphics->frame);
		benchmark::ClobberMemory();
	}
}
BENCHMARK(BM_RenderFireAllLit)->Unit(benchmark::kMillisecond);

}
