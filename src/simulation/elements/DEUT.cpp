// DEUT, element 95: its property record, update rule and graphics rule.
#include "simulation/elements/DEUT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/Levelling.h"

Element_DEUT::Element_DEUT()
{
	Identifier = "DEFAULT_PT_DEUT";
	Name = "DEUT";
	Colour = 0x00153F;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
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

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 31;
	Temperature = DefaultTemperatures[PT_DEUT];
	HeatConduct = 251;
	Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";

	Properties = Liquid | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_DEUT::update;
	Graphics = &Element_DEUT::graphics;
}

int Element_DEUT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	// The capacity formula divides by the temperature and takes remainders of it; a value out of
	// range (or NaN) from a save or the property tool would make it meaningless or undefined.
	float temp = parts[i].temp;
	if (!(temp >= 0.0f))
		temp = 0.0f;
	else if (temp > MaxTemperature)
		temp = MaxTemperature;
	parts[i].temp = temp;

	// How many units one particle can hold: more when cold, more again under Newtonian gravity.
	const int t = (int)temp;
	int capacity = (int)(10000.0f / (temp + 1.0f) - 1.0f);
	int roll = sim->rng() % (t + 1);
	if (roll < 10000 % (t + 1))
		capacity++;
	const int cx = x / CellSize, cy = y / CellSize;
	float gravity = fabsf(sim->gravX[cy][cx]) + fabsf(sim->gravY[cy][cx]);
	capacity = (int)(capacity * (5.0f - 8.0f / (gravity + 2.0f)));

	// No bounds tests: a particle never stands within the four-pixel border.
	if (parts[i].life < capacity)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (TYP(r) != PT_DEUT || parts[i].life >= capacity)
					continue;
				int absorb = sim->rng() % 3;
				if (absorb == 0)
				{
					int n = ID(r);
					// In 64 bits: the property tool can leave any life here.
					long long merged = (long long)parts[i].life + parts[n].life + 1;
					if (merged <= capacity)
					{
						parts[i].life = merged < INT_MIN ? INT_MIN : (int)merged;
						sim->kill_part(n);
					}
				}
			}
	}
	else if (parts[i].life > capacity)
	{
		// Over-full: release single units into the empty pixels around.
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (parts[i].life <= capacity)
					break;
				if (!rx && !ry)
					continue;
				if (pmap[y + ry][x + rx] || parts[i].life < 1)
					continue;
				int np = sim->create_part(-1, x + rx, y + ry, PT_DEUT);
				if (np < 0)
					continue;
				parts[i].life--;
				parts[np].temp = parts[i].temp;
				parts[np].life = 0;
			}
	}

	// Even out the compression with random neighbours up to two pixels away.
	for (int trade = 0; trade < 3; trade++)
	{
		int n = RandomPartner(sim->rng, pmap, x, y, PT_DEUT);
		if (n >= 0 && parts[i].life >= 1 && parts[i].life > parts[n].life)
			ShareHalf(parts[i].life, parts[n].life);
	}
	return 0;
}

int Element_DEUT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	const int life = cpart->life;
	if (life >= 240)
	{
		// Densely packed deuterium glows white.
		*firea = 60;
		*colr += 255;
		*colg += 255;
		*colb += 255;
		*firer = *colr;
		*fireg = *colg;
		*fireb = *colb;
		*pixel_mode |= PixelMode::Glow | PixelMode::FireAdd;
	}
	else
	{
		if (life > 0)
		{
			*colr += life;
			*colg += 2 * life;
			*colb += 3 * life;
		}
		*pixel_mode |= PixelMode::Blur;
	}
	return 0;
}
