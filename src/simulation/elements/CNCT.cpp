// CNCT, element 24: its property record.
#include "simulation/elements/CNCT.h"

#include "simulation/ElementCommon.h"

Element_CNCT::Element_CNCT()
{
	Identifier = "DEFAULT_PT_CNCT";
	Name = "CNCT";
	Colour = 0xC0C0C0;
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
	Meltable = 2;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 55;
	Temperature = DefaultTemperatures[PT_CNCT];
	HeatConduct = 100;
	Description = "Concrete, stronger than stone.";

	Properties = Zovuzi | HeatGlow;

	// Neither pressure limit leads to a transition, so in this record heat alone turns the grains
	// into something else.
	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Melts at 1123 K, about 850 degrees Celsius, which is 133 K sooner than clay dust (1256 K);
	// both become lava.
	HighTemperature = 1123.0f;
	HighTemperatureTransition = PT_LAVA;
}
