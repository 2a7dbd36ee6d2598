// PLSM, element 49: its property record, update rule and graphics rule.
#include "simulation/elements/PLSM.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/FIRE.h"

Element_PLSM::Element_PLSM()
{
	Identifier = "DEFAULT_PT_PLSM";
	Name = "PLSM";
	Colour = 0xBB99FF;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 0.9f;
	AirDrag = 0.04f;
	AirLoss = 0.97f;
	Loss = 0.2f;
	Collision = 0.0f;
	Gravity = -0.1f;
	Diffusion = 0.3f;
	HotAir = 0.001f;
	Falldown = 0;
	Hardness = 0;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_PLSM];
	HeatConduct = 5;
	Description = "Plasma, extremely hot.";
	Properties = Gas | LifeCountdown | DiesAtZeroLife;

	// Plasma burns out, ignites and melts thermite through the flame's burn step.
	Update = &Element_FIRE::update;
	Graphics = &Element_PLSM::graphics;
}

int Element_PLSM::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx;
	(void)ny;
	(void)cola;
	Element_FIRE::gradientColour(ren->plasmaGradient, cpart, colr, colg, colb, firea, firer, fireg, fireb);
	*pixel_mode = PixelMode::Glow | PixelMode::Add | PixelMode::FireAdd;
	return 0;
}
