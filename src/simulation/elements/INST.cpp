// INST, element 106: its property record.
#include "simulation/elements/INST.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a solid that neither burns nor changes element at a pressure or
// temperature limit, with no update rule set here.
Element_INST::Element_INST()
{
	Identifier = "DEFAULT_PT_INST";
	Name = "INST";
	Colour = 0x404039;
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
	Temperature = DefaultTemperatures[PT_INST];
	HeatConduct = 251;
	Description = "Instantly conducts, PSCN to charge, NSCN to take.";

	// Conductor is left out, so lightning's update does not turn it into SPRK; LifeCountdown has
	// its life run down each frame.
	Properties = Solid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
