// PSTS, element 112: its property record.
#include "simulation/elements/PSTS.h"

#include "simulation/ElementCommon.h"

// Describes the hardened form of PSTE, which lasts only while the pressure holds.
Element_PSTS::Element_PSTS()
{
	Identifier = "DEFAULT_PT_PSTS";
	Name = "PSTS";
	Colour = 0x776677;
	MenuVisible = 0;
	MenuSection = SC_CRACKER;
	Enabled = 1;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Hardness = 20;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PSTS];
	HeatConduct = 29;
	Description = "Solid form of PSTE.";
	// Equals PSTE's HighPressure; a lower value would leave a band where both forms persist.
	LowPressure = 0.5f;
	LowPressureTransition = PT_PSTE;
}
