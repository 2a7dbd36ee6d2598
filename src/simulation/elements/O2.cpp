#include "simulation/elements/O2.h"

#include "simulation/ElementCommon.h"

Element_O2::Element_O2()
{
	Identifier = "DEFAULT_PT_O2";
	Name = "OXYG";
	Colour = 0x80A0FF;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 2.0f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 3.0f;
	HotAir = 0.0f;
	Falldown = 0;
	Hardness = 0;
	Weight = 1;
	Temperature = 295.15f;
	HeatConduct = 70;
	Description = "Oxygen gas. Ignites easily.";
	Properties = Gas;
	LowTemperature = 90.0f;
	LowTemperatureTransition = PT_LO2;
}
