// SPAWN2, element 117: its property record.
#include "simulation/elements/SPAWN2.h"

#include "simulation/ElementCommon.h"

// Sets up the STK2 spawn point as data alone, with no Update or Graphics rule assigned.
Element_SPAWN2::Element_SPAWN2()
{
	Identifier = "DEFAULT_PT_SPAWN2";
	Name = "SPWN2";
	Colour = 0xAAAAAA;
	// Kept out of the menu, yet still enabled.
	MenuVisible = 0;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SPAWN2];
	HeatConduct = 0;
	Description = "STK2 spawn point.";
}
