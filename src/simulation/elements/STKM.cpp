#include "simulation/elements/STKM.h"

#include "simulation/ElementCommon.h"

Element_STKM::Element_STKM()
{
	Identifier = "DEFAULT_PT_STKM";
	Name = "STKM";
	Colour = 0xFFE0A0;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Advection = 0.5f;
	AirLoss = 0.2f;

	Hardness = 0;

	Temperature = 309.75f;
	HeatConduct = 0;
	Description = "Stickman. Don't kill him! Control with the arrow keys.";

	// No state bit: a figure is none of zovuzi, liquid, solid or gas.
	Properties = NotDrawnType;

	HighTemperature = 620.0f;
	HighTemperatureTransition = PT_FIRE;
}
