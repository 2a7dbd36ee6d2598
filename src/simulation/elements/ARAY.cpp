// ARAY, element 126: its property record and update rule.
#include "simulation/elements/ARAY.h"

#include "simulation/ElementCommon.h"

#include <climits>
#include <cstdint>

#include "simulation/elements/FILT.h"
#include "simulation/elements/STOR.h"

Element_ARAY::Element_ARAY()
{
	Identifier = "DEFAULT_PT_ARAY";
	Name = "ARAY";
	Colour = 0xFFBB00;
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
	Temperature = DefaultTemperatures[PT_ARAY];
	HeatConduct = 0;
	Description = "Ray Emitter. Rays create points when they collide.";

	Properties = Solid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_ARAY::update;
}

namespace
{
constexpr uint32_t BlackDecoration = 0xFF000000;

// What a ray passes over untouched, erasing or drawing: a spark of insulated wire, insulated
// wire itself, wireless, other emitters and a switch that is on.
bool Transparent(const Particle &p, int t)
{
	return (t == PT_SPRK && p.ctype == PT_INWR) || t == PT_INWR || t == PT_WIFI || t == PT_ARAY ||
		(t == PT_SWCH && p.life >= 10);
}

// One ray from the emitter at (x, y), stepping by (-dx, -dy); sparkType is its spark's ctype.
void ShootRay(Simulation *sim, Particle *parts, int (*pmap)[FieldWidth], int i, int x, int y, int dx, int dy,
	int sparkType)
{
	bool erasing = sparkType == PT_PSCN;
	int wavelengths = 0;
	bool black = false;
	for (int k = 0;; k++)
	{
		int nx = x - dx * (k + 1), ny = y - dy * (k + 1);
		if (!InBounds(nx, ny))
			return;
		int r = pmap[ny][nx];
		if (!r)
		{
			int np = sim->create_part(-1, nx, ny, PT_BRAY);
			if (np >= 0)
			{
				if (erasing)
				{
					parts[np].tmp = 2;
					parts[np].life = 2;
				}
				else
					parts[np].ctype = wavelengths;
				parts[np].temp = parts[i].temp;
				if (black)
					parts[np].dcolour = BlackDecoration;
			}
			continue;
		}
		int t = TYP(r);
		Particle &hit = parts[ID(r)];
		if (Transparent(hit, t))
			continue;
		if (erasing)
		{
			switch (t)
			{
			case PT_STOR:
				hit.tmp = 0;
				hit.life = 0;
				continue;
			case PT_FILT:
				black = hit.dcolour == BlackDecoration;
				hit.life = 2;
				continue;
			case PT_BRAY:
				hit.tmp = 2;
				hit.life = 1;
				if (black)
					hit.dcolour = BlackDecoration;
				continue;
			default:
				return;
			}
		}
		switch (t)
		{
		case PT_STOR:
			if (!hit.tmp)
				hit.life = 10;
			else
				Element_STOR::release(sim, hit, nx, ny);
			continue;
		case PT_FILT:
			if (hit.tmp != 6)
			{
				wavelengths = Element_FILT::interactWavelengths(sim->rng, &hit, wavelengths);
				// The filter took every colour out of the ray.
				if (!wavelengths)
					return;
			}
			black = hit.dcolour == BlackDecoration;
			hit.life = 4;
			continue;
		case PT_BRAY:
			if (black)
				hit.dcolour = BlackDecoration;
			if (hit.tmp == 1)
			{
				hit.life = 1020;
				continue;
			}
			// Meeting another ray's point (not the emitter's own first one) marks a crossing.
			if (hit.tmp == 0 && k > 0)
			{
				hit.life = 1020;
				hit.tmp = 1;
				if (!hit.ctype)
					hit.ctype = wavelengths;
			}
			return;
		default:
		{
			if (k > 0)
				sim->create_part(-1, nx, ny, PT_SPRK);
			// A ray from an INST spark runs on through the conductors it sparks.
			if (sparkType != PT_INST)
				return;
			int now = pmap[ny][nx];
			if (TYP(now) != PT_SPRK)
				return;
			int ct = parts[ID(now)].ctype;
			if (ct < 0 || ct >= ElementSlots || !(sim->elements[ct].Properties & Conductor))
				return;
			continue;
		}
		}
	}
}
}

int Element_ARAY::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (parts[i].life)
		return 0;
	forEachNewSpark(parts, pmap, x, y,
		[&](int dx, int dy, int sparkType) { ShootRay(sim, parts, pmap, i, x, y, dx, dy, sparkType); });
	return 0;
}
