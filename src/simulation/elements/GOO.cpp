// GOO, element 12: its property record and update rule.
#include "simulation/elements/GOO.h"

#include "simulation/ElementCommon.h"

Element_GOO::Element_GOO()
{
	Identifier = "DEFAULT_PT_GOO";
	Name = "GOO";
	Colour = 0x804000;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.97f;
	Loss = 0.5f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 12;
	PhotonReflectWavelengths = 0x3FFAAA00;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_GOO];
	HeatConduct = 75;
	Description = "Deforms and disappears under pressure.";

	Properties = Solid | NeutronPierced | LifeCountdown | DiesWhenCountdownEnds;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GOO::update;
}

// life: the time left once pressure has started to deform it; the countdown removes it at the end.
int Element_GOO::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	int cx = x / CellSize, cy = y / CellSize;
	if (!parts[i].life)
	{
		if (!(sim->pressure[cy][cx] > 1.0f))
			return 0;
		parts[i].life = sim->rng() % 80 + 300;
	}
	// Deformed goo drifts with the air.
	parts[i].vx += 0.1f * sim->velocityX[cy][cx];
	parts[i].vy += 0.1f * sim->velocityY[cy][cx];
	return 0;
}
