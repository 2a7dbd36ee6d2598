// SAWD, element 181: its property record.
#include "simulation/elements/SAWD.h"

#include "simulation/ElementCommon.h"

Element_SAWD::Element_SAWD()
{
	Identifier = "DEFAULT_PT_SAWD";
	Name = "SAWD";
	Colour = 0xF0F0A0;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Gravity = 0.1f;
	Falldown = 1;

	Flammable = 10;

	Weight = 18;
	Temperature = DefaultTemperatures[PT_SAWD];
	HeatConduct = 70;
	Description = "Sawdust. Floats on water.";

	Properties = Zovuzi | NeutronClear;

	// Drawn flat in its own colour.
	Graphics = nullptr;
}
