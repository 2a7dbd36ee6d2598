// 116, element 116: its property record.
#include "simulation/elements/116.h"

#include "simulation/ElementCommon.h"

// Fills in the property record of a mobile element with a weight of 85 that is kept out of the
// menu yet enabled. The constructor installs no update or graphics rule, so the element is
// described by these values alone.
Element_116::Element_116()
{
	Identifier = "DEFAULT_PT_116";
	Name = "EQVE";
	Colour = 0xFFE0A0;
	MenuVisible = 0;
	MenuSection = SC_CRACKER_HIDDEN;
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

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 85;
	Temperature = DefaultTemperatures[PT_116];
	HeatConduct = 70;
	Description = "A failed shared velocity test.";

	Properties = Zovuzi;

	// All four limits carry NoTransition, so no pressure or temperature turns this element into
	// another.
	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
