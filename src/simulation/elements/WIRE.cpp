#include "simulation/elements/WIRE.h"

#include "simulation/ElementCommon.h"

Element_WIRE::Element_WIRE()
{
	Identifier = "DEFAULT_PT_WIRE";
	Name = "WWLD";
	Colour = 0xFFCC00;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Hardness = 0;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 250;
	Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
	Properties = Solid;
}
