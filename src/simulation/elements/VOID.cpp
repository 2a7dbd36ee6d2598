// VOID, element 22: its property record.
#include "simulation/elements/VOID.h"

#include "simulation/ElementCommon.h"

// Sets property values only: no update, graphics or temperature transition is assigned, so those
// stay as the Element base leaves them.
Element_VOID::Element_VOID()
{
	Identifier = "DEFAULT_PT_VOID";
	Name = "VOID";
	Colour = 0x790B0B;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Loss = 0.0f;
	HotAir = -0.0003f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_VOID];
	HeatConduct = 251;
	Description = "Hole, will drain away any particles.";
}
