// WHOL, element 40: its property record.
#include "simulation/elements/WHOL.h"

#include "simulation/ElementCommon.h"

// Sets property values only, with no update or graphics assigned; the displayed name is VENT,
// while the identifier and type constant use WHOL.
Element_WHOL::Element_WHOL()
{
	Identifier = "DEFAULT_PT_WHOL";
	Name = "VENT";
	Colour = 0xEFEFEF;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;
	HotAir = 0.01f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_WHOL];
	HeatConduct = 255;
	Description = "Air vent, creates pressure and pushes other particles away.";
}
