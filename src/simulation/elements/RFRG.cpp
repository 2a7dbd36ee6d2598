#include "simulation/elements/RFRG.h"

#include "simulation/ElementCommon.h"

Element_RFRG::Element_RFRG()
{
	Identifier = "DEFAULT_PT_RFRG";
	Name = "RFRG";
	Colour = 0x72D2D4;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.2f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 1.3f;
	HotAir = 0.0001f;
	Falldown = 0;
	Hardness = 20;
	Weight = 1;
	Temperature = 295.15f;
	HeatConduct = 3;
	Description = "Refrigerant. Heats up and liquefies under pressure.";
	Properties = Gas | HurtsFigures;
	HighPressure = 2.0f;
	HighPressureTransition = PT_RFGL;
}
