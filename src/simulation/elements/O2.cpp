// O2, element 61: its property record and update rule.
#include "simulation/elements/O2.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/H2.h"

// Sets up a gas that reacts in two stages on each update. It first scans the 5 by 5 block for
// flame and may become FIRE, then tests its own cell for fusion. Both outcomes reuse slot i, while
// the neutron, photon and graviton need new slots.
Element_O2::Element_O2()
{
	Identifier = "DEFAULT_PT_O2";
	Name = "OXYG";
	Colour = 0x80A0FF;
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
	Hardness = 0;
	Weight = 1;
	Temperature = DefaultTemperatures[PT_O2];
	HeatConduct = 70;
	Description = "Oxygen gas. Ignites easily.";
	Properties = Gas;
	LowTemperature = 90.0f;
	LowTemperatureTransition = PT_LO2;

	Update = &Element_O2::update;
}

int Element_O2::update(UPDATE_FUNC_ARGS)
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
			if (rt == PT_FIRE)
			{
				// Drawn before the branch, so a hydrogen flame uses up a random number too.
				int heat = sim->rng() % 100;
				// A hydrogen flame that meets oxygen burns at its full heat.
				if (parts[n].tmp & 1)
					parts[n].temp = 3473.0f;
				else
					parts[n].temp += heat;
				parts[n].tmp |= 2;
			}
			if (rt == PT_FIRE || (rt == PT_PLSM && !(parts[n].tmp & 4)))
			{
				// The scan continues after ignition, so a second flame creates the fire again.
				sim->create_part(i, x, y, PT_FIRE);
				parts[i].temp += sim->rng() % 100;
				parts[i].tmp |= 2;
			}
		}

	int cx = x / CellSize, cy = y / CellSize;
	// The one in five roll comes last and is drawn only when heat, pressure and gravity all
	// suffice.
	if (parts[i].temp > 9973.15f && sim->pressure[cy][cx] > 250.0f &&
	    std::fabs(sim->gravX[cy][cx]) + std::fabs(sim->gravY[cy][cx]) > 20.0f && sim->rng() % 5 == 0)
	{
		// Creation gives BRMT its start values, so its temperature is set again below.
		sim->create_part(i, x, y, PT_BRMT);
		int j = sim->create_part(-3, x, y, PT_NEUT);
		if (j >= 0)
			parts[j].temp = MaxTemperature;
		j = sim->create_part(-3, x, y, PT_PHOT);
		if (j >= 0)
		{
			parts[j].temp = MaxTemperature;
			parts[j].tmp = 1;
		}
		Element_H2::fusionPlasma(sim, x, y, PT_O2, MaxTemperature);
		j = sim->create_part(-3, x, y, PT_GRVT);
		if (j >= 0)
			parts[j].temp = MaxTemperature;
		parts[i].temp = MaxTemperature;
		// Assigned, not added, so repeated fusions cannot stack pressure here.
		sim->pressure[cy][cx] = 256.0f;
	}
	return 0;
}
