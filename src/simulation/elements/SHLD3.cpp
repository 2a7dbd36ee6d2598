// SHLD3, element 121: its property record, update rule and helpers.
#include "simulation/elements/SHLD3.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/SHLD1.h"

// Runs the third shield level and holds the scan it shares with SHLD4. The two differ only in the
// arguments passed to updateUpper.
Element_SHLD3::Element_SHLD3()
{
	Identifier = "DEFAULT_PT_SHLD3";
	Name = "SHD3";
	Colour = 0x444444;
	MenuVisible = 0;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SHLD3];
	HeatConduct = 0;
	Description = "Shield lvl 3.";
	Properties = LifeCountdown | Solid;
	HighPressure = 25.0f;
	HighPressureTransition = PT_NONE;

	Update = &Element_SHLD3::update;
}

int Element_SHLD3::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	return updateUpper(sim, i, x, y, parts, pmap, 2500, PT_SHLD4, PT_SHLD1, PT_SHLD2);
}

int Element_SHLD3::updateUpper(Simulation *sim, int i, int x, int y, Particle *parts, int (*pmap)[FieldWidth], int budOdds,
	int rise, int lower, int lifted)
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
			{
				// The odds apply to each empty neighbour: with eight of them and budOdds 2500, a
				// bud comes in about one frame in 313.
				Element_SHLD1::bud(sim, i, x, y, x + rx, y + ry, budOdds);
				continue;
			}
			if (TYP(r) == PT_SPRK && !parts[i].life)
			{
				// A rise of 0 stops the test before a random number is drawn.
				if (rise && sim->rng() % 500 < 3)
				{
					Element_SHLD1::changeLevel(sim, i, x, y, rise);
				}
				Element_SHLD1::fillAround(sim, x + rx, y + ry, true);
			}
			else if (TYP(r) == lower && parts[i].life > 3)
			{
				// Reached only while life is 7 to 4 after a level change. The lifted neighbour
				// gets a life of 7 too.
				Element_SHLD1::changeLevel(sim, ID(r), x + rx, y + ry, lifted);
			}
		}
	return 0;
}
