// EXOT, element 145: its property record, update rule and graphics rule.
#include "simulation/elements/EXOT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/Levelling.h"

Element_EXOT::Element_EXOT()
{
	Identifier = "DEFAULT_PT_EXOT";
	Name = "EXOT";
	Colour = 0x247BFE;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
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
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 46;
	Temperature = DefaultTemperatures[PT_EXOT];
	HeatConduct = 250;
	Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";

	Properties = Liquid | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_EXOT::update;
	Graphics = &Element_EXOT::graphics;
}

namespace
{
// Elements that excited exotic matter never takes the form of.
bool Unmimicable(int t)
{
	return t == PT_WARP || t == PT_PRTI || t == PT_PRTO || t == PT_BREC || t == PT_EXOT || t == PT_NBHL ||
	       t == PT_VOID || t == PT_DMND || t == PT_PCLN || t == PT_CLNE;
}
}

int Element_EXOT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// No bounds tests for the 5 x 5 square: a particle never stands within the four-pixel border.
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			const int rt = TYP(r);
			const int n = ID(r);
			if (rt == PT_LAVA && (parts[n].ctype == PT_GOLD || parts[n].ctype == PT_TTAN))
			{
				// Molten gold or titanium takes the exotic matter up and sets as vibranium.
				int roll = sim->rng() % 10;
				if (roll == 0)
				{
					parts[n].ctype = PT_VIBR;
					sim->kill_part(i);
					return 1;
				}
			}
			else if (rt == PT_LAVA && parts[n].ctype == PT_VIBR)
			{
				int roll = sim->rng() % 1000;
				if (roll == 0)
				{
					sim->kill_part(i);
					return 1;
				}
			}
			else if (rt == PT_EXOT)
			{
				if (parts[n].ctype == PT_PROT)
					parts[i].ctype = PT_PROT;
				if (parts[n].life == 1500)
				{
					int roll = sim->rng() % 1000;
					if (roll == 0)
						parts[i].life = 1500;
				}
			}
			else if (rt == PT_WARP)
			{
				if (parts[n].tmp2 > 2000)
				{
					int roll = sim->rng() % 100;
					if (roll == 0)
						parts[i].tmp2 += 100;
				}
			}
			if (parts[i].tmp >= 246 && parts[i].life >= 1338 && !Unmimicable(rt))
			{
				// Excited at the top of its phase, it becomes what it touches.
				sim->create_part(i, x, y, rt);
				return 1;
			}
		}

	// The phase counts down from 250 and starts over.
	const int oldTmp = parts[i].tmp;
	const int oldTmp2 = parts[i].tmp2;
	parts[i].tmp = SaturatingAdd(parts[i].tmp, -1);
	parts[i].tmp2 = SaturatingAdd(parts[i].tmp2, -1);
	if (oldTmp < 2 || parts[i].tmp > 250)
		parts[i].tmp = 250;

	float &cellPressure = sim->pressure[y / CellSize][x / CellSize];
	if (oldTmp2 <= 1)
		parts[i].tmp2 = 1;
	else if (parts[i].tmp2 > 6000)
	{
		parts[i].tmp2 = 10000;
		if (parts[i].life <= 1000)
		{
			sim->part_change_type(i, x, y, PT_WARP);
			return 1;
		}
	}
	else if (parts[i].life <= 1000)
		cellPressure += parts[i].tmp2 / 160000.0f;

	if (cellPressure > 200.0f && parts[i].temp > 9000.0f && parts[i].tmp2 > 200)
	{
		parts[i].tmp2 = 6000;
		sim->part_change_type(i, x, y, PT_WARP);
		return 1;
	}

	if (parts[i].tmp2 > 100)
	{
		// Share stored energy with one exotic neighbour that holds less.
		for (int trade = 0; trade < 9; trade++)
		{
			int n = RandomPartner(sim->rng, pmap, x, y, PT_EXOT);
			if (n < 0 || parts[n].tmp2 < 0 || parts[i].tmp2 <= parts[n].tmp2)
				continue;
			ShareHalf(parts[i].tmp2, parts[n].tmp2);
			break;
		}
	}

	if (parts[i].ctype == PT_PROT)
	{
		// Exotic matter that met a proton cools itself down and freezes into cold flame.
		if (parts[i].temp < 50.0f)
		{
			sim->create_part(i, x, y, PT_HFLM);
			return 1;
		}
		parts[i].temp -= 1.0f;
	}
	else if (parts[i].temp < 273.15f)
	{
		parts[i].vx = 0.0f;
		parts[i].vy = 0.0f;
		cellPressure -= 0.01f;
		parts[i].tmp--;
	}
	return 0;
}

int Element_EXOT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny;
	const int t = SaturatingInt(cpart->temp);
	const int phase = cpart->tmp;
	const int energy = cpart->tmp2;
	if (cpart->life > 1000)
	{
		// Excited: a grey that pulses with the temperature.
		int v = (int)(phase / 2.9 + 80 + 127 * sin(t * 0.013 + 6));
		*colr = *colg = *colb = v;
		*cola = *firea = phase / 6;
		*firer = *fireg = *fireb = v;
		*pixel_mode |= PixelMode::FireAdd | PixelMode::Blur;
		return 0;
	}
	int sparkle = ren->sim->rng() % 1000;
	if (sparkle + 1 < energy)
	{
		// Stored energy shows as sparkles whose colour follows the amount.
		double e = energy * 0.04045;
		*colr = (int)(127 * sin(e + 4) + 150);
		*colg = (int)(127 * sin(e + 6) + 150);
		*colb = (int)(127 * sin(e + 8) + 150);
		*firea = 100;
		*firer = *fireg = *fireb = 0;
		*pixel_mode |= PixelMode::Flat | PixelMode::Flare;
	}
	else
	{
		double c = t * 0.00045;
		double q = phase / 1.7;
		*colr = (int)(q + 127 * sin(c + 4));
		*colg = (int)(q + 127 * sin(c + 6));
		*colb = (int)(q + 127 * sin(c + 8));
		*cola = *firea = phase / 6;
		*firer = *colr;
		*fireg = *colg;
		*fireb = *colb;
		*pixel_mode |= PixelMode::FireAdd | PixelMode::Blur;
	}
	return 0;
}
