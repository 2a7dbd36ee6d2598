// SMKE, element 57: its property record and graphics rule.
#include "simulation/elements/SMKE.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Describes smoke, a gas with a life countdown that ends in its removal, and sets its fixed grey
// look.
Element_SMKE::Element_SMKE()
{
	Identifier = "DEFAULT_PT_SMKE";
	Name = "SMKE";
	Colour = 0x222222;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 0.9f;
	AirDrag = 0.04f;
	AirLoss = 0.97f;
	Loss = 0.2f;
	Collision = 0.0f;
	// Negative, so smoke rises where SAND, with 0.3, falls.
	Gravity = -0.1f;
	Diffusion = 0.0f;
	HotAir = 0.001f;
	Falldown = 1;
	Hardness = 1;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_SMKE];
	HeatConduct = 88;
	Description = "Smoke, created by fire.";
	Properties = Gas | LifeCountdown | DiesWhenCountdownEnds;
	HighTemperature = 625.0f;
	HighTemperatureTransition = PT_FIRE;

	Graphics = &Element_SMKE::graphics;
}

// Ignores the particle and writes constants. pixel_mode is assigned, not combined with |= as in
// SOAP, so the mode passed in is replaced.
int Element_SMKE::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)cpart;
	(void)nx;
	(void)ny;
	(void)cola;
	*colr = *colg = *colb = 55;
	*firea = 75;
	*firer = *fireg = *fireb = 55;
	*pixel_mode = PixelMode::FireBlend;
	// The same for every smoke particle.
	return 1;
}
