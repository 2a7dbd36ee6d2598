// PSCN, element 35: its property record.
#include "simulation/elements/PSCN.h"

#include "simulation/ElementCommon.h"

// Describes a meltable conductor purely through its record, setting no update or graphics function
// of its own.
Element_PSCN::Element_PSCN()
{
	Identifier = "DEFAULT_PT_PSCN";
	Name = "PSCN";
	Colour = 0x805050;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	PhotonReflectWavelengths = 0x00000000;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PSCN];
	HeatConduct = 251;
	Description = "P-Type Silicon, Will transfer current to any conductor.";
	Properties = Solid | Conductor | LifeCountdown;
	// Works as a pair with the transition below: past 1687 K the silicon becomes lava.
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
}
