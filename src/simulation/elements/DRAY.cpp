// DRAY, element 178: its property record and update rule.
#include "simulation/elements/DRAY.h"

#include "simulation/ElementCommon.h"

#include "simulation/elements/ARAY.h"

Element_DRAY::Element_DRAY()
{
	Identifier = "DEFAULT_PT_DRAY";
	Name = "DRAY";
	Colour = 0xFFAA22;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_DRAY];
	HeatConduct = 0;
	Description = "Duplicator ray. Replicates a line of particles in front of it.";

	Properties = Solid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_DRAY::update;
	// Drawn in its plain colour.
	Graphics = nullptr;
}

namespace
{
// Link bits of a SOAP particle's ctype (next in tmp, previous in tmp2).
constexpr int SoapLinkFlags = 2 | 4;

// Which particle map a segment is read from: the map of the first particle met on it.
enum class SegmentMap
{
	Undecided,  // nothing met yet: both maps are looked at
	Matter,
	Energy,
};

int Lookup(const Simulation *sim, SegmentMap map, int x, int y)
{
	return map == SegmentMap::Energy ? sim->photons[y][x] : sim->pmap[y][x];
}

// One copy: the segment of the line leaving (x, y) by (-dx, -dy) is measured and copied
// further along. length is the copy length (0: up to the terminator), spacing the distance
// from the segment's end to the copy. Returns the segment's length.
int Duplicate(Simulation *sim, Particle *parts, int i, int x, int y, int dx, int dy, int length, int spacing,
	bool overwrite)
{
	int terminator = parts[i].ctype & PmapMask;
	int terminatorRule = parts[i].ctype >> PmapBits;
	bool terminatorIsEnergy = terminator && (sim->elements[terminator].Properties & Energy);
	SegmentMap map = SegmentMap::Undecided;
	int n = 0;
	int ex = x, ey = y;
	for (int k = 0;; k++)
	{
		int px = x - dx * (k + 1), py = y - dy * (k + 1);
		if (map == SegmentMap::Undecided)
		{
			if (sim->pmap[py][px])
				map = SegmentMap::Matter;
			else if (sim->photons[py][px])
				map = SegmentMap::Energy;
		}
		ex = px;
		ey = py;
		if (length > 0 && k + 1 == length)
		{
			n = length;
			break;
		}
		if (length == 0 && !terminator)
		{
			bool empty = map == SegmentMap::Undecided || !Lookup(sim, map, px, py);
			if (empty)
			{
				n = k;
				break;
			}
		}
		if (length == 0 && terminator)
		{
			int r = (terminatorIsEnergy || map == SegmentMap::Energy) ? sim->photons[py][px] : sim->pmap[py][px];
			if (r && TYP(r) == terminator && (terminator != PT_LIFE || parts[ID(r)].ctype == terminatorRule))
			{
				n = k;
				break;
			}
		}
		if (!InBounds(px - dx, py - dy))
		{
			n = k + 1;
			break;
		}
	}

	// An undecided segment holds nothing to copy; overwriting then clears matter.
	if (map == SegmentMap::Undecided)
		map = SegmentMap::Matter;
	int tx = ex - spacing * dx, ty = ey - spacing * dy;
	for (int j = 0; j < n && InBounds(tx, ty); j++, tx -= dx, ty -= dy)
	{
		if (overwrite)
		{
			int r = Lookup(sim, map, tx, ty);
			if (r)
				sim->kill_part(ID(r));
		}
		int sx = x - dx * (j + 1), sy = y - dy * (j + 1);
		int r = Lookup(sim, map, sx, sy);
		if (!r)
			continue;
		int type = TYP(r);
		int np;
		if (type == PT_SPRK)
		{
			// A spark arrives as a spark: a conductor first, sparked at once.
			np = sim->create_part(-1, tx, ty, PT_METL);
			if (np >= 0)
				sim->part_change_type(np, tx, ty, PT_SPRK);
		}
		else
			np = sim->create_part(-1, tx, ty, type);
		if (np < 0)
			continue;
		Particle &copy = parts[np];
		int created = copy.type;
		int fighter = copy.tmp;
		copy = parts[ID(r)];
		// The copy stays what its creation made it, at its own pixel.
		copy.type = created;
		copy.x = (float)tx;
		copy.y = (float)ty;
		// A fighter keeps the record slot its creation gave it; a soap copy belongs to no ring.
		if (created == PT_FIGH)
			copy.tmp = fighter;
		else if (created == PT_SOAP)
			copy.ctype &= ~SoapLinkFlags;
	}
	return n;
}
}

int Element_DRAY::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (self.tmp2 < 0)
		self.tmp2 = 0;
	if (self.tmp < 0)
		self.tmp = 0;
	int length = self.tmp;
	// The property tool may set any spacing; one that reaches past the field copies nothing
	// however large it is.
	int spacing = self.tmp2 > FieldWidth + FieldHeight ? FieldWidth + FieldHeight : self.tmp2;
	// A copy of fixed length leaves tmp2 pixels free between the segment's last pixel and it.
	if (length > 0)
		spacing++;
	if (self.life)
		return 0;
	Element_ARAY::forEachNewSpark(parts, pmap, x, y, [&](int dx, int dy, int sparkType) {
		// Insulated wire does not trigger a copy diagonally.
		if (sparkType == PT_INWR && dx && dy)
			return;
		length = Duplicate(sim, parts, i, x, y, dx, dy, length, spacing, sparkType == PT_PSCN);
	});
	return 0;
}
