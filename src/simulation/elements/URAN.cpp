// URAN, element 32: its property record and update rule.
#include "simulation/elements/URAN.h"

#include "simulation/ElementCommon.h"

Element_URAN::Element_URAN()
{
	Identifier = "DEFAULT_PT_URAN";
	Name = "URAN";
	Colour = 0x707020;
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
	PhotonReflectWavelengths = 0x003FC000;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_URAN];
	HeatConduct = 251;
	Description = "Uranium. Heavy particles. Generates heat under pressure.";

	Properties = Zovuzi | Radioactive;

	Update = &Element_URAN::update;
}

int Element_URAN::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	const float p = sim->pressure[y / CellSize][x / CellSize];
	if (!sim->legacyEnable && p > 0.0f)
	{
		// Heat grows in proportion to itself, so a particle at absolute zero needs a nudge first.
		if (parts[i].temp == 0.0f)
			parts[i].temp = 0.01f;
		else
			parts[i].temp = restrict_flt((p / 2000.0f + 1.0f) * parts[i].temp, MinTemperature, MaxTemperature);
	}
	return 0;
}
