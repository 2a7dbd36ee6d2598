// Movement and collisions: the move table, the per-pixel move test, what happens to the
// occupant and the mover when a particle enters a pixel (swaps, absorption by holes and voids,
// pass-through effects, portals), the edge modes, and water equalisation.
//
// The movement step of the particle pass and many element rules call eval_move and do_move
// for nearly every attempted move, so their common case stays a few array reads.
#include "simulation/Simulation.h"
#include "simulation/MovementInline.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/Numeric.h"
#include "simulation/elements/FILT.h"

namespace
{
inline bool Names(int entry, int i)
{
	return entry && ID(entry) == i;
}

inline int Sign(int v)
{
	return (v > 0) - (v < 0);
}

// The wall admission rule shared by moves, brush drawing and the elements that push others.
inline bool WallRefuses(int wall, int power, uint32_t properties)
{
	switch (wall)
	{
	case WL_WALLELEC:
	case WL_WALL:
	case WL_ALLOWAIR:
		return true;
	case WL_EWALL:
		return !power;
	case WL_ALLOWLIQUID:
		return !(properties & Liquid);
	case WL_ALLOWZOVUZI:
		return !(properties & Zovuzi);
	case WL_ALLOWGAS:
		return !(properties & Gas);
	case WL_ALLOWENERGY:
		return !(properties & Energy);
	default:
		return false;
	}
}

// Wall and power of the cell holding pixel (x, y); pixels outside the field have no wall.
inline int WallAt(const Simulation &sim, int x, int y)
{
	return InField(x, y) ? sim.wallMap[y / CellSize][x / CellSize] : 0;
}

inline bool UnpoweredEHole(const Simulation &sim, int x, int y)
{
	return InField(x, y) && sim.wallMap[y / CellSize][x / CellSize] == WL_EHOLE &&
		!sim.wallPowerMap[y / CellSize][x / CellSize];
}

// The INVIS threshold: it opens once the cell pressure passes its tmp (4 when unset).
inline float InvisThreshold(const Particle &invis)
{
	return invis.tmp < 1 ? 4.0f : (float)invis.tmp;
}

inline bool IsClone(int t)
{
	return t == PT_CLNE || t == PT_PCLN || t == PT_BCLN || t == PT_PBCN;
}

// A C5 particle keeps one photon's motion and hands it to a later photon of a shared colour.
void PassC5(Simulation &sim, int i, int x, int y, Particle &c5)
{
	Particle &photon = sim.parts[i];
	int shared = c5.ctype & photon.ctype;
	if (c5.life > 0 && shared > 63)
	{
		float ax = (float)(int16_t)(c5.tmp & 0xFFFF) / 255.0f;
		float ay = (float)(c5.tmp >> 16) / 255.0f;
		if (photon.vx + ax == 0 && photon.vy + ay == 0)
		{
			photon.vx = ay;
			photon.vy = -ax;
		}
		else
		{
			photon.ctype = shared >> 6;
			float speed = hypotf(photon.vx, photon.vy);
			float nvx = photon.vx + ax, nvy = photon.vy + ay;
			float scale = speed / hypotf(nvx, nvy);
			photon.vx = nvx * scale;
			photon.vy = nvy * scale;
		}
		c5.life = 0;
		c5.ctype = 0;
	}
	else if (!c5.ctype && photon.ctype > 63)
	{
		c5.life = 1;
		c5.ctype = photon.ctype;
		c5.tmp = (int)(((uint32_t)SaturatingInt(photon.vx * 255.0f) & 0xFFFFu) |
			((uint32_t)SaturatingInt(photon.vy * 16711680.0f) & 0xFFFF0000u));
		c5.tmp2 = (int)(((uint32_t)SaturatingInt((photon.x - x) * 255.0f) & 0xFFFFu) |
			((uint32_t)SaturatingInt((photon.y - y) * 16711680.0f) & 0xFFFF0000u));
		sim.kill_part(i);
	}
}

// What a mover does to, or has done to it by, an occupant it passes through.
void PassThrough(Simulation &sim, int i, int x, int y, int nx, int ny, int r)
{
	if (!r)
		return;
	Particle *parts = sim.parts;
	int m = parts[i].type;
	int o = TYP(r);
	Particle &occupant = parts[ID(r)];
	switch (m)
	{
	case PT_NEUT:
		if (o == PT_GLAS || o == PT_BGLA)
		{
			int chance = sim.rng();
			if (chance <= 214748363)
				sim.create_cherenkov_photon(i);
		}
		break;
	case PT_PHOT:
		switch (o)
		{
		case PT_GLOW:
			if (!occupant.life)
			{
				int chance = sim.rng();
				if (chance <= 71582787)
				{
					occupant.life = 120;
					sim.create_gain_photon(i);
				}
			}
			break;
		case PT_BIZR:
		case PT_BIZRG:
		case PT_BIZRS:
			sim.part_change_type(i, x, y, PT_ELEC);
			parts[i].ctype = 0;
			break;
		case PT_INVIS:
		{
			float f = InvisThreshold(occupant);
			float pressure = sim.pressure[ny / CellSize][nx / CellSize];
			if (pressure >= -f && pressure <= f)
			{
				sim.part_change_type(i, x, y, PT_NEUT);
				parts[i].ctype = 0;
			}
			break;
		}
		case PT_FILT:
			parts[i].ctype = Element_FILT::interactWavelengths(sim.rng, &occupant, parts[i].ctype);
			break;
		case PT_C5:
			PassC5(sim, i, x, y, occupant);
			break;
		case PT_H2:
			if (!(parts[i].tmp & 1))
			{
				sim.part_change_type(i, x, y, PT_PROT);
				parts[i].ctype = 0;
				parts[i].tmp2 = 1;
				sim.create_part(ID(r), x, y, PT_ELEC);
			}
			break;
		case PT_GPMP:
			if (!occupant.life)
			{
				sim.part_change_type(i, x, y, PT_GRVT);
				parts[i].tmp = SaturatingInt(occupant.temp - 273.15f);
			}
			break;
		default:
			break;
		}
		break;
	case PT_BIZR:
	case PT_BIZRG:
		if (o == PT_FILT)
			parts[i].ctype = Element_FILT::interactWavelengths(sim.rng, &occupant, parts[i].ctype);
		break;
	case PT_ELEC:
		if (o == PT_GLOW)
		{
			sim.part_change_type(i, x, y, PT_PHOT);
			parts[i].ctype = 0x3FFFFFFF;
		}
		break;
	case PT_PROT:
		if (o == PT_INVIS)
			sim.part_change_type(i, x, y, PT_NEUT);
		break;
	default:
		break;
	}
}

// An energy particle that hits a PRTI is stored in the portal channel of the PRTI's
// temperature, in the direction slot it came from.
void EnterPortal(Simulation &sim, int i, int x, int y, int nx, int ny, Particle &portal)
{
	int slot = 0;
	for (int k = 0; k < PortalSlots; k++)
	{
		if (Sign(x - nx) == Sign(sim.portal_rx[k]) && Sign(y - ny) == Sign(sim.portal_ry[k]))
		{
			slot = k;
			break;
		}
	}
	int channel = SaturatingInt((portal.temp - 73.15f) / 100 + 1);
	if (channel < 0)
		channel = 0;
	if (channel >= PortalChannels)
		channel = PortalChannels - 1;
	portal.tmp = channel;

	Particle *places = sim.portalParticles[channel][slot];
	for (int k = 0; k < PortalPlaces; k++)
	{
		if (places[k].type)
			continue;
		Particle &part = sim.parts[i];
		places[k] = part;
		// The slot stays out of the free list until the next rebuild; its map entry and count
		// go now, so nothing meets a particle that is no longer in the field.
		int px = RoundPixel(part.x), py = RoundPixel(part.y);
		if (InField(px, py))
		{
			if (Names(sim.photons[py][px], i))
				sim.photons[py][px] = 0;
			else if (Names(sim.pmap[py][px], i))
				sim.pmap[py][px] = 0;
		}
		if (part.type > 0 && part.type < ElementSlots && sim.elementCount[part.type] > 0)
			sim.elementCount[part.type]--;
		part.type = 0;
		return;
	}
}

float WrapEdge(float v, float span)
{
	float wrapped = fmodf(v, span);
	if (wrapped < 0)
		wrapped += span;
	return wrapped;
}

inline bool IsLiquidEntry(const Simulation &sim, int entry)
{
	return entry && sim.elements[TYP(entry)].Falldown == 2;
}
}

void Simulation::init_can_move()
{
	const Element *el = elements;
	auto has = [el](int t, uint32_t property) { return (el[t].Properties & property) != 0; };

	memset(can_move[0], 0, sizeof(can_move[0]));
	for (int m = 1; m < ElementSlots; m++)
		memset(can_move[m], 1, sizeof(can_move[m]));
	for (int o = 1; o < ElementSlots; o++)
		can_move[PT_PHOT][o] = 2;

	// Heavier particles displace lighter ones; energy particles pass each other.
	for (int m = 1; m < ElementSlots; m++)
	{
		if (m == PT_NEUT)
			continue;
		for (int o = 1; o < ElementSlots; o++)
		{
			if (o == PT_GEL || el[o].Weight >= el[m].Weight)
				can_move[m][o] = 0;
			if (has(m, Energy) && has(o, Energy))
				can_move[m][o] = 2;
		}
		if (has(m, NeutronPierced))
			can_move[m][PT_NEUT] = 0;
	}

	for (int o = 1; o < ElementSlots; o++)
	{
		uint8_t &rule = can_move[PT_NEUT][o];
		if (o == PT_GEL || el[o].Weight >= el[PT_NEUT].Weight)
			rule = 0;
		if (has(o, NeutronClear))
			rule = 2;
		if (has(o, NeutronAbsorber))
			rule = 1;
		if (has(o, NeutronPierced))
			rule = 1;
		if (has(o, Energy))
			rule = 2;
	}

	// Stick figures walk through liquids, gases and their spawn points only; sparks never move.
	for (int t = 0; t < ElementSlots; t++)
	{
		bool open = has(t, Liquid) || has(t, Gas) || t == 0 || t == PT_PRTO || t == PT_SPAWN2 || t == PT_SPAWN;
		can_move[PT_STKM][t] = can_move[PT_STKM2][t] = can_move[PT_FIGH][t] = open ? 2 : 0;
		can_move[PT_SPRK][t] = 0;
	}

	for (int m = 1; m < ElementSlots; m++)
	{
		can_move[m][PT_BHOL] = 1;
		can_move[m][PT_NBHL] = 1;
		can_move[m][PT_STKM] = 0;
		can_move[m][PT_STKM2] = 0;
		can_move[m][PT_FIGH] = 0;
		can_move[m][PT_INVIS] = 3;
		can_move[m][PT_CNCT] = 0;
		can_move[m][PT_PVOD] = 3;
		can_move[m][PT_VOID] = 3;
		can_move[m][PT_EMBR] = 0;
		can_move[PT_EMBR][m] = 0;
		if (has(m, Energy))
		{
			can_move[m][PT_VIBR] = 1;
			can_move[m][PT_BVBR] = 1;
		}
		if (has(m, Zovuzi))
			can_move[m][PT_SAWD] = 0;
	}

	for (int t = 0; t < ElementSlots; t++)
	{
		switch (t)
		{
		case PT_VOID: case PT_DMND: case PT_INSL: case PT_PVOD:
		case PT_PRTI: case PT_PRTO: case PT_VIBR: case PT_BVBR:
			break;
		default:
			can_move[PT_PROT][t] = 2;
			can_move[PT_GRVT][t] = 2;
			break;
		}
	}
	// What light shines through.
	const int transparent[] = {PT_WATR, PT_CLNE, PT_DSTW, PT_SLTW, PT_PHOT, PT_GLAS, PT_BGLA,
		PT_GLOW, PT_PCLN, PT_BCLN, PT_ISOZ, PT_ISZS, PT_INVIS, PT_FILT, PT_C5, PT_QRTZ, PT_PQRT,
		PT_H2, PT_PBCN};
	for (int t : transparent)
		can_move[PT_PHOT][t] = 2;

	can_move[PT_DEST][PT_DMND] = 0;
	can_move[PT_DEST][PT_CLNE] = 0;
	can_move[PT_DEST][PT_PCLN] = 0;
	can_move[PT_DEST][PT_BCLN] = 0;
	can_move[PT_DEST][PT_PBCN] = 0;
	can_move[PT_NEUT][PT_INVIS] = 2;
	can_move[PT_ELEC][PT_LCRY] = 2;
	can_move[PT_ELEC][PT_EXOT] = 2;
	can_move[PT_ELEC][PT_GLOW] = 2;
	can_move[PT_PHOT][PT_LCRY] = 3;
	can_move[PT_PHOT][PT_GPMP] = 3;
	can_move[PT_PHOT][PT_BIZR] = 2;
	can_move[PT_PHOT][PT_BIZRG] = 2;
	can_move[PT_PHOT][PT_BIZRS] = 2;
	can_move[PT_ELEC][PT_BIZR] = 2;
	can_move[PT_ELEC][PT_BIZRG] = 2;
	can_move[PT_ELEC][PT_BIZRS] = 2;
	can_move[PT_BIZR][PT_FILT] = 2;
	can_move[PT_BIZRG][PT_FILT] = 2;
	can_move[PT_ANAR][PT_WHOL] = 1;
	can_move[PT_ANAR][PT_NWHL] = 1;
	can_move[PT_ELEC][PT_DEUT] = 1;
	can_move[PT_THDR][PT_THDR] = 2;
	can_move[PT_EMBR][PT_EMBR] = 2;
	can_move[PT_TRON][PT_SWCH] = 3;
}

int Simulation::eval_move(int t, int nx, int ny, unsigned *rr)
{
	if (!InField(nx, ny))
	{
		if (rr)
			*rr = 0;
		return 0;
	}
	int r = pmap[ny][nx];
	if (r)
		r = PMAP(ID(r), TYP(parts[ID(r)].type));
	if (rr)
		*rr = (unsigned)r;
	if (t < 0 || t >= ElementSlots)
		return 0;

	int o = TYP(r);
	int result = can_move[t][o];
	if (result == 3)
	{
		const Particle &occupant = parts[ID(r)];
		switch (o)
		{
		case PT_PVOD:
			if (occupant.life != 10)
			{
				result = 0;
				break;
			}
			// A powered PVOD swallows like a VOID.
			[[fallthrough]];
		case PT_VOID:
			// Bit 0 of tmp inverts the ctype filter: only ctype, or everything but ctype.
			if (!occupant.ctype)
				result = 1;
			else
				result = ((t == occupant.ctype) != (bool)(occupant.tmp & 1)) ? 1 : 0;
			break;
		case PT_INVIS:
		{
			float f = InvisThreshold(occupant);
			float p = pressure[ny / CellSize][nx / CellSize];
			result = (p > f || p < -f) ? 2 : 0;
			break;
		}
		case PT_GPMP:
			result = occupant.life < 10 ? 2 : 0;
			break;
		case PT_LCRY:
			result = occupant.life > 5 ? 2 : 0;
			break;
		case PT_SWCH:
			// A switched-off switch is a wall to TRON.
			if (t == PT_TRON)
				result = occupant.life < 10 ? 0 : 2;
			else
				result = 1;
			break;
		default:
			result = 1;
			break;
		}
	}

	int cx = nx / CellSize, cy = ny / CellSize;
	int wall = wallMap[cy][cx];
	if (wall)
	{
		int power = wallPowerMap[cy][cx];
		if (WallRefuses(wall, power, elements[t].Properties))
			return 0;
		// Particles sink into an unpowered e-hole, unless mover or occupant is solid.
		if (wall == WL_EHOLE && !power && !(elements[t].Properties & Solid) && !(elements[o].Properties & Solid))
			return 2;
	}
	return result;
}

int Simulation::try_move(int i, int x, int y, int nx, int ny)
{
	if ((nx == x && ny == y) || !InField(nx, ny))
		return 1;

	unsigned rr;
	int m = parts[i].type;
	int e = eval_move(m, nx, ny, &rr);
	int r = (int)rr;
	int o = TYP(r);
	Particle &occupant = parts[ID(r)];

	if (e == 2)
	{
		PassThrough(*this, i, x, y, nx, ny, r);
		return 1;
	}

	if (e == 1)
	{
		switch (o)
		{
		case PT_VOID:
		case PT_PVOD:
			kill_part(i);
			return 0;
		case PT_BHOL:
		case PT_NBHL:
			if (!legacyEnable)
				occupant.temp = restrict_flt(occupant.temp + parts[i].temp / 2, 0, MaxTemperature);
			kill_part(i);
			return 0;
		case PT_WHOL:
		case PT_NWHL:
			if (m == PT_ANAR)
			{
				if (!legacyEnable)
					occupant.temp = restrict_flt(occupant.temp - (MaxTemperature - parts[i].temp) / 2, 0, MaxTemperature);
				kill_part(i);
				return 0;
			}
			break;
		case PT_DEUT:
			if (m == PT_ELEC)
			{
				if (occupant.life < 6000)
					occupant.life++;
				occupant.temp = 0;
				kill_part(i);
				return 0;
			}
			break;
		case PT_VIBR:
		case PT_BVBR:
			if (elements[m].Properties & Energy)
			{
				occupant.tmp = SaturatingAdd(occupant.tmp, 20);
				kill_part(i);
				return 0;
			}
			break;
		default:
			break;
		}

		if (m == PT_GBMB && parts[i].life > 0)
			return 0;
		// Concrete does not fall through concrete.
		if (m == PT_CNCT && ny > y && y + 1 < FieldHeight && InField(x, y) && TYP(pmap[y + 1][x]) == PT_CNCT)
			return 0;
		if (m == PT_NEUT && (elements[o].Properties & NeutronAbsorber))
		{
			kill_part(i);
			return 0;
		}
		// Inside an unpowered e-hole, a particle may only move within it.
		if (UnpoweredEHole(*this, x, y) && !UnpoweredEHole(*this, nx, ny))
			return 0;
		// An entry naming a slot that has since been freed counts as empty.
		if (!o)
			return 1;

		int oi = ID(r);
		if (m == PT_NEUT)
		{
			// The neutron swaps the particle it was inside of forward and the occupant back.
			if (WallAt(*this, x, y) == WL_ALLOWENERGY || !InField(x, y))
				return 1;
			int s = pmap[y][x];
			if (s)
			{
				int si = ID(s);
				if (!(elements[TYP(s)].Properties & NeutronPierced))
					return 1;
				parts[si].x = (float)nx;
				parts[si].y = (float)ny;
				pmap[ny][nx] = PMAP(si, TYP(parts[si].type));
			}
			else
				pmap[ny][nx] = 0;
			occupant.x = (float)x;
			occupant.y = (float)y;
			pmap[y][x] = PMAP(oi, TYP(occupant.type));
			return 1;
		}

		// Swap: the occupant takes the mover's pixel, keeping its fractional offset.
		if (Names(pmap[ny][nx], oi))
			pmap[ny][nx] = 0;
		occupant.x += (float)(x - nx);
		occupant.y += (float)(y - ny);
		int ox = RoundPixel(occupant.x), oy = RoundPixel(occupant.y);
		if (InField(ox, oy))
			pmap[oy][ox] = PMAP(oi, TYP(occupant.type));
		return 1;
	}

	// e == 0: blocked, but some movers still get through or leave a mark.
	if (m == PT_PHOT)
	{
		bool passes = false;
		if (r && o == PT_BMTL)
		{
			int chance = rng();
			passes = chance < 0x3FFFFFFF;
		}
		if (!passes && InField(x, y) && TYP(pmap[y][x]) == PT_BMTL)
			passes = true;
		if (passes)
		{
			PassThrough(*this, i, x, y, nx, ny, r);
			return 1;
		}
	}
	if (r && o == PT_WOOD)
	{
		float vx = parts[i].vx, vy = parts[i].vy;
		if (sqrtf(vx * vx + vy * vy) > 5)
			part_change_type(ID(r), nx, ny, PT_SAWD);
	}
	if (!(elements[m].Properties & Energy))
		return 0;
	if (m == PT_PHOT && !legacyEnable && r)
	{
		if (o == PT_BCOL || o == PT_COAL)
			occupant.temp = parts[i].temp;
		if (elements[o].HeatConduct)
		{
			if (o == PT_HSWC && occupant.life != 10)
				return 0;
			if (o == PT_FILT)
				return 0;
			float mean = restrict_flt((occupant.temp + parts[i].temp) / 2, 0, MaxTemperature);
			occupant.temp = mean;
			parts[i].temp = mean;
		}
	}
	if (m == PT_ELEC || m == PT_NEUT)
	{
		if (r && IsClone(o) && !occupant.ctype)
			occupant.ctype = m;
		if (!r || o != PT_PRTI)
			return 0;
	}
	if (r && o == PT_PRTI)
		EnterPortal(*this, i, x, y, nx, ny, occupant);
	return 0;
}

int Simulation::do_move(int i, int x, int y, float nxf, float nyf)
{
	return DoMove(i, x, y, nxf, nyf);
}

int Simulation::DoMoveGeneral(int i, int x, int y, float nxf, float nyf)
{
	if (edgeMode == 2)
	{
		// Loop mode: leaving one side of the 604 x 376 live area enters at the other.
		const float width = LiveAreaMaxX - LiveAreaMin + 1, height = LiveAreaMaxY - LiveAreaMin + 1;
		int px = RoundPixel(nxf), py = RoundPixel(nyf);
		if (px < LiveAreaMin || px > LiveAreaMaxX)
			nxf = WrapEdge(nxf - LiveAreaMin + 0.5f, width) + LiveAreaMin - 0.5f;
		if (py < LiveAreaMin || py > LiveAreaMaxY)
			nyf = WrapEdge(nyf - LiveAreaMin + 0.5f, height) + LiveAreaMin - 0.5f;
	}
	int nx = RoundPixel(nxf), ny = RoundPixel(nyf);
	if (!parts[i].type)
		return 0;
	if (!try_move(i, x, y, nx, ny))
		return 0;

	Particle &part = parts[i];
	part.x = nxf;
	part.y = nyf;
	if (InField(x, y))
	{
		if (Names(pmap[y][x], i))
			pmap[y][x] = 0;
		else if (Names(photons[y][x], i))
			photons[y][x] = 0;
	}
	if (!InLiveArea(nx, ny))
	{
		kill_part(i);
		return -1;
	}
	int t = part.type;
	if (t)
	{
		if (elements[t].Properties & Energy)
			photons[ny][nx] = PMAP(i, t);
		else
			pmap[ny][nx] = PMAP(i, t);
	}
	return 1;
}

int Simulation::IsWallBlocking(int x, int y, int t)
{
	if (!InField(x, y))
		return 0;
	int cx = x / CellSize, cy = y / CellSize;
	int wall = wallMap[cy][cx];
	if (!wall)
		return 0;
	uint32_t properties = (t >= 0 && t < ElementSlots) ? elements[t].Properties : 0;
	return WallRefuses(wall, wallPowerMap[cy][cx], properties) ? 1 : 0;
}

// Water equalisation: liquid particle i jumps to the surface of its connected body when that
// surface lies lower than itself. The walk is depth-first over horizontal runs, marking each
// run with bit 0x4 (set on one walk, cleared on the next) so each walk visits a run once. It
// keeps its own work list instead of recursing, since a winding body can be very deep.
int Simulation::flood_water(int x, int y, int i, int startY, int check)
{
	check = check ? FLAG_WATEREQUAL : 0;
	std::vector<FloodWaterRun> &stack = floodWaterStack;
	stack.clear();
	stack.push_back({x, y, 0, 0, 0, 0});
	while (!stack.empty())
	{
		FloodWaterRun &run = stack.back();
		int ry = run.y;
		if (run.phase == 0)
		{
			if (!InField(run.x, ry) || !pmap[ry][run.x])
			{
				stack.pop_back();
				continue;
			}
			int x1 = run.x, x2 = run.x;
			while (x1 - 1 > 3 && IsLiquidEntry(*this, pmap[ry][x1 - 1]))
				x1--;
			while (x2 + 1 <= FieldWidth - 4 && IsLiquidEntry(*this, pmap[ry][x2 + 1]))
				x2++;
			run.x1 = x1;
			run.x2 = x2;
			bool deeper = startY < ry - 1 && ry - 1 >= 0;
			for (int xx = x1; xx <= x2; xx++)
			{
				Particle &member = parts[ID(pmap[ry][xx])];
				if (check)
					member.flags &= ~FLAG_WATEREQUAL;
				else
					member.flags |= FLAG_WATEREQUAL;
				if (deeper && !pmap[ry - 1][xx] && eval_move(parts[i].type, xx, ry - 1, nullptr))
				{
					int ox = RoundPixel(parts[i].x), oy = RoundPixel(parts[i].y);
					if (InField(ox, oy) && Names(pmap[oy][ox], i))
						pmap[oy][ox] = 0;
					pmap[ry - 1][xx] = PMAP(i, TYP(parts[i].type));
					parts[i].x = (float)xx;
					parts[i].y = (float)(ry - 1);
					return 0;
				}
			}
			run.phase = ry > LiveAreaMin ? 1 : 2;
			run.next = x1;
		}

		bool descended = false;
		while (run.phase == 1 || run.phase == 2)
		{
			if (run.phase == 2 && ry > FieldHeight - 6)
			{
				run.phase = 3;
				break;
			}
			int ny = run.phase == 1 ? ry - 1 : ry + 1;
			while (run.next <= run.x2)
			{
				int xx = run.next++;
				int entry = pmap[ny][xx];
				if (IsLiquidEntry(*this, entry) && (int)(parts[ID(entry)].flags & FLAG_WATEREQUAL) == check)
				{
					stack.push_back({xx, ny, 0, 0, 0, 0});
					descended = true;
					break;
				}
			}
			if (descended)
				break;
			if (run.phase == 1)
			{
				run.phase = 2;
				run.next = run.x1;
			}
			else
				run.phase = 3;
		}
		if (!descended)
			stack.pop_back();
	}
	return 1;
}
