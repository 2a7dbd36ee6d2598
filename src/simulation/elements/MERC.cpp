// MERC, element 152: its property record and update rule.
#include "simulation/elements/MERC.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/Levelling.h"

Element_MERC::Element_MERC()
{
	Identifier = "DEFAULT_PT_MERC";
	Name = "MERC";
	Colour = 0x736B6D;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Gravity = 0.3f;
	Falldown = 2;

	Hardness = 20;

	Weight = 91;
	Temperature = DefaultTemperatures[PT_MERC];
	HeatConduct = 251;
	Description = "Mercury. Volume changes with temperature, Conductive.";

	Properties = Liquid | Conductor | NeutronAbsorber | LifeCountdown;

	Update = &Element_MERC::update;
}

int Element_MERC::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// The heat step keeps temperatures in 0..9999, but legacy mode or a loaded or tool-set
	// temperature may not be; outside that range the capacity below would divide by zero.
	float temp = parts[i].temp;
	if (!(temp >= 0.0f))
		temp = 0.0f;
	else if (temp > MaxTemperature)
		temp = MaxTemperature;

	int capacity = (int)(10000.0f / (temp + 1.0f) - 1.0f);
	// Round the capacity up with a chance equal to the fraction the division dropped.
	int divisor = (int)temp + 1;
	if (10000 % divisor > sim->rng() % divisor)
		capacity++;

	if (parts[i].tmp < 0)
		parts[i].tmp = 0;
	else if (parts[i].tmp > 10000)
		parts[i].tmp = 10000;

	if (parts[i].tmp < capacity)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (TYP(r) != PT_MERC || parts[i].tmp >= capacity || sim->rng() % 3)
					continue;
				// 64 bits: a neighbour's tmp may still be anything until its own update clamps it.
				long long sum = (long long)parts[i].tmp + parts[ID(r)].tmp;
				if (sum < capacity)
				{
					parts[i].tmp = (int)(sum + 1);
					sim->kill_part(ID(r));
				}
			}
	}
	else
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				if (parts[i].tmp <= 0 || pmap[y + ry][x + rx] || parts[i].tmp <= capacity)
					continue;
				int np = sim->create_part(-1, x + rx, y + ry, PT_MERC);
				if (np < 0)
					continue;
				parts[i].tmp--;
				parts[np].temp = parts[i].temp;
				parts[np].tmp = 0;
				parts[np].dcolour = parts[i].dcolour;
			}
	}

	for (int trade = 0; trade < 4; trade++)
	{
		int n = RandomPartner(sim->rng, pmap, x, y, PT_MERC);
		if (n >= 0 && parts[i].tmp > 0 && parts[n].tmp < parts[i].tmp)
			ShareHalf(parts[i].tmp, parts[n].tmp);
	}
	return 0;
}
