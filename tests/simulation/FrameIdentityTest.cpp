// Whole frames must give the same world, bit for bit, whatever is done to make them faster.
//
// Each scene is built in code with its world's generator seeded with 1 and stepped a few frames;
// the test then hashes everything a frame leaves behind (the whole particle array up to the last
// active slot with its free-list links, the three particle maps, the counters, the wall power,
// the air and heat grids with their blocking maps, the gravity grids) and the next draw, which
// catches a change in the number or order of draws.
//
// The expected hashes were recorded from the frame step as it is. They change only when a
// rule changes (an element gets an update rule, a movement rule is corrected): then record
// them again and say so in the commit. A speed-up must never change them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/Scenes.h"

namespace
{
struct Hasher
{
	uint64_t h = 1469598103934665603ull;
	// Word-wise FNV-1a: fast enough under the sanitizers for whole 25 MB worlds.
	void Add(const void *data, size_t size)
	{
		const unsigned char *p = static_cast<const unsigned char *>(data);
		size_t k = 0;
		for (; k + 4 <= size; k += 4)
		{
			uint32_t w;
			memcpy(&w, p + k, 4);
			h = (h ^ w) * 1099511628211ull;
		}
		for (; k < size; k++)
			h = (h ^ p[k]) * 1099511628211ull;
	}
	template <class T>
	void AddValue(const T &v)
	{
		Add(&v, sizeof(v));
	}
};

constexpr size_t CellGridFloats = sizeof(float) * CellRows * CellColumns;

uint64_t WorldHash(const Simulation &sim)
{
	Hasher h;
	h.Add(sim.parts, sizeof(Particle) * (sim.lastActiveIndex + 1));
	h.Add(sim.pmap, sizeof(sim.pmap));
	h.Add(sim.photons, sizeof(sim.photons));
	h.Add(sim.pmapCount, sizeof(sim.pmapCount));
	h.AddValue(sim.lastActiveIndex);
	h.AddValue(sim.freeListHead);
	h.AddValue(sim.particleCount);
	h.AddValue(sim.currentTick);
	h.AddValue(sim.elementRecount);
	h.Add(sim.elementCount, sizeof(sim.elementCount));
	h.AddValue(sim.forceStackingCheck);
	h.AddValue(sim.sandColour);
	h.Add(sim.wallMap, sizeof(sim.wallMap));
	h.Add(sim.wallPowerMap, sizeof(sim.wallPowerMap));
	h.Add(sim.velocityX, CellGridFloats);
	h.Add(sim.velocityY, CellGridFloats);
	h.Add(sim.pressure, CellGridFloats);
	h.Add(sim.ambientHeat, CellGridFloats);
	h.Add(sim.air->blockAir, sizeof(sim.air->blockAir));
	h.Add(sim.air->blockAirH, sizeof(sim.air->blockAirH));
	h.Add(sim.gravX, CellGridFloats);
	h.Add(sim.gravY, CellGridFloats);
	h.Add(sim.gravPotential, CellGridFloats);
	h.Add(sim.gravMass, CellGridFloats);
	// The next draw tells whether the frames drew as many numbers as before.
	RandomGenerator next = sim.rng;
	h.AddValue(next());
	return h.h;
}

// Newtonian gravity without its worker thread, so that the exchange happens every frame at the
// same point: the test runs the worker's step itself and marks it published before the frame.
struct SyncGravity
{
	Simulation &sim;
	explicit SyncGravity(Simulation &s) : sim(s)
	{
		sim.grav->enabled = 1;
	}
	~SyncGravity()
	{
		sim.grav->enabled = 0;
		sim.grav->ready = 0;
	}
	void BeforeFrame()
	{
		sim.grav->update_grav();
		sim.grav->ready = 1;
	}
};

void FillRect(Simulation &sim, int x1, int y1, int x2, int y2, int type)
{
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			sim.create_part(-3, x, y, type);
}

void WallRect(Simulation &sim, int cx1, int cy1, int cx2, int cy2, int wall)
{
	for (int cy = cy1; cy <= cy2; cy++)
		for (int cx = cx1; cx <= cx2; cx++)
			sim.wallMap[cy][cx] = (uint8_t)wall;
}

// The benchmark scenes.
using scenes::FullMix;
using scenes::SandAndWater;

// Liquids that have already settled in a basin: the sideways search runs for every surface
// particle, most of them stagnant.
void SettledLiquids(Simulation &sim)
{
	WallRect(sim, 10, 60, 60, 60, WL_WALL);
	WallRect(sim, 10, 40, 10, 59, WL_WALL);
	WallRect(sim, 60, 40, 60, 59, WL_WALL);
	FillRect(sim, 44, 200, 239, 239, PT_WATR);
	FillRect(sim, 44, 185, 239, 199, PT_OIL);
	FillRect(sim, 100, 150, 140, 184, PT_SAND);
	FillRect(sim, 300, 330, 500, 379, PT_WATR);
	FillRect(sim, 350, 300, 360, 329, PT_STNE);
}

// Walls of many kinds, fans blowing into a tank, and streamlines.
void WallsAndFans(Simulation &sim)
{
	WallRect(sim, 20, 70, 130, 70, WL_WALL);
	WallRect(sim, 20, 50, 20, 69, WL_EWALL);
	WallRect(sim, 130, 50, 130, 69, WL_WALLELEC);
	WallRect(sim, 40, 55, 45, 60, WL_FAN);
	for (int cy = 55; cy <= 60; cy++)
		for (int cx = 40; cx <= 45; cx++)
		{
			sim.fanVelocityX[cy][cx] = 2.5f;
			sim.fanVelocityY[cy][cx] = -1.0f;
		}
	WallRect(sim, 60, 40, 70, 40, WL_ALLOWLIQUID);
	WallRect(sim, 75, 40, 85, 40, WL_ALLOWZOVUZI);
	WallRect(sim, 90, 40, 100, 40, WL_ALLOWGAS);
	WallRect(sim, 105, 40, 110, 40, WL_ALLOWENERGY);
	WallRect(sim, 50, 30, 120, 30, WL_STREAM);
	WallRect(sim, 112, 60, 118, 64, WL_EHOLE);
	WallRect(sim, 30, 62, 35, 66, WL_DETECT);
	WallRect(sim, 120, 20, 125, 25, WL_DESTROYALL);
	WallRect(sim, 10, 10, 20, 12, WL_BLOCKAIR);
	WallRect(sim, 140, 10, 145, 20, WL_GRAV);
	sim.gravWallChanged = true;
	FillRect(sim, 100, 100, 500, 150, PT_WATR);
	FillRect(sim, 100, 60, 500, 99, PT_SAND);
	FillRect(sim, 150, 200, 400, 240, PT_GAS);
	FillRect(sim, 250, 20, 350, 40, PT_OIL);
	FillRect(sim, 120, 245, 140, 270, PT_METL);
	FillRect(sim, 450, 230, 470, 270, PT_WOOD);
	sim.wallPowerMap[50][20] = 10;
	for (int x = 100; x < 500; x += 7)
		sim.pressure[20][x / CellSize] += 3.0f;
}

// Hot and cold material with ambient heat: conduction, melting, boiling, freezing.
void Heat(Simulation &sim)
{
	sim.aheatEnable = 1;
	FillRect(sim, 50, 300, 550, 379, PT_WATR);
	FillRect(sim, 100, 250, 200, 299, PT_METL);
	FillRect(sim, 250, 250, 350, 299, PT_ICEI);
	FillRect(sim, 400, 200, 500, 299, PT_SAND);
	FillRect(sim, 60, 100, 300, 140, PT_GAS);
	FillRect(sim, 320, 100, 560, 140, PT_OIL);
	for (int i = 0; i <= sim.lastActiveIndex; i++)
	{
		Particle &part = sim.parts[i];
		if (!part.type)
			continue;
		int x = (int)(part.x + 0.5f);
		if (part.type == PT_METL)
			part.temp = 2500.0f;
		else if (part.type == PT_SAND)
			part.temp = 2100.0f;
		else if (part.type == PT_WATR && x < 150)
			part.temp = 372.0f + (x % 5);
		else if (part.type == PT_GAS)
			part.temp = 600.0f;
		else if (part.type == PT_ICEI)
			part.temp = 260.0f;
	}
	for (int cx = 20; cx < 60; cx++)
		sim.ambientHeat[30][cx] = 1500.0f;
	sim.pressure[80][40] = 20.0f;
}

// Energy particles flying through and off other matter.
void Energy(Simulation &sim)
{
	FillRect(sim, 200, 150, 260, 250, PT_GLAS);
	FillRect(sim, 400, 100, 420, 300, PT_METL);
	FillRect(sim, 100, 300, 500, 340, PT_WATR);
	FillRect(sim, 300, 50, 340, 70, PT_COAL);
	for (int k = 0; k < 300; k++)
	{
		int x = 20 + (k * 37) % 560, y = 20 + (k * 53) % 340;
		int type = (k % 3) ? PT_PHOT : PT_NEUT;
		int i = sim.create_part(-1, x, y, type);
		if (i < 0)
			continue;
		sim.parts[i].vx = (float)((k % 7) - 3) * 1.3f;
		sim.parts[i].vy = (float)((k % 5) - 2) * 1.1f;
		if (sim.parts[i].vx == 0 && sim.parts[i].vy == 0)
			sim.parts[i].vx = 3.0f;
	}
}

// Newtonian gravity with mass put in every frame, liquids following it.
void NewtonianGravity(Simulation &sim)
{
	FillRect(sim, 100, 100, 250, 200, PT_WATR);
	FillRect(sim, 350, 150, 450, 250, PT_SAND);
	FillRect(sim, 300, 300, 500, 340, PT_OIL);
	FillRect(sim, 50, 250, 150, 300, PT_GAS);
}

void DepositMass(Simulation &sim, int)
{
	sim.gravMass[48][76] += 5.0f;
	sim.gravMass[30][120] += 2.0f;
}

// Radial gravity pulls everything to the centre.
void RadialGravity(Simulation &sim)
{
	sim.gravityMode = 2;
	FillRect(sim, 40, 40, 140, 100, PT_WATR);
	FillRect(sim, 450, 250, 560, 340, PT_SAND);
	FillRect(sim, 280, 40, 340, 80, PT_GAS);
	FillRect(sim, 400, 40, 440, 90, PT_OIL);
}

// Loop edges: fast particles leave one side and come in at the other.
void LoopEdges(Simulation &sim)
{
	sim.SetEdgeMode(2);
	FillRect(sim, 4, 300, 607, 379, PT_WATR);
	FillRect(sim, 580, 100, 607, 200, PT_SAND);
	for (int k = 0; k < 400; k++)
	{
		int x = 4 + (k * 71) % 604, y = 4 + (k * 29) % 290;
		int type = (k % 2) ? PT_STNE : PT_PHOT;
		int i = sim.create_part(-1, x, y, type);
		if (i < 0)
			continue;
		sim.parts[i].vx = (float)((k % 11) - 5) * 2.7f;
		sim.parts[i].vy = (float)((k % 13) - 6) * 2.3f;
	}
}

// Solid edges, water equalisation in a U of walls, and a pile that collapses.
void EqualisationAndStacking(Simulation &sim)
{
	sim.SetEdgeMode(1);
	sim.waterEqualisation = 1;
	WallRect(sim, 20, 90, 80, 90, WL_WALL);
	WallRect(sim, 20, 50, 20, 89, WL_WALL);
	WallRect(sim, 80, 50, 80, 89, WL_WALL);
	WallRect(sim, 50, 60, 50, 88, WL_WALL);
	FillRect(sim, 84, 250, 199, 359, PT_WATR);
	FillRect(sim, 204, 340, 319, 359, PT_WATR);
	for (int k = 0; k < 40; k++)
		sim.create_part(-3, 450, 300, PT_STNE);
	sim.forceStackingCheck = true;
}

// Every enabled element scattered over the field in small patches, with ambient heat, pressure
// spots, charged conductive walls and some fields set away from the defaults, so that each
// element's path through the pass (its transitions, heat roles, sparking and movement) is hashed.
void AllElements(Simulation &sim)
{
	sim.aheatEnable = 1;
	WallRect(sim, 30, 30, 40, 30, WL_WALLELEC);
	WallRect(sim, 100, 60, 110, 60, WL_WALLELEC);
	for (int cx = 30; cx <= 40; cx++)
		sim.wallPowerMap[30][cx] = 13;
	for (int cx = 100; cx <= 110; cx++)
		sim.wallPowerMap[60][cx] = 13;
	WallRect(sim, 70, 20, 75, 22, WL_DETECT);
	for (int y = 8; y < 376; y += 4)
		for (int x = 8; x < 604; x += 4)
		{
			int type = 1 + sim.rng() % (PT_NUM - 1);
			if (!sim.elements[type].Enabled)
				continue;
			for (int dy = 0; dy < 3; dy++)
				for (int dx = 0; dx < 3; dx++)
				{
					int i = sim.create_part(-3, x + dx, y + dy, type);
					if (i < 0)
						continue;
					Particle &part = sim.parts[i];
					part.temp = (float)(sim.rng() % 4000);
					part.tmp = sim.rng() % 60;
					part.life = sim.rng() % 12;
					part.vx = (float)(sim.rng() % 9 - 4) * 0.7f;
					part.vy = (float)(sim.rng() % 9 - 4) * 0.7f;
				}
		}
	for (int cy = 10; cy < 90; cy += 9)
		for (int cx = 10; cx < 150; cx += 11)
			sim.pressure[cy][cx] = (float)(cy % 7) * 3.0f - 6.0f;
}

// No heat simulation; legacy rules.
void Legacy(Simulation &sim)
{
	sim.legacyEnable = 1;
	FullMix(sim);
}

struct Scene
{
	const char *name;
	std::function<void(Simulation &)> build;
	int frames;
	bool newtonian;
	uint64_t expected;
};

void PrintTo(const Scene &scene, std::ostream *os)
{
	*os << scene.name;
}

class FrameIdentity : public ::testing::TestWithParam<Scene>
{
};

TEST_P(FrameIdentity, FramesGiveTheRecordedWorld)
{
	const Scene &scene = GetParam();
	auto sim = std::make_unique<Simulation>();
	sim->rng.Seed(1);
	scene.build(*sim);
	{
		std::unique_ptr<SyncGravity> gravity;
		if (scene.newtonian)
			gravity = std::make_unique<SyncGravity>(*sim);
		for (int f = 0; f < scene.frames; f++)
		{
			if (gravity)
			{
				DepositMass(*sim, f);
				gravity->BeforeFrame();
			}
			sim->Frame();
		}
	}
	uint64_t hash = WorldHash(*sim);
	EXPECT_EQ(hash, scene.expected) << scene.name << ": 0x" << std::hex << hash << "ull";
}

const Scene Scenes[] = {
	{"SandAndWater", SandAndWater, 6, false, 0xfc82bfe2e1e18155ull},
	{"FullMix", FullMix, 5, false, 0x615540599f10ac29ull},
	{"FullMixHeatGrav", [](Simulation &sim) { FullMix(sim); sim.aheatEnable = 1; }, 4, true, 0x15c5ba2a86e75729ull},
	{"SettledLiquids", SettledLiquids, 60, false, 0xbfcea46e8ed627c3ull},
	{"WallsAndFans", WallsAndFans, 30, false, 0xbc2a265758b970e5ull},
	{"Heat", Heat, 30, false, 0x267b5b11a8e79eecull},
	{"Energy", Energy, 40, false, 0x1f7f5b865d5a8150ull},
	{"NewtonianGravity", NewtonianGravity, 20, true, 0xe6fa4dbade31cd10ull},
	{"RadialGravity", RadialGravity, 30, false, 0x4235e535b337701dull},
	{"LoopEdges", LoopEdges, 30, false, 0x560a7fa2a48959beull},
	{"EqualisationAndStacking", EqualisationAndStacking, 60, false, 0x880d0a7c09cb58f3ull},
	{"Legacy", Legacy, 4, false, 0xbab4e15083923a0ull},
	// Longer runs of the benchmark scenes, where particles have left their slot order.
	{"SandAndWaterLong", SandAndWater, 90, false, 0xd8f99b185609e7e1ull},
	{"FullMixLong", FullMix, 60, false, 0xddf29e96773b3475ull},
	// The world the running-field benchmark starts from (its generator seeded again once the
	// scene is built): by frame 250 most particles that follow one another in slot order lie far
	// apart in the field.
	{"FullMixRunning", [](Simulation &sim) { FullMix(sim); sim.rng.Seed(1); }, 250, false, 0xf02eccfafddb5a02ull},
	{"AllElements", AllElements, 25, false, 0xa209fbf4d297b0f0ull},
};

INSTANTIATE_TEST_SUITE_P(Scenes, FrameIdentity, ::testing::ValuesIn(Scenes),
                         [](const ::testing::TestParamInfo<Scene> &info) { return std::string(info.param.name); });
}
