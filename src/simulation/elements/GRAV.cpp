// GRAV, element 102: its property record, update rule and graphics rule.
#include "simulation/elements/GRAV.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_GRAV::Element_GRAV()
{
	Identifier = "DEFAULT_PT_GRAV";
	Name = "GRAV";
	Colour = 0x202020;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.0f;
	AirLoss = 1.0f;
	Loss = 1.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 10;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 85;
	Temperature = DefaultTemperatures[PT_GRAV];
	HeatConduct = 70;
	Description = "Very light dust. Changes colour based on velocity.";

	Properties = Zovuzi | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GRAV::update;
	Graphics = &Element_GRAV::graphics;
}

// life: glow time left, counted down each frame.
int Element_GRAV::update(UPDATE_FUNC_ARGS)
{
	(void)sim; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	if (parts[i].vx * parts[i].vx + parts[i].vy * parts[i].vy >= 0.1f)
	{
		// Drawn for every moving particle, glowing already or not.
		int rnd = sim->rng();
		if (!(rnd & 0x1FF) && !parts[i].life)
			parts[i].life = 48;
	}
	return 0;
}

// Each direction of motion mixes its own three phases of the colour cycle in, in proportion to
// the speed that way; the cycles run with the frame counter.
int Element_GRAV::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx; (void)ny;
	int tick = ren->sim->currentTick;
	int r1 = std::abs(tick % 120 - 60);
	int g1 = std::abs((tick + 60) % 120 - 60);
	int b1 = std::abs((tick + 120) % 120 - 60);
	int r2 = std::abs(tick % 60 - 30);
	int g2 = std::abs((tick + 30) % 60 - 30);
	int b2 = std::abs((tick + 60) % 60 - 30);

	float vx = cpart->vx, vy = cpart->vy;
	*colr = *colg = *colb = 20;
	if (vx > 0)
	{
		*colr = HookColour(*colr + vx * r1);
		*colg = HookColour(*colg + vx * g1);
		*colb = HookColour(*colb + vx * b1);
	}
	if (vy > 0)
	{
		*colr = HookColour(*colr + vy * g1);
		*colg = HookColour(*colg + vy * b1);
		*colb = HookColour(*colb + vy * r1);
	}
	if (vx < 0)
	{
		*colr = HookColour(*colr - vx * b1);
		*colg = HookColour(*colg - vx * r1);
		*colb = HookColour(*colb - vx * g1);
	}
	if (vy < 0)
	{
		*colr = HookColour(*colr - vy * r2);
		*colg = HookColour(*colg - vy * g2);
		*colb = HookColour(*colb - vy * b2);
	}

	if (cpart->life)
	{
		*pixel_mode = PixelMode::Glow | PixelMode::Flare | PixelMode::Add | PixelMode::FireAdd;
		*firer = std::min(*colr * 3, 255);
		*fireg = std::min(*colg * 3, 255);
		*fireb = std::min(*colb * 3, 255);
		*firea = *cola = HookField(cpart->life) * 4 + 60;
	}
	else
		*pixel_mode = PixelMode::Add;
	return 0;
}
