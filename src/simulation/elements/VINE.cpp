// VINE, element 114: its property record and update rule.
#include "simulation/elements/VINE.h"

#include "simulation/ElementCommon.h"

// Passes growth from particle to particle: when a random neighbouring pixel is empty, a new VINE
// is created there and the old one turns into PLNT, so the tip changes index as it advances.
Element_VINE::Element_VINE()
{
	Identifier = "DEFAULT_PT_VINE";
	Name = "VINE";
	Colour = 0x079A00;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Flammable = 20;
	Hardness = 10;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_VINE];
	HeatConduct = 65;
	Description = "Vine, can grow along WOOD.";
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Update = &Element_VINE::update;
}

int Element_VINE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// One draw gives the direction from its low bits and, from bit 4 up, the 1 in 15 chance to
	// stop growing.
	int rnd = sim->rng();
	int dx = rnd % 3 - 1;
	int dy = (rnd >> 2) % 3 - 1;
	if (dx || dy)
	{
		if ((rnd >> 4) % 15 == 0)
			sim->part_change_type(i, x, y, PT_PLNT);
		else if (!pmap[y + dy][x + dx])
		{
			int np = sim->create_part(-1, x + dx, y + dy, PT_VINE);
			// Nothing was created, so this particle stays the tip.
			if (np < 0)
				return 0;
			// The tip moves on and leaves plant behind.
			parts[np].temp = parts[i].temp;
			sim->part_change_type(i, x, y, PT_PLNT);
		}
	}
	// tmp2 only rises here, keeping the peak temperature above 350 K.
	if (parts[i].temp > 350 && parts[i].temp > parts[i].tmp2)
		parts[i].tmp2 = SaturatingInt(parts[i].temp);
	return 0;
}
