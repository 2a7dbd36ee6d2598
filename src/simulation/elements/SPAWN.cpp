// SPAWN, element 118: its property record.
#include "simulation/elements/SPAWN.h"

#include "simulation/ElementCommon.h"

// Describes a spawn point purely as data, assigning no update or graphics rule.
Element_SPAWN::Element_SPAWN()
{
	Identifier = "DEFAULT_PT_SPAWN";
	Name = "SPWN";
	Colour = 0xAAAAAA;
	MenuVisible = 0;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SPAWN];
	// Zero makes STKM_interact skip its temperature damage.
	HeatConduct = 0;
	Description = "STKM spawn point.";
}
