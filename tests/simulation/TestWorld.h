// Small helpers for tests that build worlds: a fresh world on the heap and particles placed
// where a test wants them.
#pragma once

#include <cstdint>
#include <memory>

#include "simulation/Simulation.h"

// The movement-relevant values of the elements these tests lean on whose records are still
// being filled in; the move table is rebuilt from them.
inline void UseMovementRecords(Simulation &sim)
{
	struct Values
	{
		int t, weight;
		uint32_t properties;
		int falldown;
	};
	const Values values[] = {
		{PT_NONE, 100, 0, 0},
		{PT_SAND, 90, Zovuzi, 1},
		{PT_STNE, 90, Zovuzi, 1},
		{PT_SAWD, 18, Zovuzi | NeutronClear, 1},
		{PT_WATR, 30, Liquid | Conductor | NeutronClear | LifeCountdown, 2},
		{PT_OIL, 20, Liquid | NeutronClear, 2},
		{PT_PHOT, -1, Energy | LifeCountdown | DiesWhenCountdownEnds, 0},
		{PT_NEUT, -1, Energy | LifeCountdown | DiesWhenCountdownEnds, 0},
		{PT_PROT, -1, Energy, 0},
		{PT_BHOL, 100, Solid, 0},
		{PT_VOID, 100, Solid, 0},
		{PT_CLNE, 100, Solid | TakesDrawnType | NotDrawnType, 0},
		{PT_CONV, 100, Solid | TakesDrawnType | NotDrawnType, 0},
		{PT_DMND, 100, Solid, 0},
		{PT_PRTI, 100, Solid, 0},
		{PT_FIGH, 50, NotDrawnType, 0},
	};
	for (const Values &v : values)
	{
		sim.elements[v.t].Weight = v.weight;
		sim.elements[v.t].Properties = v.properties;
		sim.elements[v.t].Falldown = v.falldown;
	}
	sim.init_can_move();
}

inline std::unique_ptr<Simulation> NewWorld()
{
	auto sim = std::make_unique<Simulation>();
	UseMovementRecords(*sim);
	return sim;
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
