#include "simulation/elements/SHLD3.h"

#include "simulation/ElementCommon.h"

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
}
