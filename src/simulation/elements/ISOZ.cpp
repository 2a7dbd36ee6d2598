// ISOZ, element 107: its property record and update rule.
#include "simulation/elements/ISOZ.h"

#include "simulation/ElementCommon.h"

// Defines a radioactive liquid that freezes to ISZS below 160 and may decay where the pressure is
// negative. Decay takes two draws: a 1 in 200 gate, then a chance that grows with the suction. A
// particle that passes both becomes a photon flying in a random direction.
Element_ISOZ::Element_ISOZ()
{
	Identifier = "DEFAULT_PT_ISOZ";
	Name = "ISOZ";
	Colour = 0xAA30D0;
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
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 24;
	Temperature = DefaultTemperatures[PT_ISOZ];
	HeatConduct = 29;
	Description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";

	Properties = Liquid | NeutronPierced;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 160.0f;
	LowTemperatureTransition = PT_ISZS;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_ISOZ::update;
}

int Element_ISOZ::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	int roll = sim->rng() % 200;
	if (roll == 0)
	{
		// Only negative pressure makes the chance positive.
		int k = SaturatingInt(-4.0f * sim->pressure[y / CellSize][x / CellSize]);
		int decay = sim->rng() % 1000;
		// At pressure -50, k is 200, so 200 of 1000 draws pass, or 1 update in 1000 with the gate.
		// At zero or above, k is not positive and no draw passes.
		if (decay < k)
		{
			sim->create_part(i, x, y, PT_PHOT);
			int boost = sim->rng() % 228;
			// Speeds run from 128 / 127, about 1.01, to 355 / 127, about 2.8.
			float speed = (boost + 128) / 127.0f;
			int degrees = sim->rng() % 360;
			float angle = degrees * 3.14159f / 180.0f;
			parts[i].vx = speed * cosf(angle);
			parts[i].vy = speed * sinf(angle);
		}
	}
	return 0;
}
