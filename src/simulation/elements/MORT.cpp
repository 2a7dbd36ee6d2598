// MORT, element 77: its property record and update rule.
#include "simulation/elements/MORT.h"

#include "simulation/ElementCommon.h"

Element_MORT::Element_MORT()
{
	Identifier = "DEFAULT_PT_MORT";
	Name = "MORT";
	Colour = 0xE0E0E0;
	// Visible, but section 17 puts it in no menu: the train has a tool and no button.
	MenuVisible = 1;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;
	Collision = -0.99f;
	Diffusion = 0.01f;
	HotAir = 0.002f;
	Hardness = 0;
	Weight = -1;
	Temperature = DefaultTemperatures[PT_MORT];
	HeatConduct = 60;
	Description = "Steam Train.";
	Properties = Gas;

	Update = &Element_MORT::update;
}

int Element_MORT::update(UPDATE_FUNC_ARGS)
{
	(void)i; (void)freeNeighbours; (void)otherNeighbours; (void)parts; (void)pmap;
	sim->create_part(-1, x, y - 1, PT_SMKE);
	return 0;
}
