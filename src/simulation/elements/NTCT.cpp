// NTCT, element 43: its property record and update rule.
#include "simulation/elements/NTCT.h"

#include "simulation/ElementCommon.h"

Element_NTCT::Element_NTCT()
{
	Identifier = "DEFAULT_PT_NTCT";
	Name = "NTCT";
	Colour = 0x505040;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_NTCT];
	HeatConduct = 251;
	Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
	Properties = Solid | Conductor | LifeCountdown;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_NTCT::update;
}

int Element_NTCT::update(UPDATE_FUNC_ARGS)
{
	(void)sim; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	// Sheds heat slowly toward room temperature, so a heated semiconductor gates only for a while.
	if (parts[i].temp > 295.0f)
		parts[i].temp -= 2.5f;
	return 0;
}
