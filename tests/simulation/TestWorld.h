// Small helpers for tests that build worlds: a fresh world on the heap, particles placed where a
// test wants them, whole frames stepped and particles counted. The element tests build on these.
#pragma once

#include <memory>

#include "simulation/Simulation.h"

namespace simtest
{
inline std::unique_ptr<Simulation> NewWorld()
{
	return std::make_unique<Simulation>();
}

// Places a particle of element t at pixel (x, y) whatever is there; returns its slot.
inline int Place(Simulation &sim, int t, int x, int y)
{
	return sim.create_part(-3, x, y, t);
}

// The pixel a particle position falls in.
inline int PixelOf(float v)
{
	return (int)(v + 0.5f);
}

// The particle map entry's element at a pixel.
inline int TypeAt(const Simulation &sim, int x, int y)
{
	return TYP(sim.pmap[y][x]);
}

inline void SetWall(Simulation &sim, int x, int y, int wall, int power = 0)
{
	sim.wallMap[y / CellSize][x / CellSize] = (uint8_t)wall;
	sim.wallPowerMap[y / CellSize][x / CellSize] = (uint8_t)power;
}

// A filled rectangle of element t from (x0, y0) to (x1, y1), corners included.
inline void Block(Simulation &sim, int t, int x0, int y0, int x1, int y1)
{
	for (int x = x0; x <= x1; x++)
		for (int y = y0; y <= y1; y++)
			Place(sim, t, x, y);
}

// Runs n whole frames of a running world, as the game screen steps it.
inline void Frames(Simulation &sim, int n = 1)
{
	for (int k = 0; k < n; k++)
		sim.Frame();
}

// Live particles of element t.
inline int CountOf(const Simulation &sim, int t)
{
	int n = 0;
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == t)
			n++;
	return n;
}

// The first live particle of element t, or -1.
inline int FirstOf(const Simulation &sim, int t)
{
	for (int i = 0; i <= sim.lastActiveIndex; i++)
		if (sim.parts[i].type == t)
			return i;
	return -1;
}
} // namespace simtest
using namespace simtest;
