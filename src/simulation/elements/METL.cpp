// METL, element 14: its property record.
#include "simulation/elements/METL.h"

#include "simulation/ElementCommon.h"

// Describes a solid conductor that melts into PT_LAVA; fields not set here keep the values the
// base class gives them.
Element_METL::Element_METL()
{
	Identifier = "DEFAULT_PT_METL";
	Name = "METL";
	Colour = 0x404060;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_METL];
	HeatConduct = 251;
	Description = "The basic conductor. Meltable.";
	Properties = Solid | Conductor | HeatGlow | LifeCountdown;
	// Kelvin: just under 1000 degrees Celsius.
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;
}
