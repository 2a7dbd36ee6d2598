// WAX, element 33: its property record.
#include "simulation/elements/WAX.h"

#include "simulation/ElementCommon.h"

// Sets property values only; with no update of its own, wax changes through the transition to
// MWAX, whose threshold is 319 K.
Element_WAX::Element_WAX()
{
	Identifier = "DEFAULT_PT_WAX";
	Name = "WAX";
	Colour = 0xF0F0BB;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 10;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_WAX];
	HeatConduct = 44;
	Description = "Wax. Melts at moderately high temperatures.";
	HighTemperature = 319.0f;
	HighTemperatureTransition = PT_MWAX;
}
