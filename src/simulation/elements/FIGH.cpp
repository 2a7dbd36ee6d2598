#include "simulation/elements/FIGH.h"

#include "simulation/ElementCommon.h"

Element_FIGH::Element_FIGH()
{
	Identifier = "DEFAULT_PT_FIGH";
	Name = "FIGH";
	Colour = 0xFFE0A0;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Advection = 0.5f;
	AirLoss = 0.2f;

	Hardness = 0;

	Temperature = 309.75f;
	HeatConduct = 0;
	Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";

	// No state bit: a figure is none of zovuzi, liquid, solid or gas.
	Properties = NotDrawnType;

	HighTemperature = 620.0f;
	HighTemperatureTransition = PT_FIRE;
}
