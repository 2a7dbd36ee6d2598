#include "simulation/elements/SHLD1.h"

#include "simulation/ElementCommon.h"

Element_SHLD1::Element_SHLD1()
{
	Identifier = "DEFAULT_PT_SHLD1";
	Name = "SHLD";
	Colour = 0xAAAAAA;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 0;
	Description = "Shield, spark it to grow.";
	Properties = LifeCountdown | Solid;
	HighPressure = 7.0f;
	HighPressureTransition = PT_NONE;
}
