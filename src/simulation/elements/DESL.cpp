// DESL, element 58: its property record.
#include "simulation/elements/DESL.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a light flammable liquid that the constructor gives no update or graphics
// function, so its burning is described by data alone.
Element_DESL::Element_DESL()
{
	Identifier = "DEFAULT_PT_DESL";
	Name = "DESL";
	Colour = 0x440000;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 2;
	Explosive = 0;
	Meltable = 0;
	Hardness = 5;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 15;
	Temperature = DefaultTemperatures[PT_DESL];
	HeatConduct = 42;
	Description = "Liquid diesel. Explodes under high pressure and temperatures.";

	Properties = Liquid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	// Either limit is enough by itself: pressure past 5 or a temperature past 335 K (about 62 °C)
	// turns it into PT_FIRE.
	HighPressure = 5.0f;
	HighPressureTransition = PT_FIRE;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 335.0f;
	HighTemperatureTransition = PT_FIRE;
}
