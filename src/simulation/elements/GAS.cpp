// GAS, element 10: its property record.
#include "simulation/elements/GAS.h"

#include "simulation/ElementCommon.h"

// Defines GAS purely as data: it sets no update or graphics rule, so its character lies in the
// values below.
Element_GAS::Element_GAS()
{
	Identifier = "DEFAULT_PT_GAS";
	Name = "GAS";
	Colour = 0xE0FF20;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 0.75f;
	HotAir = 0.001f;
	Falldown = 0;

	Flammable = 600;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_GAS];
	HeatConduct = 42;
	Description = "Diffuses quickly and is flammable. Liquefies into OIL under pressure.";

	Properties = Gas | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	// Only the two upper transitions name a target: OIL past pressure 6 and, further down, FIRE
	// past 573 K, about 300 degrees Celsius.
	HighPressure = 6.0f;
	HighPressureTransition = PT_OIL;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
}
