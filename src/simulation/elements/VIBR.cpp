// VIBR, element 165: its property record, update rule and graphics rule.
#include "simulation/elements/VIBR.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_VIBR::Element_VIBR()
{
	Identifier = "DEFAULT_PT_VIBR";
	Name = "VIBR";
	Colour = 0x005000;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.85f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Meltable = 0;
	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_VIBR];
	HeatConduct = 251;
	Description = "Vibranium. Stores energy and releases it in violent explosions.";

	Properties = Solid | LifeCountdown;

	Update = &Element_VIBR::update;
	Graphics = &Element_VIBR::graphics;
}

int Element_VIBR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	float &cellPressure = sim->pressure[y / CellSize][x / CellSize];
	if (!parts[i].life)
	{
		// Calm: hold itself near 273.15 K and book the heat and pressure it soaks up as energy.
		if (parts[i].temp > 274.65f)
		{
			parts[i].tmp = SaturatingAdd(parts[i].tmp, 1);
			parts[i].temp -= 3.0f;
		}
		else if (parts[i].temp < 271.65f)
		{
			parts[i].tmp = SaturatingAdd(parts[i].tmp, -1);
			parts[i].temp += 3.0f;
		}
		if (cellPressure > 2.5f)
		{
			parts[i].tmp = SaturatingAdd(parts[i].tmp, 7);
			cellPressure -= 1.0f;
		}
		else if (cellPressure < -2.5f)
		{
			parts[i].tmp = SaturatingAdd(parts[i].tmp, -2);
			cellPressure += 1.0f;
		}
		if (parts[i].tmp > 1000)
			parts[i].life = 750;
	}
	else
	{
		// Counting down: one draw picks a pixel to spark and a pixel to heat.
		int d = sim->rng();
		if (parts[i].life < 300)
		{
			int rx = d % 3 - 1;
			int ry = (d >> 2) % 3 - 1;
			d >>= 4;
			int r = pmap[y + ry][x + rx];
			int rt = TYP(r);
			if (r && rt != PT_BREC && (sim->elements[rt].Properties & Conductor) && !parts[ID(r)].life)
			{
				parts[ID(r)].life = 4;
				parts[ID(r)].ctype = rt;
				sim->part_change_type(ID(r), x + rx, y + ry, PT_SPRK);
			}
		}
		if (parts[i].life < 500)
		{
			int rx = d % 7 - 3;
			int ry = (d >> 3) % 7 - 3;
			int r = pmap[y + ry][x + rx];
			int rt = TYP(r);
			if (r && rt != PT_VIBR && rt != PT_BVBR && sim->elements[rt].HeatConduct &&
			    (rt != PT_HSWC || parts[ID(r)].life == 10))
			{
				// Temperatures are kept within 0..9999 K; a large store of energy would leave it far above.
				parts[ID(r)].temp = restrict_flt(parts[ID(r)].temp + 3.0f * parts[i].tmp, MinTemperature, MaxTemperature);
				parts[i].tmp = 0;
			}
		}
		if (parts[i].life == 1)
		{
			if (!parts[i].tmp2)
			{
				// The burst: an electron, a photon, a broken-vibranium fragment and exotic matter.
				int r = sim->rng();
				int np = sim->create_part(-3, x - 1 + ((r >> 4) & 3), y - 1 + ((r >> 6) & 3), PT_ELEC);
				if (np >= 0)
					parts[np].temp = 7000.0f;
				np = sim->create_part(-3, x - 1 + ((r >> 8) & 3), y - 1 + ((r >> 10) & 3), PT_PHOT);
				if (np >= 0)
					parts[np].temp = 7000.0f;
				int r2 = sim->rng();
				np = sim->create_part(-1, x - 2 + ((r >> 12) & 3), y - 1 + r2 % 3, PT_BREC);
				if (np >= 0)
					parts[np].temp = 7000.0f;
				sim->create_part(i, x, y, PT_EXOT);
				parts[i].tmp2 = (r2 >> 2) % 1000;
				parts[i].temp = 9000.0f;
				cellPressure += 50.0f;
				return 1;
			}
			// Calmed by flame or a calmer neighbour: the countdown ends harmlessly.
			parts[i].temp = 273.15f;
			parts[i].tmp = 0;
			parts[i].tmp2 = 0;
		}
	}

	// No bounds tests: a particle never stands within the four-pixel border.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			const int rt = TYP(r);
			const int n = ID(r);
			if (parts[i].life)
			{
				if (rt == PT_VIBR || rt == PT_BVBR)
				{
					if (!parts[n].life)
						parts[n].tmp = SaturatingAdd(parts[n].tmp, 45);  // the chain reaction
					else if (parts[i].life >= 76 && parts[i].tmp2)
					{
						int calm = sim->rng();
						if (calm & 1)
						{
							parts[n].tmp2 = 1;
							parts[i].tmp = 0;
						}
					}
				}
				else if (rt == PT_HFLM)
				{
					parts[i].tmp = 0;
					parts[i].tmp2 = 1;
				}
			}
			else if (rt == PT_EXOT)
			{
				int roll = sim->rng() % 25;
				if (roll == 0)
				{
					sim->part_change_type(i, x, y, PT_EXOT);
					return 1;
				}
			}
			if (rt == PT_ANAR && parts[i].type != PT_BVBR)
			{
				sim->part_change_type(i, x, y, PT_BVBR);
				cellPressure -= 1.0f;
			}
		}

	// Share energy with one random vibranium neighbour that holds less.
	int d = 0;
	for (int k = 0; k < 9; k++)
	{
		if (!(k % 2))
			d = sim->rng();
		int rx = d % 7 - 3;
		int ry = (d >> 3) % 7 - 3;
		d >>= 6;
		if (!rx && !ry)
			continue;
		int r = pmap[y + ry][x + rx];
		if (TYP(r) != PT_VIBR && TYP(r) != PT_BVBR)
			continue;
		int n = ID(r);
		if (parts[n].tmp >= parts[i].tmp)
			continue;
		int moved = (int)(((long long)parts[i].tmp - parts[n].tmp) / 2);
		parts[n].tmp += moved;
		parts[i].tmp -= moved;
		break;
	}
	if (parts[i].tmp < 0)
		parts[i].tmp = 0;
	return 0;
}

int Element_VIBR::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	if (cpart->tmp > 999 || cpart->life)
	{
		// Counting down: a flicker that quickens towards the burst.
		double s = fabs(sin(exp((750.0 - cpart->life) / 170.0))) * 200.0;
		// A life far outside the countdown overflows exp; draw that as dark rather than convert NaN.
		int v = std::isfinite(s) ? (int)s : 0;
		*colr = v;
		if (cpart->tmp2)
		{
			*colg = v;
			*colb = 255;
		}
		else
		{
			*colg = 255;
			*colb = v;
		}
		*firea = 90;
		*firer = *colr;
		*fireg = *colg;
		*fireb = *colb;
		*pixel_mode = PixelMode::FireBlend;
	}
	else
	{
		// Calm: brighter green the more energy it holds.
		int q = cpart->tmp / 10;
		*colr += (int)restrict_flt(2.0f * q, 0.0f, 255.0f);
		*colg += (int)restrict_flt(2.0f * q, 0.0f, 175.0f);
		*colb += (int)restrict_flt(2.0f * q, 0.0f, 255.0f);
		*firea = (int)restrict_flt(0.6f * q, 0.0f, 60.0f);
		*firer = *colr / 2;
		*fireg = *colg / 2;
		*fireb = *colb / 2;
		*pixel_mode |= PixelMode::FireBlend;
	}
	return 0;
}
