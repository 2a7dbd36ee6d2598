#include "simulation/elements/WTRV.h"

#include "simulation/ElementCommon.h"

Element_WTRV::Element_WTRV()
{
	Identifier = "DEFAULT_PT_WTRV";
	Name = "WTRV";
	Colour = 0xA0A0FF;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = -0.1f;
	Diffusion = 0.75f;
	HotAir = 0.0003f;
	Falldown = 0;
	Hardness = 4;
	Weight = 1;
	Temperature = 395.15f;
	HeatConduct = 48;
	Description = "Steam. Produced from hot water.";
	Properties = Gas;
	// Condensing becomes RIME or DSTW depending on how cold the steam is.
	LowTemperature = 371.0f;
	LowTemperatureTransition = TransitionSpecial;
}
