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
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
	Properties = Solid | Conductor | LifeCountdown;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
}
