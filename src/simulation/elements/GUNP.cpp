// GUNP, element 7: its property record.
#include "simulation/elements/GUNP.h"

#include "simulation/ElementCommon.h"

// Defines GUNP purely as data, with no update or graphics rule of its own. It has the same
// Flammable value as GAS, but is also marked Explosive and falls.
Element_GUNP::Element_GUNP()
{
	Identifier = "DEFAULT_PT_GUNP";
	Name = "GUN";
	Colour = 0xC0C0D0;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 600;
	Explosive = 1;
	Meltable = 0;
	Hardness = 10;

	Weight = 85;
	Temperature = DefaultTemperatures[PT_GUNP];
	HeatConduct = 97;
	Description = "Gunzovuzi. Light dust, explodes on contact with fire or spark.";

	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// The only transition with a target: past 673 K, about 400 degrees Celsius, it turns to FIRE
	// without needing a flame beside it.
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
}
