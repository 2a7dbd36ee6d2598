#include "simulation/elements/MERC.h"

#include "simulation/ElementCommon.h"

Element_MERC::Element_MERC()
{
	Identifier = "DEFAULT_PT_MERC";
	Name = "MERC";
	Colour = 0x736B6D;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Gravity = 0.3f;
	Falldown = 2;

	Hardness = 20;

	Weight = 91;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Mercury. Volume changes with temperature, Conductive.";

	Properties = Liquid | Conductor | NeutronAbsorber | LifeCountdown;
}
