// NICE, element 51: its property record.
#include "simulation/elements/NICE.h"

#include "simulation/ElementCommon.h"

// Fills in data only and sets no update or graphics function, so melting rests on the last two
// fields, which turn the particle into LNTG past 63.1.
Element_NICE::Element_NICE()
{
	Identifier = "DEFAULT_PT_NICE";
	Name = "NICE";
	Colour = 0xC0E0FF;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	HotAir = -0.0005f;
	Hardness = 20;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_NICE];
	HeatConduct = 46;
	Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
	HighTemperature = 63.1f;
	HighTemperatureTransition = PT_LNTG;
}
