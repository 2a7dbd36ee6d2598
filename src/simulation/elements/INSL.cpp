// INSL, element 38: its property record.
#include "simulation/elements/INSL.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a solid that can burn but takes no heat, and sets neither an update nor a
// graphics rule.
Element_INSL::Element_INSL()
{
	Identifier = "DEFAULT_PT_INSL";
	Name = "INSL";
	Colour = 0x9EA3B6;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	// At zero pressure a neighbouring lightning bolt ignites it with 7 chances in 1000 per update.
	Flammable = 7;
	Explosive = 0;
	Meltable = 0;
	Hardness = 10;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_INSL];
	// Zero also makes lightning's final heating step skip it.
	HeatConduct = 0;
	Description = "Insulator, does not conduct heat and blocks electricity.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
