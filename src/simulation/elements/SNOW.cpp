#include "simulation/elements/SNOW.h"

#include "simulation/ElementCommon.h"

Element_SNOW::Element_SNOW()
{
	Identifier = "DEFAULT_PT_SNOW";
	Name = "SNOW";
	Colour = 0xC0E0FF;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.01f;
	AirLoss = 0.96f;
	Loss = 0.9f;
	Collision = -0.1f;
	Gravity = 0.05f;
	Diffusion = 0.01f;
	HotAir = -0.00005f;
	Falldown = 1;

	Hardness = 20;
	PhotonReflectWavelengths = 0x03FFFFFF;

	Temperature = 265.15f;
	HeatConduct = 46;
	Description = "Light particles. Created when ICE breaks under pressure.";

	Properties = Zovuzi | NeutronClear;

	HighTemperature = 252.05f;
	// Melts into whatever its ctype names, as ICEI does.
	HighTemperatureTransition = TransitionSpecial;
}
