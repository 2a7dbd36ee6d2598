#include "simulation/elements/SHLD3.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/SHLD1.h"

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
	Temperature = 295.15f;
	HeatConduct = 0;
	Description = "Shield lvl 3.";
	Properties = LifeCountdown | Solid;
	HighPressure = 25.0f;
	HighPressureTransition = PT_NONE;

	Update = &Element_SHLD3::update;
}

int Element_SHLD3::update(Simulation *sim, int i, int x, int y, int, int, Particle *, int (*)[FieldWidth])
{
	return Element_SHLD1::updateUpper(sim, i, x, y, 2500, PT_SHLD4, PT_SHLD1, PT_SHLD2);
}
