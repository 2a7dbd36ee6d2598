// SHLD1, element 119: its property record, update rule and helpers.
#include "simulation/elements/SHLD1.h"

#include "simulation/ElementCommon.h"

// Runs the first level of a shield that grows next to sparks, and supplies the steps the higher
// levels share. update uses fillAround and changeLevel, while bud serves
// Element_SHLD3::updateUpper. They share life as a rest timer: a spark counts only while it is 0.
Element_SHLD1::Element_SHLD1()
{
	Identifier = "DEFAULT_PT_SHLD1";
	Name = "SHLD";
	Colour = 0xAAAAAA;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SHLD1];
	HeatConduct = 0;
	Description = "Shield, spark it to grow.";
	Properties = LifeCountdown | Solid;
	HighPressure = 7.0f;
	HighPressureTransition = PT_NONE;

	Update = &Element_SHLD1::update;
}

void Element_SHLD1::fillAround(Simulation *sim, int sx, int sy, bool rest)
{
	for (int nx = sx - 1; nx <= sx + 1; nx++)
		for (int ny = sy - 1; ny <= sy + 1; ny++)
		{
			if (sim->pmap[ny][nx])
				continue;
			int np = sim->create_part(-1, nx, ny, PT_SHLD1);
			// A negative index means no particle was made, so it must not be used to reach parts.
			if (np >= 0 && rest)
				sim->parts[np].life = 7;
		}
}

void Element_SHLD1::changeLevel(Simulation *sim, int i, int x, int y, int t)
{
	sim->part_change_type(i, x, y, t);
	sim->parts[i].life = 7;
}

void Element_SHLD1::bud(Simulation *sim, int i, int x, int y, int nx, int ny, int odds)
{
	if (sim->rng() % odds)
		return;
	int np = sim->create_part(-1, nx, ny, PT_SHLD1);
	// The level is paid only for a bud that exists; if creation fails, particle i stays as it was.
	if (np >= 0)
	{
		sim->parts[np].life = 7;
		changeLevel(sim, i, x, y, PT_SHLD2);
	}
}

int Element_SHLD1::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_SPRK && !parts[i].life)
			{
				// The chance is 11 in 40, or 27.5%. A rise sets life to 7, so later sparks in this
				// scan are ignored.
				if (sim->rng() % 40 < 11)
					changeLevel(sim, i, x, y, PT_SHLD2);
				fillAround(sim, x + rx, y + ry, false);
			}
			else if (TYP(r) == PT_SHLD3 && sim->rng() % 5 < 2)
				changeLevel(sim, i, x, y, PT_SHLD2);
		}
	return 0;
}
