// DMND, element 28: its property record.
#include "simulation/elements/DMND.h"

#include "simulation/ElementCommon.h"

// Fills in a record that names no transitions and no update or graphics function; fields left out
// keep their inherited values.
Element_DMND::Element_DMND()
{
	Identifier = "DEFAULT_PT_DMND";
	Name = "DMND";
	Colour = 0xCCFFFF;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_DMND];
	HeatConduct = 186;
	Description = "Diamond. Indestructible.";
}
