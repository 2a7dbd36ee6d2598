// ELEC, element 136: its property record, update rule and graphics rule.
#include "simulation/elements/ELEC.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Sets up an energy particle that reacts with what it finds within two pixels. The scan runs
// column by column from the upper left, so with several partners in reach the earliest in that
// order wins. Most reactions use the electron up: they kill it and return 1 at once, because
// parts[i] must not be used after that. PT_LCRY and PT_EXOT only take a charge and let the scan go
// on.
Element_ELEC::Element_ELEC()
{
	Identifier = "DEFAULT_PT_ELEC";
	Name = "ELEC";
	Colour = 0xDFEFFF;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 1.0f;
	Loss = 1.0f;
	Collision = -0.99f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = -1;
	Temperature = DefaultTemperatures[PT_ELEC];
	HeatConduct = 251;
	Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";

	Properties = Energy | LifeCountdown | DiesWhenCountdownEnds;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_ELEC::update;
	Graphics = &Element_ELEC::graphics;
}

int Element_ELEC::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// No bounds tests for the 5 x 5 square: a particle never stands within the four-pixel border.
	// Matter wins over an energy particle on the same pixel; the electron's own pixel counts.
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			const int nx = x + rx, ny = y + ry;
			int r = pmap[ny][nx];
			if (!r)
				r = sim->photons[ny][nx];
			if (!r)
				continue;
			const int rt = TYP(r);
			const int n = ID(r);
			switch (rt)
			{
			case PT_WATR:
			case PT_DSTW:
			case PT_SLTW:
			case PT_CBNW:
			{
				// Electrolysis.
				int roll = sim->rng() % 3;
				// One roll in three gives oxygen and the rest hydrogen, the two to one ratio of
				// water. Passing n puts the gas in the water's own slot.
				sim->create_part(n, nx, ny, roll == 0 ? PT_O2 : PT_H2);
				sim->kill_part(i);
				return 1;
			}
			case PT_GLAS:
				for (int ex = -1; ex <= 1; ex++)
					for (int ey = -1; ey <= 1; ey++)
					{
						const int px = nx + ex, py = ny + ey;
						if (px < 0 || py < 0 || px >= FieldWidth || py >= FieldHeight)
							continue;
						int e = sim->create_part(-1, px, py, PT_EMBR);
						// A negative result means no ember was made, and it must not be used as an
						// index.
						if (e < 0)
							continue;
						parts[e].tmp = 0;
						parts[e].life = 50;
						parts[e].temp = parts[i].temp * 0.8f;
						// Rolls of 0 to 19 become speeds of -10 to 9; the int lets the subtraction
						// go below zero.
						int vx = sim->rng() % 20;
						parts[e].vx = (float)(vx - 10);
						int vy = sim->rng() % 20;
						parts[e].vy = (float)(vy - 10);
					}
				sim->kill_part(i);
				return 1;
			case PT_LCRY:
			{
				int roll = sim->rng() % 5;
				parts[n].tmp2 = roll + 5;
				break;
			}
			// Life stops growing at 6000, but a full particle still uses up the electron and drops
			// to temperature 0.
			case PT_DEUT:
				// The electron packs one more unit into the deuterium and takes its heat.
				if (parts[n].life <= 5999)
					parts[n].life++;
				parts[n].temp = 0.0f;
				sim->kill_part(i);
				return 1;
			case PT_EXOT:
				// The electron survives, so it adds 5 again on each update in range; the
				// saturating add keeps a large store from overflowing.
				parts[n].tmp2 = SaturatingAdd(parts[n].tmp2, 5);
				parts[n].life = 1000;
				break;
			case PT_PROT:
				// A proton with an odd tmp2 is left alone; an even one shares the neutron's case
				// below.
				if (parts[n].tmp2 & 1)
					break;
				[[fallthrough]];
			case PT_NEUT:
				sim->part_change_type(n, nx, ny, PT_H2);
				parts[n].life = 0;
				parts[n].ctype = 0;
				sim->kill_part(i);
				return 1;
			default:
				// PT_NBLE takes a spark only from an electron below 2273.15, which is 2000 degrees
				// Celsius; a hotter one passes it by.
				if ((sim->elements[rt].Properties & Conductor) && (rt != PT_NBLE || parts[i].temp < 2273.15f))
				{
					sim->create_part(-1, nx, ny, PT_SPRK);
					sim->kill_part(i);
					return 1;
				}
				break;
			}
		}
	return 0;
}

int Element_ELEC::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola;
	*firea = 70;
	*firer = *colr;
	*fireg = *colg;
	*fireb = *colb;
	*pixel_mode |= PixelMode::FireAdd;
	return 0;
}
