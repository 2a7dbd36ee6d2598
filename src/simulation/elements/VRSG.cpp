// VRSG, element 176: its property record, update rule and graphics rule.
#include "simulation/elements/VRSG.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/VIRS.h"

// Gives the gas state its own properties and look but hands behaviour to the rule in Element_VIRS,
// so a change to that rule changes this state too.
Element_VRSG::Element_VRSG()
{
	Identifier = "DEFAULT_PT_VRSG";
	Name = "VRSG";
	Colour = 0xFE68FE;
	MenuVisible = 0;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 0.75f;

	Flammable = 500;
	Hardness = 0;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_VRSG];
	HeatConduct = 251;
	Description = "Gas Virus. Turns everything it touches into virus.";

	Properties = Gas | HurtsFigures;

	// The same 673 K stands in the record of VIRS and in its VirusFor; if they differ, newly
	// infected particles can start in a state their temperature does not match.
	LowTemperature = 673.0f;
	LowTemperatureTransition = PT_VIRS;

	Update = &Element_VIRS::update;
	Graphics = &Element_VRSG::graphics;
}

// Reads no particle field: the result follows from the incoming colour and mode alone.
int Element_VRSG::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)cpart;
	(void)nx;
	(void)ny;
	(void)cola;
	// A cloud like any gas, in half its colour.
	*pixel_mode = (*pixel_mode & ~0xFFF) | PixelMode::FireBlend;
	*firer = *colr / 2;
	*fireg = *colg / 2;
	*fireb = *colb / 2;
	*firea = 125;
	*pixel_mode |= PixelMode::NoDecoration;
	return 1;
}
