// PLUT, element 19: its property record and update rule.
#include "simulation/elements/PLUT.h"

#include "simulation/ElementCommon.h"

// Registers a falling powder whose update may turn the particle into a neutron. Two rolls must
// succeed in turn: a fixed one in a hundred, then one whose odds grow with the air pressure of the
// cell around it.
Element_PLUT::Element_PLUT()
{
	Identifier = "DEFAULT_PT_PLUT";
	Name = "PLUT";
	Colour = 0x407020;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.4f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x001FCE00;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_PLUT];
	HeatConduct = 251;
	Description = "Plutonium. Heavy, fissile particles. Generates neutrons under pressure.";

	Properties = Zovuzi | NeutronClear | Radioactive;

	Update = &Element_PLUT::update;
}

int Element_PLUT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours; (void)parts; (void)pmap;
	int roll = sim->rng() % 100;
	if (roll == 0)
	{
		// Only positive pressure makes the chance positive.
		int k = SaturatingInt(5.0f * sim->pressure[y / CellSize][x / CellSize]);
		// At pressure 4, k is 20, so 20 of 1000 rolls pass, about one update in 5000 overall. From
		// pressure 200 up, this second roll always passes.
		int decay = sim->rng() % 1000;
		if (decay < k)
			sim->create_part(i, x, y, PT_NEUT);
	}
	return 0;
}
