// BIZRS, element 105: its property record, update rule and graphics rule.
#include "simulation/elements/BIZRS.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/BIZR.h"

// Records the solid form of BIZR, reached by heating rather than cooling, and reuses BIZR's update
// and graphics functions. Its one transition leads back to the liquid.
Element_BIZRS::Element_BIZRS()
{
	Identifier = "DEFAULT_PT_BIZRS";
	Name = "BIZS";
	Colour = 0x00E455;
	MenuVisible = 1;
	MenuSection = SC_CRACKER_HIDDEN;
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
	Meltable = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BIZRS];
	HeatConduct = 251;
	Description = "Bizarre solid.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	// Matches BIZR's HighTemperature of 400: below it the solid turns liquid, above it the liquid
	// turns solid. The two values must move together.
	LowTemperature = 400.0f;
	LowTemperatureTransition = PT_BIZR;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_BIZR::update;
	// While the particle's velocity is zero, the shared rule skips the fire glow and adds only
	// blur.
	Graphics = &Element_BIZR::graphics;
}
