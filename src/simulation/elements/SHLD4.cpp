// SHLD4, element 122: its property record and update rule.
#include "simulation/elements/SHLD4.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/SHLD1.h"
#include "simulation/elements/SHLD3.h"

// Describes the top shield level, which withstands the highest pressure of the four, and leaves
// its behaviour to Element_SHLD3::updateUpper.
Element_SHLD4::Element_SHLD4()
{
	Identifier = "DEFAULT_PT_SHLD4";
	Name = "SHD4";
	Colour = 0x212121;
	MenuVisible = 0;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SHLD4];
	HeatConduct = 0;
	Description = "Shield lvl 4.";
	Properties = LifeCountdown | Solid;
	HighPressure = 40.0f;
	HighPressureTransition = PT_NONE;

	Update = &Element_SHLD4::update;
}

int Element_SHLD4::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	// The 0 means there is no level to rise to. Budding at 1 in 5500 is less than half as frequent
	// as SHLD3's.
	return Element_SHLD3::updateUpper(sim, i, x, y, parts, pmap, 5500, 0, PT_SHLD2, PT_SHLD3);
}
