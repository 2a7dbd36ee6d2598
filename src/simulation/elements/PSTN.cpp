#include "simulation/elements/PSTN.h"

#include "simulation/ElementCommon.h"

Element_PSTN::Element_PSTN()
{
	Identifier = "DEFAULT_PT_PSTN";
	Name = "PSTN";
	Colour = 0xAA9999;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = 283.15f;
	HeatConduct = 0;
	Description = "Piston, extends and pushes particles.";
}
