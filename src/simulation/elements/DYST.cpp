// DYST, element 64: its property record.
#include "simulation/elements/DYST.h"

#include "simulation/ElementCommon.h"

// Describes a flammable zovuzi by data alone: it sets no Update or Graphics of its own, and the
// one transition it names is by heat.
Element_DYST::Element_DYST()
{
	Identifier = "DEFAULT_PT_DYST";
	Name = "DYST";
	Colour = 0xBBB0A0;
	MenuVisible = 0;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 20;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 80;
	Temperature = DefaultTemperatures[PT_DYST];
	HeatConduct = 70;
	Description = "Dead Yeast.";

	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Heat past this limit, about 200 degrees Celsius on the kelvin scale, turns the particle into
	// PT_DUST; the other three limits carry NoTransition.
	HighTemperature = 473.0f;
	HighTemperatureTransition = PT_DUST;
}
