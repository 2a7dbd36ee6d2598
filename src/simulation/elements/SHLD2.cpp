// SHLD2, element 120: its property record and update rule.
#include "simulation/elements/SHLD2.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/SHLD1.h"

// Runs the second shield level, whose life picks between two behaviours: above 0 it grows SHLD1
// into empty neighbours, at 0 it answers sparks. Rising goes through Element_SHLD1::changeLevel,
// which starts the rest again, so empty neighbours met later in the same scan are already filled.
Element_SHLD2::Element_SHLD2()
{
	Identifier = "DEFAULT_PT_SHLD2";
	Name = "SHD2";
	Colour = 0x777777;
	MenuVisible = 0;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SHLD2];
	HeatConduct = 0;
	Description = "Shield lvl 2.";
	Properties = LifeCountdown | Solid;
	HighPressure = 15.0f;
	HighPressureTransition = PT_NONE;

	Update = &Element_SHLD2::update;
}

int Element_SHLD2::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
			{
				// While resting the shield fills the gaps around it.
				if (parts[i].life > 0)
					sim->create_part(-1, x + rx, y + ry, PT_SHLD1);
				continue;
			}
			if (TYP(r) == PT_SPRK && !parts[i].life)
			{
				// True when the low three bits are all 0, one time in 8.
				if (!(sim->rng() & 7))
				{
					Element_SHLD1::changeLevel(sim, i, x, y, PT_SHLD3);
				}
				// Happens whether or not the level rose.
				Element_SHLD1::fillAround(sim, x + rx, y + ry, true);
			}
			else if (TYP(r) == PT_SHLD4 && sim->rng() % 5 < 2)
			{
				Element_SHLD1::changeLevel(sim, i, x, y, PT_SHLD3);
			}
		}
	return 0;
}
