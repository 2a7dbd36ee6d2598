// INWR, element 62: its property record.
#include "simulation/elements/INWR.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a solid, conducting wire that has no update or graphics rule of its own
// here, so these values are all this class adds.
Element_INWR::Element_INWR()
{
	Identifier = "DEFAULT_PT_INWR";
	Name = "INWR";
	Colour = 0x544141;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 1;
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_INWR];
	HeatConduct = 251;
	Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";

	Properties = Solid | Conductor | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Heat is the one limit with a transition: past 1687 the wire becomes lava, while cold and
	// pressure change nothing.
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
}
