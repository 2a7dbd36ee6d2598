// BCOL, element 73: its property record, update rule and graphics rule.
#include "simulation/elements/BCOL.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/COAL.h"

// Fills in the record of a falling powder that borrows its behaviour: both rule pointers go to
// COAL's static functions. A change to either function therefore changes this element too, and any
// test there on the particle's type has to allow for both.
Element_BCOL::Element_BCOL()
{
	Identifier = "DEFAULT_PT_BCOL";
	Name = "BCOL";
	Colour = 0x333333;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.3f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 2;
	PhotonReflectWavelengths = 0x00000000;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_BCOL];
	HeatConduct = 150;
	Description = "Broken Coal. Heavy particles, burns slowly.";

	Properties = Zovuzi;

	// All four transitions are off, so the limits paired with them never change its type; the
	// shared update rule has to do that.
	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	// Burns and is drawn as coal does; only COAL crumbles.
	Update = &Element_COAL::update;
	Graphics = &Element_COAL::graphics;
}
