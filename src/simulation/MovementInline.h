// The common cases of do_move, inline for the movement step of the particle pass, which tries
// two or three moves for nearly every particle each frame.
//
// Most attempted moves go into an empty pixel, swap with a lighter particle or are refused by a
// heavier one, in a cell without walls. Those are settled here with a few array reads; every
// other case (loop edges, walls, holes and voids, energy particles and their pass-through
// effects, the movers with rules of their own) goes to the general do_move before anything has
// been changed, so the result is the same either way. Included by the movement sources only.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "common/Numeric.h"
#include "simulation/Simulation.h"

namespace movement_inline
{

// A swap: the occupant r of the target (nx, ny) takes the mover's pixel (x, y), keeping its
// fractional offset.
__attribute__((always_inline)) inline void SwapBack(Simulation &sim, int r, int x, int y, int nx, int ny)
{
	const int oi = ID(r);
	Particle &occupant = sim.parts[oi];
	sim.pmap[ny][nx] = 0;
	occupant.x += (float)(x - nx);
	occupant.y += (float)(y - ny);
	const int ox = PixelCoordinate(occupant.x), oy = PixelCoordinate(occupant.y);
	if (InField(ox, oy))
		sim.pmap[oy][ox] = PMAP(oi, TYP(occupant.type));
}

// The end of every move that goes ahead: the particle takes its new position and its entry
// leaves the old pixel (whichever map holds it); one whose new pixel (nx, ny) lies outside the
// live area is removed. False when it was removed.
__attribute__((always_inline)) inline bool LeavePixel(Simulation &sim, Particle &part, int i, int x, int y, float nxf,
                                                     float nyf, int nx, int ny)
{
	part.x = nxf;
	part.y = nyf;
	if (InField(x, y))
	{
		int &entry = sim.pmap[y][x];
		if (entry && ID(entry) == i)
			entry = 0;
		else
		{
			int &photon = sim.photons[y][x];
			if (photon && ID(photon) == i)
				photon = 0;
		}
	}
	if (nx < LiveAreaMin || nx > LiveAreaMaxX || ny < LiveAreaMin || ny > LiveAreaMaxY)
	{
		sim.kill_part(i);
		return false;
	}
	return true;
}

// What the inline path must leave to the general one, by element id.
constexpr uint8_t SpecialOccupant = 0x1;  // has a rule of its own when something moves into it
constexpr uint8_t SpecialMover = 0x2;     // has a rule of its own when it moves into something

struct MoveKindTable
{
	uint8_t kind[ElementSlots] = {};
	constexpr MoveKindTable()
	{
		for (int t : {PT_VOID, PT_PVOD, PT_BHOL, PT_NBHL, PT_WHOL, PT_NWHL, PT_DEUT, PT_VIBR, PT_BVBR})
			kind[t] |= SpecialOccupant;
		for (int t : {PT_GBMB, PT_CNCT, PT_NEUT, PT_PHOT, PT_BIZR, PT_BIZRG, PT_ELEC, PT_PROT})
			kind[t] |= SpecialMover;
	}
};
inline constexpr MoveKindTable MoveKinds{};
}

// A particle whose element has no move rules of its own (not energy, not one of the special
// movers) moving in void or solid edge mode: DoMove without the questions about the mover, which
// the movement step answers once per particle. (nx, ny) is the target pixel, rounded as DoMove
// rounds it; m is the mover's element, which the caller makes sure is still its type (only the
// general path can change it). Returns DoMove's result, or MoveRefusedCleanly for a refusal that
// changed nothing, which the caller takes as 0.
constexpr int MoveRefusedCleanly = 2;

__attribute__((always_inline)) inline int Simulation::MoveOrdinary(int i, int x, int y, float nxf, float nyf, int nx, int ny, int m)
{
	using namespace movement_inline;
	Particle &part = parts[i];
	if (nx != x || ny != y)
	{
		if (!InField(nx, ny) || (!passNoWalls && wallMap[(unsigned)ny / CellSize][(unsigned)nx / CellSize]))
			return DoMoveGeneral(i, x, y, nxf, nyf);
		const int r = pmap[ny][nx];
		const int o = r ? TYP(parts[EntrySlot(r)].type) : 0;
		const int rule = can_move[m][o];
		if (rule == 0)
		{
			// Only wood hit hard changes when an ordinary mover is refused.
			if (o == PT_WOOD && sqrtf(part.vx * part.vx + part.vy * part.vy) > 5)
				return DoMoveGeneral(i, x, y, nxf, nyf);
			return MoveRefusedCleanly;
		}
		if (rule == 1)
		{
			if ((MoveKinds.kind[o] & SpecialOccupant) || !InField(x, y) ||
			    (!passNoWalls && wallMap[(unsigned)y / CellSize][(unsigned)x / CellSize] == WL_EHOLE))
				return DoMoveGeneral(i, x, y, nxf, nyf);
			if (o)
				SwapBack(*this, r, x, y, nx, ny);
		}
		else if (rule != 2)
			return DoMoveGeneral(i, x, y, nxf, nyf);
	}
	else if ((unsigned)(x - LiveAreaMin) <= (unsigned)(LiveAreaMaxX - LiveAreaMin) &&
	         (unsigned)(y - LiveAreaMin) <= (unsigned)(LiveAreaMaxY - LiveAreaMin) && pmap[y][x] == PMAP(i, m))
	{
		// Staying in its own pixel, whose entry is its own: only the position changes.
		part.x = nxf;
		part.y = nyf;
		return 1;
	}

	if (!LeavePixel(*this, part, i, x, y, nxf, nyf, nx, ny))
		return -1;
	// Not an energy element, so its entry goes into pmap.
	pmap[ny][nx] = PMAP(i, m);
	return 1;
}

__attribute__((always_inline)) inline int Simulation::DoMove(int i, int x, int y, float nxf, float nyf)
{
	using namespace movement_inline;
	if (edgeMode == 2)
		return DoMoveGeneral(i, x, y, nxf, nyf);
	const int nx = PixelCoordinate(nxf), ny = PixelCoordinate(nyf);
	Particle &part = parts[i];
	const int m = part.type;
	if (!m)
		return 0;
	if (nx != x || ny != y)
	{
		if (!InField(nx, ny) || (unsigned)m >= (unsigned)ElementSlots || (MoveKinds.kind[m] & SpecialMover) ||
		    wallMap[(unsigned)ny / CellSize][(unsigned)nx / CellSize])
			return DoMoveGeneral(i, x, y, nxf, nyf);
		const int r = pmap[ny][nx];
		const int o = r ? TYP(parts[EntrySlot(r)].type) : 0;
		switch (can_move[m][o])
		{
		case 0:
			// Refused, and nothing happens to either: only wood hit hard and energy movers
			// have effects here.
			if (elements[m].Properties & Energy)
				return DoMoveGeneral(i, x, y, nxf, nyf);
			if (o == PT_WOOD && sqrtf(part.vx * part.vx + part.vy * part.vy) > 5)
				return DoMoveGeneral(i, x, y, nxf, nyf);
			return 0;
		case 1:
			if ((MoveKinds.kind[o] & SpecialOccupant) || !InField(x, y) ||
			    wallMap[(unsigned)y / CellSize][(unsigned)x / CellSize] == WL_EHOLE)
				return DoMoveGeneral(i, x, y, nxf, nyf);
			if (o)
				SwapBack(*this, r, x, y, nx, ny);
			break;
		case 2:
			// Entering without touching the occupant; the movers with pass-through effects
			// went to the general path above.
			break;
		default:
			return DoMoveGeneral(i, x, y, nxf, nyf);
		}
	}

	if (!LeavePixel(*this, part, i, x, y, nxf, nyf, nx, ny))
		return -1;
	const int t = part.type;
	if (t)
	{
		if (elements[t].Properties & Energy)
			photons[ny][nx] = PMAP(i, t);
		else
			pmap[ny][nx] = PMAP(i, t);
	}
	return 1;
}
