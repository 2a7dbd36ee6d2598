// ANAR, element 113: its property record and update rule.
#include "simulation/elements/ANAR.h"

#include "simulation/ElementCommon.h"

// Describes a dust that rises instead of falling and turns into cold flame when PT_HFLM touches
// it. The update rule scans the eight surrounding pixels and converts the particle in place,
// chilling both partners and lowering the air pressure of its cell.
Element_ANAR::Element_ANAR()
{
	Identifier = "DEFAULT_PT_ANAR";
	Name = "ANAR";
	Colour = 0xFFFFEE;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	// The negative advection, drag and gravity reverse the usual responses, so it moves against
	// the air and upwards.
	Advection = -0.7f;
	AirDrag = -0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = -0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 85;
	Temperature = DefaultTemperatures[PT_ANAR];
	HeatConduct = 70;
	Description = "Anti-air. Very light dust, which behaves opposite gravity.";

	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_ANAR::update;
}

int Element_ANAR::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			// Each touching flame has a one in four chance per step.
			if (TYP(r) == PT_HFLM && !(sim->rng() & 3))
			{
				// Cold flame spreads into anti-air, taking away all heat and some pressure.
				sim->part_change_type(i, x, y, PT_HFLM);
				// The new flame gets a life from 50 to 199.
				parts[i].life = sim->rng() % 150 + 50;
				parts[i].temp = 0.0f;
				parts[ID(r)].temp = 0.0f;
				// Taken once per successful roll, so two flames succeeding in one step lower the
				// pressure by 1.
				sim->pressure[y / CellSize][x / CellSize] -= 0.5f;
			}
		}
	return 0;
}
