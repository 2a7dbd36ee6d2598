// Small helpers for tests that build worlds: a fresh world on the heap and particles placed
// where a test wants them.
#pragma once

#include <memory>

#include "simulation/Simulation.h"

inline std::unique_ptr<Simulation> NewWorld()
{
	return std::make_unique<Simulation>();
}

// Places a particle of element t at pixel (x, y) whatever is there; returns its slot.
inline int Place(Simulation &sim, int t, int x, int y)
{
	return sim.create_part(-3, x, y, t);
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
