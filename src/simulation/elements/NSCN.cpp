// NSCN, element 36: its property record.
#include "simulation/elements/NSCN.h"

#include "simulation/ElementCommon.h"

// Sets data only; the switching role lies with its neighbours, as Element_PCLN::pullPower drops a
// clone's life to 9 when a spark of life 1 to 3 has ctype PT_NSCN.
Element_NSCN::Element_NSCN()
{
	Identifier = "DEFAULT_PT_NSCN";
	Name = "NSCN";
	Colour = 0x505080;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	PhotonReflectWavelengths = 0x00000000;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_NSCN];
	HeatConduct = 251;
	Description = "N-Type Silicon, Will not transfer current to P-Type Silicon.";
	Properties = Solid | Conductor | LifeCountdown;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
}
