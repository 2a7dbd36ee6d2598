// QRTZ, element 132: its property record, update rule and graphics rule.
#include "simulation/elements/QRTZ.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_QRTZ::Element_QRTZ()
{
	Identifier = "DEFAULT_PT_QRTZ";
	Name = "QRTZ";
	Colour = 0xAADDDD;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 0;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_QRTZ];
	HeatConduct = 3;
	Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
	Properties = LifeCountdown | HeatGlow | Solid;
	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_QRTZ::update;
	Graphics = &Element_QRTZ::graphics;
}

// Shared by QRTZ and PQRT. tmp is the stored growth material (-1: the crystal no longer grows),
// tmp2 a colour variation, pavg the cell pressure of the previous and the current frame.
int Element_QRTZ::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	int t = parts[i].type;
	if (t == PT_QRTZ)
	{
		// Brittle: a pressure jump larger than the temperature allows shatters the crystal. The
		// colder it is, the smaller the jump it survives.
		parts[i].pavg[0] = parts[i].pavg[1];
		parts[i].pavg[1] = sim->pressure[y / CellSize][x / CellSize];
		float diffPressure = parts[i].pavg[1] - parts[i].pavg[0];
		double limit = (parts[i].temp / 3) * 0.05;
		if (diffPressure > limit || diffPressure < -limit)
		{
			sim->part_change_type(i, x, y, PT_PQRT);
			parts[i].life = 5;
		}
	}
	if (parts[i].life > 5)
		parts[i].life = 5;
	if (parts[i].tmp == -1)
		return 0;

	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_SLTW && sim->rng() % 500 == 0)
			{
				sim->kill_part(ID(r));
				parts[i].tmp++;
			}
		}

	// Only a crystal at rest that is not recovering from breaking or growing grows.
	if (parts[i].tmp > 0 && parts[i].vx * parts[i].vx + parts[i].vy * parts[i].vy < 0.2f && parts[i].life < 1)
	{
		bool grown = false;
		for (int trade = 0; trade < 9; trade++)
		{
			// One draw gives both the 5 x 5 sharing offset and the 3 x 3 growing offset.
			int rnd = sim->rng() % 1023;
			int rx = rnd % 5 - 2;
			int ry = (rnd >> 3) % 5 - 2;
			if (!rx && !ry)
				continue;
			if (!grown)
			{
				int gx = x - 1 + rnd % 3;
				int gy = y - 1 + (rnd >> 3) % 3;
				if (!pmap[gy][gx] && parts[i].tmp != 0)
				{
					int np = sim->create_part(-1, gx, gy, PT_QRTZ);
					if (np >= 0)
					{
						parts[np].temp = parts[i].temp;
						parts[np].tmp2 = parts[i].tmp2;
						parts[i].tmp--;
						if (t == PT_PQRT)
							sim->part_change_type(i, x, y, PT_QRTZ);
						if (sim->rng() % 2)
							parts[np].tmp = -1;
						else if (!parts[i].tmp && sim->rng() % 15 == 0)
							parts[i].tmp = -1;
						grown = true;
					}
				}
			}
			// Pass growth material on to a neighbouring crystal that has less.
			int r = pmap[y + ry][x + rx];
			if (TYP(r) == PT_QRTZ && parts[ID(r)].tmp >= 0 && parts[i].tmp > parts[ID(r)].tmp)
			{
				int diff = parts[i].tmp - parts[ID(r)].tmp;
				int share = diff == 1 ? 1 : diff / 2;
				parts[ID(r)].tmp += share;
				parts[i].tmp -= share;
				return 0;
			}
		}
	}
	return 0;
}

int Element_QRTZ::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	// tmp2 is 0..10 from creation; a larger value from a save or the property tool only pushes
	// the colour further past the renderer's 0..255 clamp, so limiting it changes nothing drawn
	// and keeps the product from overflowing.
	int variation = cpart->tmp2;
	if (variation < -100)
		variation = -100;
	else if (variation > 100)
		variation = 100;
	int shift = variation * 16 - 80;
	*colr += shift;
	*colg += shift;
	*colb += shift;
	return 0;
}
