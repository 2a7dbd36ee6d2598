// The particle pass: every live particle, in slot order, is checked against the field and the
// walls, pushed by air and gravity, exchanges heat, changes state by temperature, pressure and
// gravity, runs its element's update rule (and the legacy reactions), and finally moves.
//
// The pass is serial on purpose: each particle sees the maps as the particles before it left
// them, and the world's random sequence is drawn in a fixed order, so a world stepped from the
// same state with the same seed always ends the same.
#include "simulation/Simulation.h"

#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/Numeric.h"
#include "simulation/Air.h"
#include "simulation/GravityModes.h"

namespace
{
inline bool IsEnabledId(const Simulation &sim, int t)
{
	return t > 0 && t < ElementSlots && sim.elements[t].Enabled;
}

inline bool IsElementId(int t)
{
	return t >= 0 && t < ElementSlots;
}

// Pairs that never exchange heat by contact.
inline bool HeatExcluded(int t, int other)
{
	if (t == PT_FILT)
		return other == PT_BIZR || other == PT_BIZRG || other == PT_BRAY;
	if (other == PT_FILT)
		return t == PT_BIZR || t == PT_BIZRG || t == PT_BRAY || t == PT_PHOT;
	return (t == PT_ELEC && other == PT_DEUT) || (t == PT_DEUT && other == PT_ELEC);
}

// How a neighbour of an element takes part in heat sharing, per pass: bit 0 it shares heat at
// all; only then the others: bit 1 it is HSWC (shares only while powered), bit 2 it belongs to
// a pair that never exchanges heat, bit 3 (element 0 only, when its record conducts) an empty
// pixel must not count as a neighbour. A table keeps the common case to one lookup per
// neighbour.
constexpr uint8_t SharesHeat = 0x1;
constexpr uint8_t SharesWhenPowered = 0x2;
constexpr uint8_t HasHeatExclusions = 0x4;
constexpr uint8_t EmptyEntryShares = 0x8;

inline bool HasHeatExclusionPairs(int t)
{
	return t == PT_FILT || t == PT_BIZR || t == PT_BIZRG || t == PT_BRAY || t == PT_PHOT || t == PT_ELEC || t == PT_DEUT;
}

// Pressure of ceramic's surroundings, which raises its melting point (and lava's freezing point
// back into ceramic).
float CeramicPressure(const Simulation &sim, int x, int y)
{
	return sim.pressure[y / CellSize][x / CellSize] + sim.pressure[(y - 2) / CellSize][x / CellSize] +
	       sim.pressure[(y + 2) / CellSize][x / CellSize] + sim.pressure[y / CellSize][(x - 2) / CellSize] +
	       sim.pressure[y / CellSize][(x + 2) / CellSize];
}

// The element a transition with a rule of its own (id 512) leads to, or -1 for no change.
// T is the particle's temperature, ctemph and ctempl the pressure-shifted ones. May rewrite
// what the particle is taken to be (t1) and its fields, as the rules say.
int SpecialTemperatureTarget(Simulation &sim, Particle &part, int &t1, bool high, float T, float ctemph, int x, int y)
{
	const Element *elements = sim.elements;
	if (high)
	{
		switch (t1)
		{
		case PT_ICEI:
		case PT_SNOW:
		{
			int c = part.ctype;
			bool melts;
			int lowTo = elements[c].LowTemperatureTransition;
			if (lowTo == PT_SNOW || lowTo == PT_ICEI)
				melts = T >= elements[c].LowTemperature;
			else
				melts = T >= 273.15f;
			if (!melts)
				return -1;
			part.ctype = 0;
			part.life = 0;
			return c;
		}
		case PT_SLTW:
			return (sim.rng() & 3) ? PT_WTRV : PT_SALT;
		case PT_BRMT:
			if (part.ctype == PT_TUNG)
			{
				if (ctemph < elements[PT_TUNG].HighTemperature)
					return -1;
				t1 = PT_TUNG;
			}
			return PT_LAVA;
		case PT_CRMC:
		{
			float s = CeramicPressure(sim, x, y);
			if (ctemph < elements[PT_CRMC].HighTemperature + std::max(0.0f, 2 * s))
				return -1;
			return PT_LAVA;
		}
		default:
			return -1;
		}
	}

	switch (t1)
	{
	case PT_LAVA:
	{
		int c = part.ctype;
		if (!IsEnabledId(sim, c) || c == PT_LAVA)
			return T < 973.0f ? PT_STNE : -1;
		if (c == PT_CRMC)
		{
			float s = CeramicPressure(sim, x, y);
			if (ctemph >= elements[PT_CRMC].HighTemperature + std::max(0.0f, 2 * s))
				return -1;
			part.ctype = 0;
			return PT_CRMC;
		}
		if (c == PT_TUNG && T >= elements[PT_TUNG].HighTemperature)
			return -1;
		if (c == PT_THRM && T >= elements[PT_BMTL].HighTemperature)
			return -1;
		if ((c == PT_VIBR || c == PT_BVBR) && T >= 273.15f)
			return -1;
		if (c == PT_HEAC || elements[c].HighTemperatureTransition == PT_LAVA)
		{
			if (T >= elements[c].HighTemperature)
				return -1;
		}
		else if (T >= 973.0f)
			return -1;
		part.ctype = 0;
		if (c == PT_THRM)
		{
			part.tmp = 0;
			part.life = 0;
			return PT_BMTL;
		}
		if (c == PT_PLUT)
		{
			part.tmp = 0;
			part.ctype = PT_LAVA;
			return PT_LAVA;
		}
		return c;
	}
	case PT_WTRV:
		return T < 273.0f ? PT_RIME : PT_DSTW;
	default:
		return -1;
	}
}
}

namespace
{
// What the pass learns of a particle's eight neighbours: their map entries and how many are
// empty or of another element.
struct NeighbourSurvey
{
	// Rows y - 1, y and y + 1 of the map from x - 1 to x + 2, as read: four entries a row, so
	// that each row is one load.
	alignas(16) int grid[12];
	int freeNeighbours, otherNeighbours;

	// Neighbour k in column order: x offset outer, y offset inner.
	int operator[](int k) const
	{
		static constexpr int Slot[8] = {0, 4, 8, 1, 9, 2, 6, 10};
		return grid[Slot[k]];
	}
};

// (x, y) lies inside the live area, so x - 1 to x + 2 and y - 1 to y + 1 are in the field.
inline void SurveyNeighbours(const int (*pmap)[FieldWidth], int x, int y, int t, NeighbourSurvey &s)
{
#if defined(__SSE2__)
	// Four entries at a time: a compare gives -1 in each lane that matches, the lanes that are
	// not neighbours (x + 2, and the particle itself) are masked away, and the lanes summed.
	const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pmap[y - 1] + x - 1));
	const __m128i row = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pmap[y] + x - 1));
	const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pmap[y + 1] + x - 1));
	_mm_store_si128(reinterpret_cast<__m128i *>(s.grid), above);
	_mm_store_si128(reinterpret_cast<__m128i *>(s.grid + 4), row);
	_mm_store_si128(reinterpret_cast<__m128i *>(s.grid + 8), below);
	const __m128i outerRows = _mm_setr_epi32(-1, -1, -1, 0), ownRow = _mm_setr_epi32(-1, 0, -1, 0);
	const __m128i zero = _mm_setzero_si128(), typeMask = _mm_set1_epi32(PmapMask), own = _mm_set1_epi32(t);
	const __m128i empty = _mm_add_epi32(
		_mm_and_si128(_mm_add_epi32(_mm_cmpeq_epi32(above, zero), _mm_cmpeq_epi32(below, zero)), outerRows),
		_mm_and_si128(_mm_cmpeq_epi32(row, zero), ownRow));
	const __m128i same = _mm_add_epi32(
		_mm_and_si128(_mm_add_epi32(_mm_cmpeq_epi32(_mm_and_si128(above, typeMask), own),
		                            _mm_cmpeq_epi32(_mm_and_si128(below, typeMask), own)),
		              outerRows),
		_mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(row, typeMask), own), ownRow));
	// Lanes: empty 0 + 2, empty 1 + 3, same 0 + 2, same 1 + 3; then the pairs added.
	const __m128i halves = _mm_add_epi32(_mm_unpacklo_epi64(empty, same), _mm_unpackhi_epi64(empty, same));
	const __m128i sums = _mm_add_epi32(halves, _mm_shuffle_epi32(halves, _MM_SHUFFLE(2, 3, 0, 1)));
	s.freeNeighbours = -_mm_cvtsi128_si32(sums);
	s.otherNeighbours = 8 + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#else
	for (int row = 0; row < 3; row++)
		for (int k = 0; k < 4; k++)
			s.grid[4 * row + k] = pmap[y - 1 + row][x - 1 + k];
	s.freeNeighbours = 0;
	s.otherNeighbours = 0;
	for (int k = 0; k < 8; k++)
	{
		s.freeNeighbours += !s[k];
		s.otherNeighbours += TYP(s[k]) != t;
	}
#endif
}
}

namespace
{
// The pass fetches ahead of itself. A particle's update reads the map rows around its pixel,
// and through them the records of its neighbours (the heat step their temperatures, the movement
// step the type of what it runs into and the position of what it swaps with). Once a field has
// been running for a while the particles that follow one another in slot order lie anywhere in
// the field, so each of those reads would wait for memory in turn. So the pass asks for the map
// rows around the particle some slots ahead, and for one a little less far ahead, whose rows
// have arrived by then, for the records its map neighbours name. These are requests only: what
// a particle ahead finds may have changed by the time it is updated, and a wrong guess costs the
// request and nothing else.
constexpr int RowLead = 16;
constexpr int RecordLead = 8;

// The map entries at the pixels of the slots the pass has fetched ahead for, by slot modulo
// RowLead: null for a free slot and for a particle outside the live area (which the pass
// removes without reading around it).
struct FetchedAhead
{
	const int *entry[RowLead] = {};
};

// Out of line on purpose: inlined into the pass, it makes the pass too large for the compiler to
// inline the movement step. The empty asm keeps the calls of a function whose only effects are
// cache requests.
__attribute__((noinline)) void FetchAhead(const Particle *parts, const int (*pmap)[FieldWidth],
                                          const int (*photons)[FieldWidth], int i, int last, FetchedAhead &ahead)
{
	asm volatile("");
	const int j = i + RowLead;
	const int *&rows = ahead.entry[(unsigned)j % RowLead];
	rows = nullptr;
	if (j <= last && parts[j].type)
	{
		const int x = PixelCoordinate(parts[j].x), y = PixelCoordinate(parts[j].y);
		if (InLiveArea(x, y))
		{
			rows = &pmap[y][x];
			// x - 1 and x + 1 of the three rows, which may lie in different cache lines.
			__builtin_prefetch(rows - FieldWidth - 1);
			__builtin_prefetch(rows - FieldWidth + 1);
			__builtin_prefetch(rows - 1);
			__builtin_prefetch(rows + 1);
			__builtin_prefetch(rows + FieldWidth - 1);
			__builtin_prefetch(rows + FieldWidth + 1);
			// And the entry two rows up, which the heat step reads for convection.
			__builtin_prefetch(rows - 2 * FieldWidth);
		}
	}
	// The slot RecordLead ahead, whose rows were asked for RowLead - RecordLead slots ago.
	if (const int *e = ahead.entry[(unsigned)(i + RecordLead) % RowLead])
	{
		constexpr int Around[8] = {-FieldWidth - 1, -FieldWidth, -FieldWidth + 1, -1,
		                           1,  FieldWidth - 1, FieldWidth, FieldWidth + 1};
#pragma GCC unroll 8
		for (int k = 0; k < 8; k++)
		{
			// A record spans one or two cache lines: its type and its temperature may lie in
			// different ones.
			const Particle &n = parts[EntrySlot(e[Around[k]])];
			__builtin_prefetch(&n.type);
			__builtin_prefetch(&n.temp);
		}
		// A move looks whether the photon map holds the mover.
		__builtin_prefetch(&photons[0][0] + (e - &pmap[0][0]));
	}
}
}

void Simulation::PreparePassElements()
{
	// The Newtonian field is all zero while gravity is off; then, without radial gravity, the
	// gravity terms of an element are the same for every particle.
	uint32_t newtonianBits = 0;
	const uint32_t *gxBits = reinterpret_cast<const uint32_t *>(&gravX[0][0]);
	const uint32_t *gyBits = reinterpret_cast<const uint32_t *>(&gravY[0][0]);
	for (int k = 0; k < CellRows * CellColumns; k++)
		newtonianBits |= gxBits[k] | gyBits[k];
	passUniformGravity = newtonianBits == 0 && gravityMode != 2;
	uint8_t anyWall = 0, anyPower = 0;
	for (int cy = 0; cy < CellRows; cy++)
		for (int cx = 0; cx < CellColumns; cx++)
		{
			anyWall |= wallMap[cy][cx];
			anyPower |= wallPowerMap[cy][cx];
		}
	passNoWalls = anyWall == 0;
	// Only conductive walls take power, so without walls none appears during the pass.
	passNoWallPower = passNoWalls && anyPower == 0;
	const float zero = 0.0f;

	for (int t = 0; t < ElementSlots; t++)
	{
		const Element &e = elements[t];
		PassElement &pe = passElements[t];
		const bool solid = e.Properties & Solid;
		uint32_t flags = 0;
		if (e.HotAir != 0.0f)
			flags |= PassHotAir;
		if (e.Diffusion != 0.0f)
			flags |= PassDiffusion;
		if (e.Gravity != 0.0f || !solid)
		{
			flags |= PassPulled;
			if (t == PT_ANAR)
				flags |= PassSubtractsNewtonian;
			else if (t != PT_STKM && t != PT_STKM2 && t != PT_FIGH && !solid)
				flags |= PassAddsNewtonian;
		}
		if (t == PT_SPNG)
			flags |= PassSponge;
		if (e.Properties & Liquid)
			flags |= PassLiquid;
		if (t == PT_GEL)
			flags |= PassGel;
		if (t == PT_HSWC)
			flags |= PassHswc;
		if (!(e.Properties & NoAirHeat))
			flags |= PassAirHeat;
		const int highTo = e.HighTemperatureTransition, lowTo = e.LowTemperatureTransition;
		if (t == PT_SLTW || t == PT_LNTG ||
		    ((e.Properties & Liquid) && IsEnabledId(*this, highTo) && (elements[highTo].Properties & Gas)))
			flags |= PassRaisesBoiling;
		else if (t == PT_WTRV ||
		         ((e.Properties & Gas) && IsEnabledId(*this, lowTo) && (elements[lowTo].Properties & Liquid)))
			flags |= PassLowersCondensation;
		if (t == PT_ICEI || t == PT_SNOW)
			flags |= PassIceOrSnow;
		if (t == PT_SPRK || (e.Properties & Conductor))
			flags |= PassSparks;
		if (e.Explosive & 2)
			flags |= PassExplodesByPressure;
		if (e.HighPressureTransition != NoTransition || e.LowPressureTransition != NoTransition)
			flags |= PassPressureTransitions;
		if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
			flags |= PassFigure;
		if (e.Properties & Energy)
			flags |= PassEnergy;
		if (HasHeatExclusionPairs(t))
			flags |= PassHeatExclusions;

		pe.airLoss = e.AirLoss;
		pe.airDrag = e.AirDrag;
		pe.loss = e.Loss;
		pe.advection = e.Advection;
		pe.gravity = e.Gravity;
		pe.collision = e.Collision;
		// The general formula with an all-zero field, operation for operation.
		float gx = 0.0f, gy = 0.0f;
		if (flags & PassPulled)
		{
			if (gravityMode == 0)
				gy = e.Gravity;
			if (flags & PassSubtractsNewtonian)
			{
				gx -= zero;
				gy -= zero;
			}
			else if (flags & PassAddsNewtonian)
			{
				gx += zero;
				gy += zero;
			}
		}
		pe.uniformGx = gx;
		pe.uniformGy = gy;
		const float never = std::numeric_limits<float>::quiet_NaN();
		pe.highTemperature = highTo != NoTransition ? e.HighTemperature : never;
		pe.lowTemperature = lowTo != NoTransition ? e.LowTemperature : never;
		pe.flags = flags;
		pe.properties = e.Properties;
		pe.update = e.Update;
		pe.heatConduct = e.HeatConduct;
		pe.falls = (e.Falldown == 1 || e.Falldown == 2) ? (uint8_t)e.Falldown : 0;

		uint8_t role = 0;
		if (e.HeatConduct)
		{
			role = SharesHeat;
			if (t == PT_HSWC)
				role |= SharesWhenPowered;
			if (HasHeatExclusionPairs(t))
				role |= HasHeatExclusions;
			if (t == 0)
				role |= EmptyEntryShares;
		}
		passHeatRoles[t] = role;
	}
}

void Simulation::UpdateParticles(int start, int end)
{
	if (start < 0)
		start = 0;

	PreparePassElements();
	const uint8_t *heatRole = passHeatRoles;
	const bool uniformGravity = passUniformGravity;
	const bool noWalls = passNoWalls;
	// No spark meets a wall and no conductor a powered cell.
	const uint32_t sparkFlags = passNoWallPower ? 0u : (uint32_t)PassSparks;

	FetchedAhead ahead;
	for (int i = start; i <= end && i <= lastActiveIndex; i++)
	{
		FetchAhead(parts, pmap, photons, i, lastActiveIndex, ahead);
		Particle &part = parts[i];
		int t = part.type;
		// Free slots, and ids only a rule writing a bad id could leave (the next running frame
		// removes those).
		if ((unsigned)t - 1u >= (unsigned)(ElementSlots - 1))
			continue;

		int x = PixelCoordinate(part.x);
		int y = PixelCoordinate(part.y);
		if (!InLiveArea(x, y))
		{
			kill_part(i);
			continue;
		}
		const PassElement *pe = &passElements[t];
		// Inside the live area, so the cell is a plain shift.
		const int cx = (int)((unsigned)x / CellSize), cy = (int)((unsigned)y / CellSize);

		// Walls of the cell: what a wall does not admit is destroyed (stick figures excepted).
		if (int wall = noWalls ? 0 : wallMap[cy][cx])
		{
			bool kept;
			switch (wall)
			{
			case WL_ALLOWLIQUID:
				kept = pe->properties & Liquid;
				break;
			case WL_ALLOWZOVUZI:
				kept = pe->properties & Zovuzi;
				break;
			case WL_ALLOWGAS:
				kept = pe->properties & Gas;
				break;
			case WL_ALLOWENERGY:
				kept = pe->properties & Energy;
				break;
			case WL_WALLELEC:
			case WL_DESTROYALL:
			case WL_WALL:
			case WL_ALLOWAIR:
				kept = false;
				break;
			case WL_DETECT:
				kept = t != PT_METL && t != PT_SPRK;
				break;
			case WL_EWALL:
				kept = wallPowerMap[cy][cx] != 0;
				break;
			default:
				kept = true;
				break;
			}
			if (!kept && !(pe->flags & PassFigure))
			{
				kill_part(i);
				continue;
			}
			// Detectors power their conductive wall network while something is inside.
			if (wall == WL_DETECT && wallPowerMap[cy][cx] <= 7)
				set_emap(cx, cy);
		}

		// The particle drags the air of its cell along.
		float vx = part.vx, vy = part.vy;
		float &cellAirX = velocityX[cy][cx], &cellAirY = velocityY[cy][cx];
		const float airX = cellAirX * pe->airLoss + pe->airDrag * vx;
		const float airY = cellAirY * pe->airLoss + pe->airDrag * vy;
		cellAirX = airX;
		cellAirY = airY;

		uint32_t flags = pe->flags;
		if (flags & PassHotAir)
		{
			const float hotAir = elements[t].HotAir;
			// Noble gas and gas push their cells' pressure towards 3.5 only.
			bool towards = t == PT_NBLE || t == PT_GAS;
			for (int ny = cy; ny <= cy + 1; ny++)
			{
				for (int nx = cx; nx <= cx + 1; nx++)
				{
					float &p = pressure[ny][nx];
					if (!towards)
						p += hotAir;
					else if (p < 3.5f)
						p += hotAir * (3.5f - p);
				}
			}
		}

		float gx, gy;
		if (uniformGravity)
		{
			gx = pe->uniformGx;
			gy = pe->uniformGy;
		}
		else
		{
			gx = 0.0f;
			gy = 0.0f;
			if (flags & PassPulled)
			{
				GravityModePull(gravityMode, pe->gravity, x, y, gx, gy);
				if (flags & PassSubtractsNewtonian)
				{
					gx -= gravX[cy][cx];
					gy -= gravY[cy][cx];
				}
				else if (flags & PassAddsNewtonian)
				{
					gx += gravX[cy][cx];
					gy += gravY[cy][cx];
				}
			}
		}

		// Sponges from old saves keep their velocity.
		if (!(flags & PassSponge) || !(part.flags & FLAG_MOVABLE))
		{
			vx *= pe->loss;
			vy *= pe->loss;
		}
		vx += gx + pe->advection * airX;
		vy += gy + pe->advection * airY;

		if (flags & PassDiffusion)
		{
			const float diffusion = elements[t].Diffusion;
			vx += diffusion * (rng() / 1073741824.0f - 1.0f);
			vy += diffusion * (rng() / 1073741824.0f - 1.0f);
		}
		part.vx = vx;
		part.vy = vy;

		NeighbourSurvey neighbours;
		SurveyNeighbours(pmap, x, y, t, neighbours);
		const int freeNeighbours = neighbours.freeNeighbours, otherNeighbours = neighbours.otherNeighbours;

		bool transitioned = false;
		if (!legacyEnable)
		{
			// Convection: warmer liquid rises through colder liquid of its own kind. Only gel
			// draws a chance first; for other liquids the test is one branch, taken only below
			// liquid of the same kind.
			float gelScale = 1.0f;
			bool convects = flags & PassLiquid;
			if (flags & PassGel)
			{
				gelScale = part.tmp * 2.55f;
				if (convects)
				{
					int draw = rng() % 255 + 1;
					convects = gelScale > draw;
				}
			}
			const int aboveEntry = pmap[y - 2][x];
			if (convects & (aboveEntry != 0) & (TYP(aboveEntry) == t))
			{
				Particle &upper = parts[ID(aboveEntry)];
				if (upper.temp < part.temp)
				{
					float swap = upper.temp;
					upper.temp = part.temp;
					part.temp = swap;
				}
			}

			bool conducts = false;
			if (!(flags & PassHswc) || part.life == 10)
			{
				int draw = rng() % 250;
				conducts = (flags & PassGel) ? draw < gelScale * pe->heatConduct : draw < pe->heatConduct;
			}
			if (!conducts)
			{
				// Insulators and idle particles tell the air-heat step to hold heat here.
				uint8_t &blockH = air->blockAirH[cy][cx];
				if (!(blockH & 0x8))
					blockH++;
				part.temp = restrict_flt(part.temp, MinTemperature, MaxTemperature);
			}
			else
			{
				if (aheatEnable && (flags & PassAirHeat))
				{
					float d = (ambientHeat[cy][cx] - part.temp) * 0.04;
					d = restrict_flt(d, -MaxTemperature, MaxTemperature);
					part.temp += d;
					ambientHeat[cy][cx] -= d;
				}

				// Which neighbours take part, as one bit each. The common case (no HSWC and no
				// excluded pair around) is decided for all eight without a branch per neighbour.
				const bool ownExclusions = flags & PassHeatExclusions;
				// Roles that need a closer look: every sharing neighbour when this particle
				// belongs to an excluded pair, otherwise only HSWC and excluded neighbours.
				const uint8_t closer = ownExclusions ? (EmptyEntryShares | SharesHeat)
				                                     : (EmptyEntryShares | SharesWhenPowered | HasHeatExclusions);
				// The eight roles side by side, one byte each, so that the share bits are
				// gathered, counted and the closer looks found for all eight at once.
				constexpr uint64_t EachByte = 0x0101010101010101ull;
				uint64_t roles = 0;
#pragma GCC unroll 8
				for (int k = 0; k < 8; k++)
					roles |= (uint64_t)heatRole[TYP(neighbours[k])] << (8 * k);
				const uint64_t shares = roles & EachByte * SharesHeat;
				// The multiplier moves bit 0 of byte k to bit 56 + k, and sums the bytes into the top one.
				unsigned shareMask = (unsigned)((shares * 0x0102040810204080ull) >> 56);
				int count = (int)((shares * EachByte) >> 56);
				if (roles & EachByte * closer)
				{
					for (int k = 0; k < 8; k++)
					{
						if (!(shareMask & (1u << k)))
							continue;
						const int r = neighbours[k];
						const int nt = TYP(r);
						const uint8_t role = heatRole[nt];
						if (!(role & closer))
							continue;
						if (!r || ((role & SharesWhenPowered) && parts[ID(r)].life != 10) ||
						    ((ownExclusions || (role & HasHeatExclusions)) && HeatExcluded(t, nt)))
						{
							shareMask &= ~(1u << k);
							count--;
						}
					}
				}
				// Each neighbour's temperature is read from its record if it takes part and
				// from a scratch +0 if not, and the result is stored back the same way, so the
				// eight are handled without a branch each. +0 never changes the sum (which
				// starts at +0 and so is never -0): the additions that count are those of the
				// sharing neighbours, in survey order, as they would be alone.
				// Inside a body of matter all eight share, and none needs the scratch.
				float scratch = 0.0f;
				float *heat[8];
				if (shareMask == 0xFF)
				{
#pragma GCC unroll 8
					for (int k = 0; k < 8; k++)
						heat[k] = &parts[EntrySlot(neighbours[k])].temp;
				}
				else
				{
					// Chosen by masks, not branches: which neighbours take part follows no
					// pattern once the field has gaps, and a branch each would often guess wrong.
					const uintptr_t spare = reinterpret_cast<uintptr_t>(&scratch);
#pragma GCC unroll 8
					for (int k = 0; k < 8; k++)
					{
						const uintptr_t own = reinterpret_cast<uintptr_t>(&parts[EntrySlot(neighbours[k])].temp);
						const uintptr_t takes = 0 - (uintptr_t)((shareMask >> k) & 1u);
						heat[k] = reinterpret_cast<float *>((own & takes) | (spare & ~takes));
					}
				}
				float sum = 0.0f;
#pragma GCC unroll 8
				for (int k = 0; k < 8; k++)
					sum += *heat[k];
				float T = restrict_flt((sum + part.temp) / (count + 1), MinTemperature, MaxTemperature);
				part.temp = T;
#pragma GCC unroll 8
				for (int k = 0; k < 8; k++)
					*heat[k] = T;

				// Pressure raises boiling points and lowers condensation points.
				float ctemph = T, ctempl = T;
				if (flags & (PassRaisesBoiling | PassLowersCondensation))
				{
					const float p = pressure[cy][cx];
					if (flags & PassRaisesBoiling)
						ctemph = T - 2 * p;
					else
						ctempl = T - 2 * p;
				}

				if ((flags & PassIceOrSnow) &&
				    (!IsEnabledId(*this, part.ctype) || part.ctype == PT_ICEI || part.ctype == PT_SNOW))
					part.ctype = PT_WATR;

				int t1 = t;
				int t2 = -1;
				// The transition points are NaN where there is none.
				if (ctemph >= pe->highTemperature)
				{
					const int highTo = elements[t].HighTemperatureTransition;
					t2 = highTo == TransitionSpecial ? SpecialTemperatureTarget(*this, part, t1, true, T, ctemph, x, y) : highTo;
				}
				else if (ctempl < pe->lowTemperature)
				{
					const int lowTo = elements[t].LowTemperatureTransition;
					t2 = lowTo == TransitionSpecial ? SpecialTemperatureTarget(*this, part, t1, false, T, ctemph, x, y) : lowTo;
				}

				if (IsElementId(t2))
				{
					if (t2 == PT_LAVA || t2 == PT_ICEI || t2 == PT_SNOW)
					{
						// Remember what melted or froze.
						part.ctype = t1;
						if (t2 != PT_ICEI || t1 != PT_FRZW)
							part.life = 0;
					}
					else
					{
						part.life = 0;
						if (t2 == PT_FIRE)
							part.tmp = 0;
					}
					if ((elements[t2].Properties & Gas) && !(elements[t1].Properties & Gas))
						pressure[cy][cx] += 0.5f;
					if (!t2)
					{
						kill_part(i);
						continue;
					}
					part_change_type(i, x, y, t2);
					if (!part.type)
						continue;
					if (t2 == PT_FIRE || t2 == PT_PLSM || t2 == PT_HFLM)
						part.life = rng() % 50 + 120;
					if (t2 == PT_LAVA)
					{
						if (part.ctype == PT_BRMT)
							part.ctype = PT_BMTL;
						else if (part.ctype == PT_SAND || part.ctype == PT_BGLA)
							part.ctype = PT_GLAS;
						else if (part.ctype == PT_PQRT)
							part.ctype = PT_QRTZ;
						part.life = rng() % 120 + 240;
					}
					transitioned = true;
					t = part.type;
					pe = &passElements[t];
					flags = pe->flags;
				}

				part.temp = restrict_flt(part.temp, MinTemperature, MaxTemperature);
				if (t == PT_LAVA)
				{
					int life = SaturatingInt((part.temp - 700.0f) / 7.0f);
					part.life = life < 0 ? 0 : (life > 400 ? 400 : life);
					// Molten plutonium and thermite keep themselves hot while they last.
					if ((part.ctype == PT_PLUT || part.ctype == PT_THRM) && part.tmp > 0)
					{
						part.tmp--;
						part.temp = part.ctype == PT_PLUT ? MaxTemperature : 3500.0f;
					}
				}
			}
		}

		if (t == PT_LIFE)
			part.temp = restrict_flt(part.temp - 50.0f, MinTemperature, MaxTemperature);

		// Conductive walls and conductors at the edge of a cell also touch the cell beside it
		// (the cell itself away from the edges). Inside the live area that cell always lies in
		// the grid, so it is found without a branch, and a conductor that is not sparked costs
		// one branch.
		if (flags & sparkFlags)
		{
			const int nx = cx + ((x & (CellSize - 1)) == CellSize - 1) - ((x & (CellSize - 1)) == 0);
			const int ny = cy + ((y & (CellSize - 1)) == CellSize - 1) - ((y & (CellSize - 1)) == 0);
			if (t == PT_SPRK)
			{
				if (WallConducts(wallMap[ny][nx]))
					set_emap(nx, ny);
			}
			else if ((wallPowerMap[ny][nx] == 12) & (part.life == 0))
			{
				part_change_type(i, x, y, PT_SPRK);
				if (!part.type)
					continue;
				part.life = 4;
				part.ctype = t;
				t = part.type;
				pe = &passElements[t];
				flags = pe->flags;
			}
		}

		if ((flags & PassExplodesByPressure) && pressure[cy][cx] > 2.5f)
		{
			part.life = rng() % 80 + 180;
			part.temp = restrict_flt(elements[PT_FIRE].Temperature + (float)(elements[t].Flammable / 2), MinTemperature, MaxTemperature);
			part_change_type(i, x, y, PT_FIRE);
			if (!part.type)
				continue;
			t = part.type;
			pe = &passElements[t];
			flags = pe->flags;
			pressure[cy][cx] += 0.25f;
		}

		// Most elements change with neither pressure nor gravity.
		if (flags & PassPressureTransitions)
		{
			const Element *el = &elements[t];
			const int highTo = el->HighPressureTransition;
			const int lowTo = el->LowPressureTransition;
			int t2 = -1;
			const float p = pressure[cy][cx];
			const float G = fabsf(gravY[cy][cx]) + fabsf(gravX[cy][cx]);
			if (highTo != NoTransition && p > el->HighPressure)
			{
				t2 = highTo;
				if (t2 == TransitionSpecial)
					t2 = (t == PT_BMTL && (p > 2.5f || (p > 1.0f && part.tmp == 1))) ? PT_BRMT : -1;
			}
			else if (lowTo != NoTransition && p < el->LowPressure && G <= el->LowPressure / 4)
			{
				t2 = lowTo == TransitionSpecial ? -1 : lowTo;
			}
			else if (highTo != NoTransition && G > el->HighPressure / 4)
			{
				t2 = highTo;
				if (t2 == TransitionSpecial)
					t2 = (t == PT_BMTL && (G > 0.625f || (G > 0.25f && part.tmp == 1))) ? PT_BRMT : -1;
			}
			if (IsElementId(t2))
			{
				part.life = 0;
				if (!t2)
				{
					kill_part(i);
					continue;
				}
				part_change_type(i, x, y, t2);
				if (!part.type)
					continue;
				if (t2 == PT_FIRE)
					part.life = rng() % 50 + 120;
				transitioned = true;
				t = part.type;
				pe = &passElements[t];
				flags = pe->flags;
			}
		}

		if (pe->update)
		{
			if (pe->update(this, i, x, y, freeNeighbours, otherNeighbours, parts, pmap))
				continue;
			// WARP moves its particle inside its rule.
			if (t == PT_WARP)
			{
				x = PixelCoordinate(part.x);
				y = PixelCoordinate(part.y);
			}
			t = part.type;
			if (!IsElementId(t) || !t)
				continue;
		}

		if (legacyEnable)
		{
			Element::legacyUpdate(this, i, x, y, freeNeighbours, otherNeighbours, parts, pmap);
			t = part.type;
			if (!IsElementId(t) || !t)
				continue;
		}

		// A particle that changed its element by heat or pressure stays put this frame, and one
		// without velocity has nowhere to go.
		// The velocity is moving unless both parts are +0 or -0 (a NaN moves, as with != 0):
		// one test of the bits without the signs.
		uint32_t vxBits, vyBits;
		std::memcpy(&vxBits, &part.vx, sizeof vxBits);
		std::memcpy(&vyBits, &part.vy, sizeof vyBits);
		if (!transitioned && ((vxBits | vyBits) << 1))
			MoveParticle(i, t, x, y, freeNeighbours, otherNeighbours, gx, gy);
	}

	if (frameStep)
		frameStep--;
}
