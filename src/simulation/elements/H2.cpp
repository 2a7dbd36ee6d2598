// H2, element 148: its property record, update rule and helpers.
#include "simulation/elements/H2.h"

#include "simulation/ElementCommon.h"

// Drives hydrogen's reactions from one update. It scans the pixels up to two away for DESL or
// something that lights it, and tries fusion only if the scan changed nothing. Cell pressure picks
// the reaction: above 8 for DESL, up to 45 for burning, above 50 for fusion. The two helpers take
// the fuel and yields as arguments, so they are not tied to hydrogen.
Element_H2::Element_H2()
{
	Identifier = "DEFAULT_PT_H2";
	Name = "HYGN";
	Colour = 0x5070FF;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;

	Advection = 2.0f;
	AirDrag = 0.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 3.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;

	Weight = 1;
	Temperature = DefaultTemperatures[PT_H2];
	HeatConduct = 251;
	Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";

	Properties = Gas;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_H2::update;
}

int Element_H2::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	int cx = x / CellSize, cy = y / CellSize;
	float pressure = sim->pressure[cy][cx];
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
			// Tested ahead of the pressure limit on burning, so this reaction still works above
			// 45. Both particles change, and the scan must end because i is no longer hydrogen.
			if (rt == PT_DESL && pressure > 8.0f)
			{
				sim->part_change_type(n, x + rx, y + ry, PT_WATR);
				sim->part_change_type(i, x, y, PT_OIL);
				return 1;
			}
			// Too compressed to burn.
			if (pressure > 45.0f)
				continue;
			bool ignites = false;
			// Lava of broken metal and fusion plasma do not light it.
			if ((rt == PT_LAVA && parts[n].ctype != PT_BMTL) || (rt == PT_PLSM && !(parts[n].tmp & 4)))
				ignites = true;
			else if (rt == PT_FIRE)
			{
				// The flame takes the heat of hydrogen burning, more if oxygen fed it too, and
				// remembers the hydrogen so that it burns out into water.
				parts[n].temp = (parts[n].tmp & 2) ? 3473.0f : 2473.15f;
				// Or-ed in so that the oxygen mark, bit 2, which chose the temperature above,
				// survives.
				parts[n].tmp |= 1;
				ignites = true;
			}
			if (ignites)
			{
				// Creating at index i turns the hydrogen itself into the flame, so the extra heat
				// of 0 to 99 degrees and the hydrogen mark have to be applied afterwards.
				sim->create_part(i, x, y, PT_FIRE);
				parts[i].temp += sim->rng() % 100;
				parts[i].tmp |= 1;
				return 1;
			}
		}

	// Between pressure 45 and 50 hydrogen neither burns nor fuses. Above that, hot enough gas
	// fuses on one call in five.
	if (parts[i].temp > 2273.15f && pressure > 50.0f && sim->rng() % 5 == 0)
	{
		fuse(sim, i, x, y, {PT_H2, PT_NBLE, 10, 0x7C0000, 750, 30.0f});
		// Like hot, compressed noble gas, that of fusion cannot be ionised by sparks.
		parts[i].tmp = 1;
		return 1;
	}
	return 0;
}

void Element_H2::fusionPlasma(Simulation *sim, int x, int y, int fuel, float temp)
{
	// Picks one of nine pixels, the centre included. Plasma is placed only where it could move or
	// where the fuel lies, so other matter blocks it and that fusion gives no plasma.
	int px = x + sim->rng() % 3 - 1;
	int py = y + sim->rng() % 3 - 1;
	int there = TYP(sim->pmap[py][px]);
	if (sim->can_move[PT_PLSM][there] || there == fuel)
	{
		int j = sim->create_part(-3, px, py, PT_PLSM);
		if (j >= 0)
		{
			sim->parts[j].temp = temp;
			sim->parts[j].tmp |= 4;
		}
	}
}

void Element_H2::fuse(Simulation *sim, int i, int x, int y, const Fusion &fusion)
{
	Particle *parts = sim->parts;
	// Saved before create_part replaces particle i, since every product takes its heat from this
	// value.
	float fusionTemp = parts[i].temp;
	sim->create_part(i, x, y, fusion.product);
	int j = sim->create_part(-3, x, y, PT_NEUT);
	if (j >= 0)
		parts[j].temp = fusionTemp;
	if (sim->rng() % fusion.elecOdds == 0)
	{
		j = sim->create_part(-3, x, y, PT_ELEC);
		if (j >= 0)
			parts[j].temp = fusionTemp;
	}
	j = sim->create_part(-3, x, y, PT_PHOT);
	if (j >= 0)
	{
		parts[j].ctype = fusion.photonWavelengths;
		parts[j].temp = fusionTemp;
		parts[j].tmp = 1;
	}
	fusionPlasma(sim, x, y, fusion.fuel, fusionTemp);
	// Starts from the saved temperature: fuel at 2300 with a heat of 750 leaves the product at
	// 3050 to 3549.
	parts[i].temp = fusionTemp + fusion.heat + sim->rng() % 500;
	// Raises the pressure of the whole cell, which helps other fuel there to reach its own fusion
	// threshold.
	sim->pressure[y / CellSize][x / CellSize] += fusion.pressureRise;
}
