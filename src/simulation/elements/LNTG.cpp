// LNTG, element 37: its property record.
#include "simulation/elements/LNTG.h"

#include "simulation/ElementCommon.h"

// Sets only data and installs no update or graphics hook, so this liquid is defined here by its
// motion values and its temperature limits.
Element_LNTG::Element_LNTG()
{
	Identifier = "DEFAULT_PT_LNTG";
	Name = "LN2";
	Colour = 0x80A0DF;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_LNTG];
	HeatConduct = 70;
	Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";

	Properties = Liquid;

	// Both pressure targets are NoTransition, so these limits turn it into nothing else.
	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	// In kelvin, the liquid range is 63 to 77: at 60 it freezes to NICE, at 80 it becomes PT_NONE,
	// empty space, and so vanishes.
	LowTemperature = 63.0f;
	LowTemperatureTransition = PT_NICE;
	HighTemperature = 77.0f;
	HighTemperatureTransition = PT_NONE;
}
