#include "simulation/elements/PROT.h"

#include "simulation/ElementCommon.h"

Element_PROT::Element_PROT()
{
	Identifier = "DEFAULT_PT_PROT";
	Name = "PROT";
	Colour = 0x990000;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Collision = -0.99f;

	Hardness = 0;

	Weight = -1;
	Temperature = 295.15f;
	HeatConduct = 61;
	Description = "Protons. Transfer heat to materials, and removes sparks.";

	Properties = Energy;
}
