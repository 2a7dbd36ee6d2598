// IRON, element 76: its property record and update rule.
#include "simulation/elements/IRON.h"

#include "simulation/ElementCommon.h"

// Defines a conducting solid that melts to lava and can rust. While its life is zero, each update
// scans the eight neighbours and makes a separate draw for each one that can cause rust. The first
// success turns the particle into BMTL and ends the update.
Element_IRON::Element_IRON()
{
	Identifier = "DEFAULT_PT_IRON";
	Name = "IRON";
	Colour = 0x707070;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 1;
	Hardness = 50;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_IRON];
	HeatConduct = 251;
	Description = "Rusts with salt, can be used for electrolysis of WATR.";

	Properties = Solid | Conductor | HeatGlow | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_IRON::update;
}

// life: while non-zero (a spark has just passed) the iron does not rust.
int Element_IRON::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (parts[i].life)
		return 0;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			bool rusts = false;
			// An empty pixel matches no case and falls to the default.
			switch (TYP(r))
			{
			case PT_WATR:
				// Odds are per neighbour: eight water pixels give about 8 / 1200, or 1 in 150,
				// each update.
				rusts = sim->rng() % 1200 == 0;
				break;
			case PT_SALT:
				rusts = sim->rng() % 47 == 0;
				break;
			case PT_SLTW:
				rusts = sim->rng() % 67 == 0;
				break;
			// Liquid oxygen needs no draw and rusts the iron at first contact.
			case PT_LO2:
				rusts = true;
				break;
			case PT_O2:
				rusts = sim->rng() % 250 == 0;
				break;
			default:
				break;
			}
			if (rusts)
			{
				// Rust is metal that has started to break.
				sim->part_change_type(i, x, y, PT_BMTL);
				// The value lies in 20..29. It is set after the type change, and the return keeps
				// a second neighbour from drawing it again.
				parts[i].tmp = sim->rng() % 10 + 20;
				return 0;
			}
		}
	return 0;
}
