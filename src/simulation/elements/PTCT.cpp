#include "simulation/elements/PTCT.h"

#include "simulation/ElementCommon.h"

Element_PTCT::Element_PTCT()
{
	Identifier = "DEFAULT_PT_PTCT";
	Name = "PTCT";
	Colour = 0x405050;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
	Properties = Solid | Conductor | LifeCountdown;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_PTCT::update;
}

int Element_PTCT::update(UPDATE_FUNC_ARGS)
{
	(void)sim; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	// Sheds heat slowly toward room temperature, so a heated semiconductor gates only for a while.
	if (parts[i].temp > 295.0f)
		parts[i].temp -= 2.5f;
	return 0;
}
