// PSTE, element 111: its property record.
#include "simulation/elements/PSTE.h"

#include "simulation/ElementCommon.h"

// Describes a liquid with two ways to harden, by pressure into PSTS and by heat into BRCK.
Element_PSTE::Element_PSTE()
{
	Identifier = "DEFAULT_PT_PSTE";
	Name = "PSTE";
	Colour = 0xAA99AA;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 31;
	Temperature = DefaultTemperatures[PT_PSTE];
	HeatConduct = 29;
	Description = "Colloid, Hardens under pressure.";

	Properties = Liquid;

	// PSTS turns back at the same 0.5, so change both thresholds together.
	HighPressure = 0.5f;
	HighPressureTransition = PT_PSTS;
	HighTemperature = 747.0f;
	HighTemperatureTransition = PT_BRCK;
}
