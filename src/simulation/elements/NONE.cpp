// NONE, element 0: its property record.
#include "simulation/elements/NONE.h"

#include "simulation/ElementCommon.h"
#include "simulation/MenuIcons.h"

Element_NONE::Element_NONE()
{
	Identifier = "DEFAULT_PT_NONE";
	Colour = 0x000000;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_NONE];
	HeatConduct = 0;
	Description = "Erases particles.";

	// Empty space has no state at all.
	Properties = 0;

	// Element_NONE::iconGen, once graphics has installed it.
	IconGenerator = menuIconPainters.eraser;
}
