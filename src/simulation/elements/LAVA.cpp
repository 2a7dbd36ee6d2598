// LAVA, element 6: its property record, update rule and graphics rule.
#include "simulation/elements/LAVA.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/FIRE.h"

Element_LAVA::Element_LAVA()
{
	Identifier = "DEFAULT_PT_LAVA";
	Name = "LAVA";
	Colour = 0xE05010;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.3f;
	AirDrag = 0.02f;
	AirLoss = 0.95f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.15f;
	Diffusion = 0.0f;
	HotAir = 0.0003f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FF00000;

	Weight = 45;
	Temperature = DefaultTemperatures[PT_LAVA];
	HeatConduct = 60;
	Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, solidifies when cold.";

	Properties = Liquid | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 9999.0f;
	LowTemperatureTransition = TransitionSpecial;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	// Lava ignites, melts thermite and forges alloys through the flame's burn step.
	Update = &Element_FIRE::update;
	Graphics = &Element_LAVA::graphics;
}

int Element_LAVA::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)cola;
	// life is the glow level the heat step derives from the temperature.
	const int life = HookField(cpart->life);
	*colr = std::min(life * 2 + 0xE0, 255);
	*colg = std::min(life + 0x50, 192);
	*colb = std::min(life / 2 + 0x10, 128);
	*firea = 40;
	*firer = *colr;
	*fireg = *colg;
	*fireb = *colb;
	*pixel_mode |= PixelMode::Blur | PixelMode::FireAdd;
	return 0;
}
