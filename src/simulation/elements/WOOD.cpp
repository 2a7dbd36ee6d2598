#include "simulation/elements/WOOD.h"

#include "simulation/ElementCommon.h"

Element_WOOD::Element_WOOD()
{
	Identifier = "DEFAULT_PT_WOOD";
	Name = "WOOD";
	Colour = 0xC0A040;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Flammable = 20;
	Hardness = 15;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 164;
	Description = "Wood, flammable.";
	Properties = NeutronPierced | Solid;
	HighTemperature = 873.0f;
	HighTemperatureTransition = PT_FIRE;
}
