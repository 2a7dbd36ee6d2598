#include "simulation/elements/NBLE.h"

#include "simulation/ElementCommon.h"

Element_NBLE::Element_NBLE()
{
	Identifier = "DEFAULT_PT_NBLE";
	Name = "NBLE";
	Colour = 0xEB4917;
	MenuVisible = 1;
	MenuSection = SC_GAS;
	Enabled = 1;
	Advection = 1.0f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.0f;
	Diffusion = 0.75f;
	HotAir = 0.001f;
	Falldown = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFF8000;
	Weight = 1;
	Temperature = 297.15f;
	HeatConduct = 106;
	Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
	Properties = Gas | Conductor | LifeCountdown;

	Update = &Element_NBLE::update;
}

int Element_NBLE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	if (!(parts[i].temp > 5273.15f && sim->pressure[y / CellSize][x / CellSize] > 100.0f))
		return 0;
	// Hot, compressed gas can no longer be ionised by sparks.
	parts[i].tmp |= 1;
	if (rand() % 5)
		return 0;

	float fusionTemp = parts[i].temp;
	sim->create_part(i, x, y, PT_CO2);
	int j = sim->create_part(-3, x, y, PT_NEUT);
	if (j >= 0)
		parts[j].temp = fusionTemp;
	if (rand() % 25 == 0)
	{
		j = sim->create_part(-3, x, y, PT_ELEC);
		if (j >= 0)
			parts[j].temp = fusionTemp;
	}
	j = sim->create_part(-3, x, y, PT_PHOT);
	if (j >= 0)
	{
		parts[j].ctype = 0xF800000;
		parts[j].temp = fusionTemp;
		parts[j].tmp = 1;
	}
	int px = x + rand() % 3 - 1;
	int py = y + rand() % 3 - 1;
	int there = TYP(pmap[py][px]);
	if (sim->can_move[PT_PLSM][there] || there == PT_NBLE)
	{
		j = sim->create_part(-3, px, py, PT_PLSM);
		if (j >= 0)
		{
			parts[j].temp = fusionTemp;
			// Fusion plasma: not a flame for hydrogen and oxygen.
			parts[j].tmp |= 4;
		}
	}
	parts[i].temp = fusionTemp + 1750 + rand() % 500;
	sim->pressure[y / CellSize][x / CellSize] += 50.0f;
	return 0;
}
