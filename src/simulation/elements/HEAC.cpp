// HEAC, element 180: its property record and update rule.
#include "simulation/elements/HEAC.h"

#include "simulation/ElementCommon.h"

// Keeps a still solid that evens out heat at a distance. Each update looks at its own pixel and
// the eight points four pixels out, drops those outside the field or cut off by an insulator, and
// averages the temperatures of the conducting particles and photons found there. A second sweep
// over the same points hands that mean back. IsInsulator is the test CheckLine runs along each
// path, while Conducts picks who takes part at its end.
Element_HEAC::Element_HEAC()
{
	Identifier = "DEFAULT_PT_HEAC";
	Name = "HEAC";
	Colour = 0xCB6351;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 1;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_HEAC];
	HeatConduct = 251;
	Description = "Rapid heat conductor.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1887.15f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_HEAC::update;
}

bool Element_HEAC::IsInsulator::operator()(Simulation *sim, int x, int y) const
{
	int r = sim->pmap[y][x];
	// Empty pixels do not block, so heat also crosses gaps.
	if (!r)
		return false;
	return sim->elements[TYP(r)].HeatConduct == 0 || (TYP(r) == PT_HSWC && sim->parts[ID(r)].life != 10);
}

namespace
{
// A particle takes part in the exchange when it conducts heat; a heat switch only while on.
bool Conducts(Simulation *sim, int r)
{
	if (!r)
		return false;
	return sim->elements[TYP(r)].HeatConduct && (TYP(r) != PT_HSWC || sim->parts[ID(r)].life == 10);
}

}

int Element_HEAC::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	// Points four pixels away in each direction, plus the conductor's own pixel, so that with
	// nothing around it keeps its own temperature.
	constexpr int reach = 4;
	float tempAgg = 0.0f;
	int count = 0;
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			int px = x + dx * reach, py = y + dy * reach;
			// CheckLine tests both ends, so an insulator on the target pixel also shuts out a
			// photon there.
			if (!InField(px, py) || CheckLine<IsInsulator>(sim, x, y, px, py))
				continue;
			int r = sim->pmap[py][px];
			if (Conducts(sim, r))
			{
				count++;
				tempAgg += parts[ID(r)].temp;
			}
			r = sim->photons[py][px];
			if (Conducts(sim, r))
			{
				count++;
				tempAgg += parts[ID(r)].temp;
			}
		}
	if (!count)
		return 0;

	// Itself at 300 K with partners at 600 K and 900 K gives 1800 / 3 = 600 K for all three.
	parts[i].temp = tempAgg / count;
	// Writing waits until the sum is complete, so the scan order cannot change the mean.
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			int px = x + dx * reach, py = y + dy * reach;
			if (!InField(px, py) || CheckLine<IsInsulator>(sim, x, y, px, py))
				continue;
			int r = sim->pmap[py][px];
			if (Conducts(sim, r))
				parts[ID(r)].temp = parts[i].temp;
			r = sim->photons[py][px];
			if (Conducts(sim, r))
				parts[ID(r)].temp = parts[i].temp;
		}
	return 0;
}
