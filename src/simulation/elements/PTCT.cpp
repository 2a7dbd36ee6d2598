// PTCT, element 46: its property record and update rule.
#include "simulation/elements/PTCT.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/NTCT.h"

// Sets up a meltable conductor whose record gives its heat limits and electrical flags, while its
// per-frame work is handed over to the NTCT rule.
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
	Temperature = DefaultTemperatures[PT_PTCT];
	HeatConduct = 251;
	Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
	Properties = Solid | Conductor | LifeCountdown;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_PTCT::update;
}

// Both semiconductors shed heat the same way.
int Element_PTCT::update(UPDATE_FUNC_ARGS)
{
	// Any change to the NTCT rule therefore changes this element as well.
	return Element_NTCT::update(UPDATE_FUNC_SUBCALL_ARGS);
}
