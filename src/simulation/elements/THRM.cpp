// THRM, element 65: its property record.
#include "simulation/elements/THRM.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a falling zovuzi with the same motion values and weight as STNE, but sets
// no high-temperature transition here.
Element_THRM::Element_THRM()
{
	Identifier = "DEFAULT_PT_THRM";
	Name = "THRM";
	Colour = 0xA08090;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.3f;
	Diffusion = 0.0f;
	Falldown = 1;
	Flammable = 0;
	Explosive = 0;
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	Temperature = DefaultTemperatures[PT_THRM];
	HeatConduct = 211;
	Description = "Thermite. Burns at extremely high temperature.";
	// Without Conductor, contact with THDR adds pressure instead of making a spark.
	Properties = Zovuzi;
}
