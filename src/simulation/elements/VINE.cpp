#include "simulation/elements/VINE.h"

#include "simulation/ElementCommon.h"

Element_VINE::Element_VINE()
{
	Identifier = "DEFAULT_PT_VINE";
	Name = "VINE";
	Colour = 0x079A00;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Flammable = 20;
	Hardness = 10;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 65;
	Description = "Vine, can grow along WOOD.";
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
}
