// BVBR, element 166: its property record, update rule and graphics rule.
#include "simulation/elements/BVBR.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/VIBR.h"

// Records a powder with its own movement and heat values but no code of its own, handing both
// update and drawing to VIBR's static functions. Edits to those functions affect both elements.
Element_BVBR::Element_BVBR()
{
	Identifier = "DEFAULT_PT_BVBR";
	Name = "BVBR";
	Colour = 0x005000;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.3f;
	AirDrag = 0.02f;
	AirLoss = 0.95f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.15f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 67;
	Temperature = DefaultTemperatures[PT_BVBR];
	HeatConduct = 164;
	Description = "Broken vibranium.";

	// Life counts down, but without the flag BRAY uses to die at zero, so running out does not by
	// itself remove the particle.
	Properties = Zovuzi | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_VIBR::update;
	Graphics = &Element_VIBR::graphics;
}
