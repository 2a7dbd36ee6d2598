// The invariants a world holds between frames, checked from the outside: every live particle
// with its pixel in the field is the map entry there or shares the pixel with the particle of
// the same map that is; every map entry names a live particle of its type at its pixel; the
// free list reaches only free slots; the element counts agree with a recount (sparking aside,
// below). The soak tests and the simulation fuzz harness use it after stepping; it returns the
// first break it finds as text, empty when there is none.
//
// A map holds one particle per pixel, so when two share a pixel and the one entered leaves or
// dies, the other stays out of the map until the next rebuild: an empty entry over a live
// particle is therefore accepted. What a rule that moves or retypes a particle without its map
// entry leaves behind is an entry naming a particle elsewhere or of another type, and that is
// reported.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "simulation/Simulation.h"

namespace simtest
{
namespace world_invariants
{
// The pixel of a coordinate, without the undefined conversion of a value far outside the field.
inline bool PixelOf(float v, int limit, int &pixel)
{
	if (!(v > -1.0f && v < (float)limit))
		return false;
	pixel = (int)(v + 0.5f);
	return pixel >= 0 && pixel < limit;
}

inline std::string Describe(const char *what, int i, const Particle &p)
{
	char text[256];
	snprintf(text, sizeof(text), "%s: slot %d type %d at (%g, %g) life %d ctype %d tmp %d tmp2 %d", what, i, p.type,
	         (double)p.x, (double)p.y, p.life, p.ctype, p.tmp, p.tmp2);
	return text;
}

// Sparking a conductor turns it into SPRK without touching the counts; the recount every 180
// running frames puts SPRK and the conductors right again.
inline bool CountDriftsUntilRecount(const Simulation &sim, int t)
{
	return t == PT_SPRK || t == PT_INST || (sim.elements[t].Properties & Conductor);
}

// Stick figures and fighters made during a pass enter the maps only at the next rebuild.
inline bool MapEntryDeferred(int t)
{
	return t == PT_STKM || t == PT_STKM2 || t == PT_FIGH;
}
}

#if defined(__clang__)
// The check is not under test and reads only what it has bounded: keep the fuzzer's coverage
// feedback and the address checks (and their cost) out of it.
__attribute__((no_sanitize("coverage", "address")))
#endif
inline std::string CheckWorldInvariants(const Simulation &sim)
{
	using namespace world_invariants;
	char text[256];
	if (sim.lastActiveIndex < 0 || sim.lastActiveIndex >= ParticleCapacity)
	{
		snprintf(text, sizeof(text), "lastActiveIndex %d outside the slots", sim.lastActiveIndex);
		return text;
	}

	int recount[ElementSlots] = {};
	for (int i = sim.lastActiveIndex + 1; i < ParticleCapacity; i++)
		if (sim.parts[i].type)
			return Describe("live particle above lastActiveIndex", i, sim.parts[i]);
	for (int i = 0; i <= sim.lastActiveIndex; i++)
	{
		const Particle &p = sim.parts[i];
		if (!p.type)
			continue;
		if (p.type < 0 || p.type >= ElementSlots)
			return Describe("live particle with an id outside the table", i, p);
		recount[p.type]++;
		int x, y;
		if (!PixelOf(p.x, FieldWidth, x) || !PixelOf(p.y, FieldHeight, y))
			continue;
		if (MapEntryDeferred(p.type))
			continue;
		const bool energy = sim.elements[p.type].Properties & Energy;
		const int entry = energy ? sim.photons[y][x] : sim.pmap[y][x];
		if (entry == PMAP(i, p.type))
			continue;
		if (!entry)
			continue;
		// Another particle of the same map may hold the pixel: it must sit there itself.
		const Particle &holder = sim.parts[ID(entry)];
		int hx, hy;
		if (!holder.type || !PixelOf(holder.x, FieldWidth, hx) || !PixelOf(holder.y, FieldHeight, hy) || hx != x ||
		    hy != y)
			return Describe("particle's pixel held by an entry for elsewhere", i, p);
	}

	for (int y = 0; y < FieldHeight; y++)
	{
		for (int x = 0; x < FieldWidth; x++)
		{
			for (int energy = 0; energy < 2; energy++)
			{
				const int entry = energy ? sim.photons[y][x] : sim.pmap[y][x];
				if (!entry)
					continue;
				const int i = ID(entry);
				if (i < 0 || i >= ParticleCapacity)
				{
					snprintf(text, sizeof(text), "%s entry %d at (%d, %d) names no slot", energy ? "photons" : "pmap", entry,
					         x, y);
					return text;
				}
				const Particle &p = sim.parts[i];
				if (!p.type)
				{
					snprintf(text, sizeof(text), "%s entry at (%d, %d) names free slot %d", energy ? "photons" : "pmap", x, y, i);
					return text;
				}
				int px, py;
				if (!PixelOf(p.x, FieldWidth, px) || !PixelOf(p.y, FieldHeight, py) || px != x || py != y)
				{
					snprintf(text, sizeof(text), "%s entry at (%d, %d) names a particle elsewhere: ", energy ? "photons" : "pmap", x, y);
					return text + Describe("", i, p);
				}
				if (TYP(entry) != p.type)
				{
					snprintf(text, sizeof(text), "%s entry at (%d, %d) has type %d: ", energy ? "photons" : "pmap", x, y, TYP(entry));
					return text + Describe("", i, p);
				}
				if (((sim.elements[p.type].Properties & Energy) != 0) != (energy != 0))
				{
					snprintf(text, sizeof(text), "%s entry at (%d, %d) in the wrong map: ", energy ? "photons" : "pmap", x, y);
					return text + Describe("", i, p);
				}
			}
		}
	}

	// A chain longer than the slots has looped.
	int steps = 0;
	for (int f = sim.freeListHead; f != -1; f = sim.parts[f].life)
	{
		if (f < 0 || f >= ParticleCapacity)
		{
			snprintf(text, sizeof(text), "free list reaches %d after %d steps", f, steps);
			return text;
		}
		if (sim.parts[f].type)
			return Describe("free list reaches a live slot", f, sim.parts[f]);
		if (++steps > ParticleCapacity)
			return "free list loops";
	}

	for (int t = 1; t < ElementSlots; t++)
	{
		if (CountDriftsUntilRecount(sim, t))
			continue;
		if (sim.elementCount[t] != recount[t])
		{
			snprintf(text, sizeof(text), "elementCount[%d] is %d, a recount gives %d", t, sim.elementCount[t], recount[t]);
			return text;
		}
	}
	return "";
}
} // namespace simtest
using namespace simtest;
