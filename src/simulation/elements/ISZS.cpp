// ISZS, element 108: its property record and update rule.
#include "simulation/elements/ISZS.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/ISOZ.h"

// Defines the solid counterpart of ISOZ, which borrows the liquid's decay rule instead of holding
// its own. Any change to that rule therefore changes both.
Element_ISZS::Element_ISZS()
{
	Identifier = "DEFAULT_PT_ISZS";
	Name = "ISZS";
	Colour = 0x662089;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = -0.0007f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 1;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_ISZS];
	HeatConduct = 251;
	Description = "Solid form of ISOZ, slowly decays into PHOT.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Melting at 300 and freezing at 160 leave a gap: between the two, each form stays as it is,
	// so the pair does not flicker.
	HighTemperature = 300.0f;
	HighTemperatureTransition = PT_ISOZ;

	Update = &Element_ISZS::update;
}

int Element_ISZS::update(UPDATE_FUNC_ARGS)
{
	// The shared rule looks at the cell's pressure and not at the particle's type, so it fits the
	// solid unchanged.
	return Element_ISOZ::update(UPDATE_FUNC_SUBCALL_ARGS);
}
