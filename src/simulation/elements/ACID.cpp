// ACID, element 21: its property record, update rule and graphics rule.
#include "simulation/elements/ACID.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/Levelling.h"

// Dissolves neighbours within two pixels, with life as the acid's remaining strength. The update
// rule handles explosives, water vapour and cloners separately, and lets Hardness decide for the
// rest. Afterwards it evens out strength with nearby acid, so a body of acid weakens together. The
// graphics rule draws the brightness from the same life.
Element_ACID::Element_ACID()
{
	Identifier = "DEFAULT_PT_ACID";
	Name = "ACID";
	Colour = 0xED55FF;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 40;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x1FE001FE;

	Weight = 10;
	Temperature = DefaultTemperatures[PT_ACID];
	HeatConduct = 34;
	Description = "Dissolves almost everything.";

	Properties = Liquid | HurtsFigures;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_ACID::update;
	Graphics = &Element_ACID::graphics;
}

int Element_ACID::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			int n = ID(r);
			switch (rt)
			{
			case PT_GUNP:
			case PT_NITR:
			case PT_PLEX:
			case PT_RBDM:
			case PT_LRBD:
				// Acid sets explosives off; both flare up briefly.
				sim->part_change_type(i, x, y, PT_FIRE);
				sim->part_change_type(n, x + rx, y + ry, PT_FIRE);
				parts[i].life = 4;
				parts[n].life = 4;
				break;
			// These two neither get eaten nor use up the acid.
			case PT_ACID:
			case PT_CAUS:
				break;
			case PT_WTRV:
				if (sim->rng() % 250 == 0)
				{
					sim->part_change_type(i, x, y, PT_CAUS);
					parts[i].life = sim->rng() % 50 + 25;
					sim->kill_part(n);
				}
				break;
			case PT_CLNE:
			case PT_PCLN:
				// Cloners are never eaten; they only use the acid up.
				if (parts[i].life <= 50)
				{
					sim->kill_part(i);
					// The particle is gone, so the scan and the levelling below must not go on
					// using its index.
					return 1;
				}
				break;
			default:
			{
				int hardness = sim->elements[rt].Hardness;
				// Hardness is the chance in 1000 per neighbour and step: 30 means 3 percent, and 0
				// is never dissolved.
				if (sim->rng() % 1000 < hardness)
				{
					// Life 50 can still dissolve one last target here, dropping to 49, while a
					// failed roll at 50 ends the acid in the branch below.
					if (parts[i].life < 50)
					{
						sim->kill_part(i);
						return 1;
					}
					// Glass between the two shields the target.
					if (sim->parts_avg(i, n, PT_GLAS) != PT_GLAS)
					{
						// Softer reactions heat more: hardness 1 adds 413 degrees, 30 adds 210,
						// and 60 or above adds none.
						parts[i].temp += std::max((60 - hardness) * 7, 0);
						parts[i].life--;
						sim->kill_part(n);
					}
				}
				else if (parts[i].life <= 50)
				{
					sim->kill_part(i);
					return 1;
				}
				break;
			}
			}
		}

	// Level strength with nearby acid.
	for (int trade = 0; trade < 2; trade++)
	{
		int n = RandomPartner(sim->rng, pmap, x, y, PT_ACID);
		// Only a weaker partner is accepted, so strength flows from the stronger particle to the
		// weaker. A negative n means there is no partner and must be tested before it is used as
		// an index.
		if (n >= 0 && parts[i].life > 0 && parts[n].life < parts[i].life)
			ShareHalf(parts[i].life, parts[n].life);
	}
	return 0;
}

int Element_ACID::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)cola;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	// Strong acid is brighter; spent acid (life 49 or less) keeps a faint tint.
	int s = std::min(std::max(cpart->life, 49), 75) * 3 - 147;
	// Life 60 gives 33, adding 132 red, 33 green and 66 blue; from life 75 on, s stays at 78.
	if (s == 0)
		s = 1;
	*colr += s * 4;
	*colg += s;
	*colb += s * 2;
	*pixel_mode |= PixelMode::Blur;
	return 0;
}
