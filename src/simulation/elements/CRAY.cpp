// CRAY, element 167: its property record, update rule and helpers.
#include "simulation/elements/CRAY.h"

#include "simulation/ElementCommon.h"

#include <cstdint>

#include "simulation/elements/ARAY.h"
#include "simulation/elements/FILT.h"

Element_CRAY::Element_CRAY()
{
	Identifier = "DEFAULT_PT_CRAY";
	Name = "CRAY";
	Colour = 0xBBFF00;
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
	Temperature = DefaultTemperatures[PT_CRAY];
	HeatConduct = 0;
	Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_CRAY::update;
}

namespace
{
constexpr uint32_t BlackDecoration = 0xFF000000;

int SetBits(uint32_t v)
{
	int n = 0;
	for (; v; v &= v - 1)
		n++;
	return n;
}

// Elements a CRAY never learns from: its own spark and the usual ways of sparking it.
bool Ignored(int t)
{
	return t == PT_METL || t == PT_SPRK || t == PT_PSCN || t == PT_INST || t == PT_CRAY;
}

// A filter in the beam's way sets the colour its particles are decorated with.
void Recolour(Particle &filt, uint32_t &colour)
{
	if (filt.dcolour == BlackDecoration)
		colour = BlackDecoration;
	else if (filt.tmp == 0)
		colour = (uint32_t)Element_CRAY::wavelengthToDecoColour(Element_FILT::getWavelengths(&filt));
	else if (colour == BlackDecoration)
		colour = 0;
	filt.life = 4;
}

void Shoot(Simulation *sim, Particle *parts, int (*pmap)[FieldWidth], int i, int x, int y, int dx, int dy,
	int sparkType)
{
	Particle &self = parts[i];
	int element = self.ctype & PmapMask;
	int value = self.ctype >> PmapBits;
	// A negative range never runs out; it counts in 64 bits so that it cannot overflow either.
	long long range = self.tmp ? self.tmp : 255;
	uint32_t colour = 0;
	// The gap comes from the property tool, so it may be anything; a start past the field
	// shoots nothing.
	long long gap = self.tmp2;
	if (gap > FieldWidth + FieldHeight)
		return;
	if (gap < -(FieldWidth + FieldHeight))
		gap = -(FieldWidth + FieldHeight);
	int nx = x - dx * (int)(1 + gap), ny = y - dy * (int)(1 + gap);
	for (; InBounds(nx, ny) && range != 0; nx -= dx, ny -= dy)
	{
		int r = pmap[ny][nx];
		bool blocked = sim->IsWallBlocking(nx, ny, element);
		if (!blocked && (sparkType == PT_INWR || !r))
		{
			// A beam from insulated wire is created over whatever is there, where the movement
			// rules let it.
			int np = sim->create_part(-1, nx, ny, element, value);
			if (np >= 0)
			{
				if (colour)
					parts[np].dcolour = colour;
				parts[np].temp = self.temp;
				if (self.life > 0)
					parts[np].life = self.life;
				range--;
			}
			continue;
		}
		int t = TYP(r);
		if (r && t == PT_CRAY)
			continue;
		if (r && t == PT_FILT)
		{
			Recolour(parts[ID(r)], colour);
			continue;
		}
		if (sparkType == PT_INWR)
			return;
		if (sparkType == PT_INST)
			continue;
		if (sparkType == PT_PSCN && r && t != PT_DMND)
		{
			sim->kill_part(ID(r));
			range--;
			continue;
		}
		return;
	}
}
}

int Element_CRAY::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (self.ctype <= 0 || !sim->elements[self.ctype & PmapMask].Enabled)
	{
		// Learn the element to shoot from a neighbour, photons first.
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = sim->photons[y + ry][x + rx];
				if (!r)
					r = pmap[y + ry][x + rx];
				if (!r || Ignored(TYP(r)))
					continue;
				self.ctype = TYP(r);
				self.temp = parts[ID(r)].temp;
			}
		return 0;
	}
	Element_ARAY::forEachNewSpark(parts, pmap, x, y,
		[&](int dx, int dy, int sparkType) { Shoot(sim, parts, pmap, i, x, y, dx, dy, sparkType); });
	return 0;
}

int Element_CRAY::wavelengthToDecoColour(int wavelengths)
{
	uint32_t wl = (uint32_t)wavelengths;
	int r = SetBits((wl >> 18) & 0xFFF);
	int g = SetBits((wl >> 9) & 0xFFF);
	int b = SetBits(wl & 0xFFF);
	int f = 624 / (r + g + b + 1);
	r = r * f > 255 ? 255 : r * f;
	g = g * f > 255 ? 255 : g * f;
	b = b * f > 255 ? 255 : b * f;
	return (int)(BlackDecoration | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b);
}
