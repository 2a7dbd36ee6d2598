// The particle pass: every live particle, in slot order, is checked against the field and the
// walls, pushed by air and gravity, exchanges heat, changes state by temperature, pressure and
// gravity, runs its element's update rule (and the legacy reactions), and finally moves.
//
// The pass is serial on purpose: each particle sees the maps as the particles before it left
// them, and the shared rand() sequence is drawn in a fixed order, so a world stepped from the
// same state with the same seed always ends the same.
#include "simulation/Simulation.h"

#include <cmath>

#include "common/Numeric.h"
#include "simulation/Air.h"

namespace
{
constexpr float MinTemp = 0.0f;
constexpr float MaxTemp = 9999.0f;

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

// How an element takes part in heat sharing with its neighbours, per pass: bit 0 it shares
// heat at all, bit 1 it is HSWC (shares only while powered), bit 2 it belongs to a pair that
// never exchanges heat. A table keeps the common case to one lookup per neighbour.
constexpr uint8_t SharesHeat = 0x1;
constexpr uint8_t SharesWhenPowered = 0x2;
constexpr uint8_t HasHeatExclusions = 0x4;

// How gravity acts on an element, per pass: whether it is pulled at all, and what it does with
// the Newtonian field.
constexpr uint8_t Pulled = 0x1;              // has gravity, or is not a solid
constexpr uint8_t AddsNewtonian = 0x2;       // follows the Newtonian field
constexpr uint8_t SubtractsNewtonian = 0x4;  // ANAR: pushed away by it

// How pressure shifts an element's transition temperatures, per pass.
constexpr uint8_t PressureRaisesBoiling = 0x1;
constexpr uint8_t PressureLowersCondensation = 0x2;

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
			return (rand() & 3) ? PT_WTRV : PT_SALT;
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

void Simulation::UpdateParticles(int start, int end)
{
	if (start < 0)
		start = 0;

	uint8_t heatRole[ElementSlots];
	for (int t = 0; t < ElementSlots; t++)
		heatRole[t] = elements[t].HeatConduct ? SharesHeat : 0;
	heatRole[PT_HSWC] |= SharesWhenPowered;
	for (int t : {PT_FILT, PT_BIZR, PT_BIZRG, PT_BRAY, PT_PHOT, PT_ELEC, PT_DEUT})
		heatRole[t] |= HasHeatExclusions;

	uint8_t gravityRole[ElementSlots];
	uint8_t pressureShift[ElementSlots];
	for (int t = 0; t < ElementSlots; t++)
	{
		const Element &e = elements[t];
		const bool solid = e.Properties & Solid;
		uint8_t role = 0;
		if (e.Gravity != 0.0f || !solid)
		{
			role = Pulled;
			if (t == PT_ANAR)
				role |= SubtractsNewtonian;
			else if (t != PT_STKM && t != PT_STKM2 && t != PT_FIGH && !solid)
				role |= AddsNewtonian;
		}
		gravityRole[t] = role;

		const int highTo = e.HighTemperatureTransition, lowTo = e.LowTemperatureTransition;
		if (t == PT_SLTW || t == PT_LNTG ||
		    ((e.Properties & Liquid) && IsEnabledId(*this, highTo) && (elements[highTo].Properties & Gas)))
			pressureShift[t] = PressureRaisesBoiling;
		else if (t == PT_WTRV ||
		         ((e.Properties & Gas) && IsEnabledId(*this, lowTo) && (elements[lowTo].Properties & Liquid)))
			pressureShift[t] = PressureLowersCondensation;
		else
			pressureShift[t] = 0;
	}

	for (int i = start; i <= end && i <= lastActiveIndex; i++)
	{
		Particle &part = parts[i];
		int t = part.type;
		if (!t)
			continue;
		// Only a rule writing a bad id could leave one here; the next running frame removes it.
		if (!IsElementId(t))
			continue;

		int x = (int)(part.x + 0.5f);
		int y = (int)(part.y + 0.5f);
		if (x < LiveAreaMin || x > LiveAreaMaxX || y < LiveAreaMin || y > LiveAreaMaxY)
		{
			kill_part(i);
			continue;
		}
		const Element *el = &elements[t];
		// Inside the live area, so the cell is a plain shift.
		const int cx = (int)((unsigned)x / CellSize), cy = (int)((unsigned)y / CellSize);

		// Walls of the cell: what a wall does not admit is destroyed (stick figures excepted).
		if (int wall = wallMap[cy][cx])
		{
			bool kept;
			switch (wall)
			{
			case WL_ALLOWLIQUID:
				kept = el->Properties & Liquid;
				break;
			case WL_ALLOWZOVUZI:
				kept = el->Properties & Zovuzi;
				break;
			case WL_ALLOWGAS:
				kept = el->Properties & Gas;
				break;
			case WL_ALLOWENERGY:
				kept = el->Properties & Energy;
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
			if (!kept && t != PT_STKM && t != PT_STKM2 && t != PT_FIGH)
			{
				kill_part(i);
				continue;
			}
			// Detectors power their conductive wall network while something is inside.
			if (wall == WL_DETECT && wallPowerMap[cy][cx] <= 7)
				set_emap(cx, cy);
		}

		// The particle drags the air of its cell along.
		const float airLoss = el->AirLoss, airDrag = el->AirDrag;
		float vx = part.vx, vy = part.vy;
		const float airX = velocityX[cy][cx] * airLoss + airDrag * vx;
		const float airY = velocityY[cy][cx] * airLoss + airDrag * vy;
		velocityX[cy][cx] = airX;
		velocityY[cy][cx] = airY;

		if (float hotAir = el->HotAir)
		{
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

		float gx = 0.0f, gy = 0.0f;
		const float g = el->Gravity;
		if (const uint8_t gravity = gravityRole[t])
		{
			switch (gravityMode)
			{
			case 1:
				break;
			case 2:
			{
				float dx = (float)(x - 306), dy = (float)(y - 192);
				float d = hypotf(dx, dy);
				gx = g * dx / (0.01f - d);
				gy = g * dy / (0.01f - d);
				break;
			}
			default:
				gy = g;
				break;
			}
			if (gravity & SubtractsNewtonian)
			{
				gx -= gravX[cy][cx];
				gy -= gravY[cy][cx];
			}
			else if (gravity & AddsNewtonian)
			{
				gx += gravX[cy][cx];
				gy += gravY[cy][cx];
			}
		}

		// Sponges from old saves keep their velocity.
		if (t != PT_SPNG || !(part.flags & FLAG_MOVABLE))
		{
			vx *= el->Loss;
			vy *= el->Loss;
		}
		const float advection = el->Advection;
		vx += gx + advection * airX;
		vy += gy + advection * airY;

		if (float diffusion = el->Diffusion)
		{
			vx += diffusion * (rand() / 1073741824.0f - 1.0f);
			vy += diffusion * (rand() / 1073741824.0f - 1.0f);
		}
		part.vx = vx;
		part.vy = vy;

		// The eight neighbours in column order: x offset outer, y offset inner.
		const int *above = pmap[y - 1], *row = pmap[y], *below = pmap[y + 1];
		const int neighbours[8] = {above[x - 1], row[x - 1], below[x - 1], above[x],
		                           below[x],     above[x + 1], row[x + 1], below[x + 1]};
		int freeNeighbours = 0, otherNeighbours = 0;
		for (int r : neighbours)
		{
			freeNeighbours += !r;
			otherNeighbours += TYP(r) != t;
		}

		bool transitioned = false;
		if (!legacyEnable)
		{
			const float gelScale = t == PT_GEL ? part.tmp * 2.55f : 1.0f;

			// Convection: warmer liquid rises through colder liquid of its own kind.
			if (el->Properties & Liquid)
			{
				bool convects = true;
				if (t == PT_GEL)
				{
					int draw = rand() % 255 + 1;
					convects = gelScale > draw;
				}
				if (convects)
				{
					int above = pmap[y - 2][x];
					if (above && TYP(above) == t && parts[ID(above)].temp < part.temp)
					{
						float swap = parts[ID(above)].temp;
						parts[ID(above)].temp = part.temp;
						part.temp = swap;
					}
				}
			}

			bool conducts = false;
			if (t != PT_HSWC || part.life == 10)
			{
				int draw = rand() % 250;
				conducts = t == PT_GEL ? draw < gelScale * el->HeatConduct : draw < el->HeatConduct;
			}
			if (!conducts)
			{
				// Insulators and idle particles tell the air-heat step to hold heat here.
				uint8_t &blockH = air->blockAirH[cy][cx];
				if (!(blockH & 0x8))
					blockH++;
				part.temp = restrict_flt(part.temp, MinTemp, MaxTemp);
			}
			else
			{
				if (aheatEnable && !(el->Properties & NoAirHeat))
				{
					float d = (ambientHeat[cy][cx] - part.temp) * 0.04;
					d = restrict_flt(d, -MaxTemp, MaxTemp);
					part.temp += d;
					ambientHeat[cy][cx] -= d;
				}

				int sharing[8];
				int count = 0;
				float sum = 0.0f;
				const uint8_t ownRole = heatRole[t];
				// Roles that need a closer look: every sharing neighbour when this particle
				// belongs to an excluded pair, otherwise only HSWC and excluded neighbours.
				const uint8_t closer = (ownRole & HasHeatExclusions) ? SharesHeat : (SharesWhenPowered | HasHeatExclusions);
				for (int r : neighbours)
				{
					const int nt = TYP(r);
					const uint8_t role = heatRole[nt];
					if (!(role & SharesHeat) || !r)
						continue;
					const int ni = ID(r);
					if (role & closer)
					{
						if ((role & SharesWhenPowered) && parts[ni].life != 10)
							continue;
						if (((role | ownRole) & HasHeatExclusions) && HeatExcluded(t, nt))
							continue;
					}
					sharing[count++] = ni;
					sum += parts[ni].temp;
				}
				float T = restrict_flt((sum + part.temp) / (count + 1), MinTemp, MaxTemp);
				part.temp = T;
				for (int k = 0; k < count; k++)
					parts[sharing[k]].temp = T;

				// Pressure raises boiling points and lowers condensation points.
				float ctemph = T, ctempl = T;
				int highTo = el->HighTemperatureTransition;
				int lowTo = el->LowTemperatureTransition;
				if (const uint8_t shift = pressureShift[t])
				{
					const float p = pressure[cy][cx];
					if (shift & PressureRaisesBoiling)
						ctemph = T - 2 * p;
					else
						ctempl = T - 2 * p;
				}

				if ((t == PT_ICEI || t == PT_SNOW) &&
				    (!IsEnabledId(*this, part.ctype) || part.ctype == PT_ICEI || part.ctype == PT_SNOW))
					part.ctype = PT_WATR;

				int t1 = t;
				int t2 = -1;
				if (highTo != NoTransition && ctemph >= el->HighTemperature)
					t2 = highTo == TransitionSpecial ? SpecialTemperatureTarget(*this, part, t1, true, T, ctemph, x, y) : highTo;
				else if (lowTo != NoTransition && ctempl < el->LowTemperature)
					t2 = lowTo == TransitionSpecial ? SpecialTemperatureTarget(*this, part, t1, false, T, ctemph, x, y) : lowTo;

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
						part.life = rand() % 50 + 120;
					if (t2 == PT_LAVA)
					{
						if (part.ctype == PT_BRMT)
							part.ctype = PT_BMTL;
						else if (part.ctype == PT_SAND || part.ctype == PT_BGLA)
							part.ctype = PT_GLAS;
						else if (part.ctype == PT_PQRT)
							part.ctype = PT_QRTZ;
						part.life = rand() % 120 + 240;
					}
					transitioned = true;
					t = part.type;
					el = &elements[t];
				}

				part.temp = restrict_flt(part.temp, MinTemp, MaxTemp);
				if (t == PT_LAVA)
				{
					int life = (int)((part.temp - 700.0f) / 7.0f);
					part.life = life < 0 ? 0 : (life > 400 ? 400 : life);
					// Molten plutonium and thermite keep themselves hot while they last.
					if ((part.ctype == PT_PLUT || part.ctype == PT_THRM) && part.tmp > 0)
					{
						part.tmp--;
						part.temp = part.ctype == PT_PLUT ? 9999.0f : 3500.0f;
					}
				}
			}
		}

		if (t == PT_LIFE)
			part.temp = restrict_flt(part.temp - 50.0f, MinTemp, MaxTemp);

		// Conductive walls and conductors at the edge of a cell also touch the cell beside it.
		if (t == PT_SPRK || (el->Properties & Conductor))
		{
			int nx = cx, ny = cy;
			if (x % CellSize == 0)
				nx--;
			else if (x % CellSize == CellSize - 1)
				nx++;
			if (y % CellSize == 0)
				ny--;
			else if (y % CellSize == CellSize - 1)
				ny++;
			if (nx >= 0 && nx < CellColumns && ny >= 0 && ny < CellRows)
			{
				if (t == PT_SPRK)
				{
					switch (wallMap[ny][nx])
					{
					case WL_WALLELEC:
					case WL_EWALL:
					case WL_DETECT:
					case WL_ALLOWLIQUID:
					case WL_ALLOWALLELEC:
					case WL_EHOLE:
						set_emap(nx, ny);
						break;
					default:
						break;
					}
				}
				else if (wallPowerMap[ny][nx] == 12 && part.life == 0)
				{
					part_change_type(i, x, y, PT_SPRK);
					if (!part.type)
						continue;
					part.life = 4;
					part.ctype = t;
					t = part.type;
					el = &elements[t];
				}
			}
		}

		if ((el->Explosive & 2) && pressure[cy][cx] > 2.5f)
		{
			part.life = rand() % 80 + 180;
			part.temp = restrict_flt(elements[PT_FIRE].Temperature + (float)(el->Flammable / 2), MinTemp, MaxTemp);
			part_change_type(i, x, y, PT_FIRE);
			if (!part.type)
				continue;
			t = part.type;
			el = &elements[t];
			pressure[cy][cx] += 0.25f;
		}

		{
			const int highTo = el->HighPressureTransition;
			const int lowTo = el->LowPressureTransition;
			int t2 = -1;
			// Most elements change with neither pressure nor gravity.
			if (highTo != NoTransition || lowTo != NoTransition)
			{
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
					part.life = rand() % 50 + 120;
				transitioned = true;
				t = part.type;
				el = &elements[t];
			}
		}

		if (el->Update)
		{
			if (el->Update(this, i, x, y, freeNeighbours, otherNeighbours, parts, pmap))
				continue;
			// WARP moves its particle inside its rule.
			if (t == PT_WARP)
			{
				x = (int)(part.x + 0.5f);
				y = (int)(part.y + 0.5f);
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
		if (!transitioned && (part.vx != 0.0f || part.vy != 0.0f))
			MoveParticle(i, t, x, y, freeNeighbours, otherNeighbours, gx, gy);
	}

	if (frameStep)
		frameStep--;
}
