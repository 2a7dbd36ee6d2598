// TESC, element 88: its property record.
#include "simulation/elements/TESC.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a solid conductor and assigns no Update or Graphics of its own.
Element_TESC::Element_TESC()
{
	Identifier = "DEFAULT_PT_TESC";
	Name = "TESC";
	Colour = 0x707040;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_TESC];
	HeatConduct = 251;
	Description = "Tesla coil! Creates lightning when sparked.";
	// THDR sparks a Conductor only at life 0, storing its type in ctype.
	Properties = Solid | Conductor | HeatGlow | LifeCountdown;
}
