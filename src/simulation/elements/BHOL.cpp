// BHOL, element 39: its property record.
#include "simulation/elements/BHOL.h"

#include "simulation/ElementCommon.h"

// Holds data only: no rule is assigned, and fields left out, such as the transitions, keep what
// the base class gave them.
Element_BHOL::Element_BHOL()
{
	Identifier = "DEFAULT_PT_BHOL";
	Name = "VACU";
	Colour = 0x303030;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;
	HotAir = -0.01f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BHOL];
	HeatConduct = 255;
	Description = "Vacuum, sucks in other particles and heats up.";
}
