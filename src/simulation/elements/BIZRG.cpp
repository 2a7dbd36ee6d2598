// BIZRG, element 104: its property record, update rule and graphics rule.
#include "simulation/elements/BIZRG.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/BIZR.h"

// Records the gas form of BIZR and points both rules at BIZR's static functions, so the forms
// paint and glow alike. Its one transition is heating into the liquid.
Element_BIZRG::Element_BIZRG()
{
	Identifier = "DEFAULT_PT_BIZRG";
	Name = "BIZG";
	Colour = 0x00FFBB;
	MenuVisible = 1;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;

	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 2.75f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_BIZRG];
	HeatConduct = 42;
	Description = "Bizarre gas.";

	Properties = Gas;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Equal to BIZR's LowTemperature, so the two records meet at 100 without a gap. Change both
	// together, or a band appears where the forms overlap or flip back and forth.
	HighTemperature = 100.0f;
	HighTemperatureTransition = PT_BIZR;

	Update = &Element_BIZR::update;
	Graphics = &Element_BIZR::graphics;
}
