// FOG, element 92: its property record and update rule.
#include "simulation/elements/FOG.h"

#include "simulation/ElementCommon.h"

Element_FOG::Element_FOG()
{
	Identifier = "DEFAULT_PT_FOG";
	Name = "FOG";
	Colour = 0xAAAAAA;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 0.8f;
	AirDrag = 0.0f;
	AirLoss = 0.4f;
	Loss = 0.7f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 0.99f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_FOG];
	HeatConduct = 100;
	Description = "Fog, created when an electric current is passed through RIME.";

	Properties = Gas | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 373.15f;
	HighTemperatureTransition = PT_WTRV;

	Update = &Element_FOG::update;
}

// life: stirred by sparks and counted down each frame; fog freezes only while it is 0.
int Element_FOG::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			// The chance is drawn for every solid neighbour, still fog or not.
			if ((sim->elements[rt].Properties & Solid) && sim->rng() % 10 == 0 && parts[i].life == 0 &&
			    rt != PT_CLNE && rt != PT_PCLN)
				sim->part_change_type(i, x, y, PT_RIME);
			if (rt == PT_SPRK)
				parts[i].life = SaturatingAdd(parts[i].life, sim->rng() % 20);
		}
	return 0;
}
