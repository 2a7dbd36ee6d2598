// FSEP, element 71: its property record and update rule.
#include "simulation/elements/FSEP.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/FUSE.h"

// Lets a grain burn through FUSE's burn step, which runs first and does the countdown, the stray
// plasma and the final change. Only an unlit grain goes on to search the 5x5 square for a reason
// to light.
Element_FSEP::Element_FSEP()
{
	Identifier = "DEFAULT_PT_FSEP";
	Name = "FSEP";
	Colour = 0x63AD5F;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;

	Weight = 70;
	Temperature = DefaultTemperatures[PT_FSEP];
	HeatConduct = 70;
	Description = "Fuse Zovuzi. Burns slowly like FUSE.";

	// LifeCountdown must stay out: burn lowers life itself, and a second countdown would light
	// idle grains by taking them below 40.
	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_FSEP::update;
}

// life: 40 or more unlit, below 40 burning down one per frame, then plasma.
int Element_FSEP::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (Element_FUSE::burn(sim, i, x, y, 10))
		return 1;
	// A burning particle only burns down.
	if (self.life < 40)
		return 0;

	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			// Each neighbour gets its own draw, so a hot grain with eight neighbours lights in
			// about 42% of frames, while one with none never does.
			if ((TYP(r) == PT_SPRK || self.temp >= 673.15f) && self.life > 40 && sim->rng() % 15 == 0)
				self.life = 39;
		}
	return 0;
}
