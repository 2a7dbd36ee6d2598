// LRBD, element 42: its property record.
#include "simulation/elements/LRBD.h"

#include "simulation/ElementCommon.h"

// Describes a flammable, explosive and conductive liquid metal that exists between two
// temperatures: cooling turns it into PT_RBDM and heating into PT_FIRE.
Element_LRBD::Element_LRBD()
{
	Identifier = "DEFAULT_PT_LRBD";
	Name = "LRBD";
	Colour = 0xAAAAAA;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.3f;
	AirDrag = 0.02f;
	AirLoss = 0.95f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.15f;
	Diffusion = 0.0f;
	HotAir = 0.000001f;
	Falldown = 2;

	Flammable = 1000;
	Explosive = 1;
	Meltable = 0;
	Hardness = 2;

	Weight = 45;
	Temperature = DefaultTemperatures[PT_LRBD];
	HeatConduct = 170;
	Description = "Liquid Rubidium.";

	Properties = Liquid | Conductor | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	// Kelvin: 311 is about 38 degrees Celsius, and the upper limit of 961 about 688, so slight
	// cooling is enough to leave the liquid state.
	LowTemperature = 311.0f;
	LowTemperatureTransition = PT_RBDM;
	HighTemperature = 961.0f;
	HighTemperatureTransition = PT_FIRE;
}
