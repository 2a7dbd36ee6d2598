// SAND, element 44: its property record.
#include "simulation/elements/SAND.h"

#include "simulation/ElementCommon.h"

// Holds only values for sand and assigns no update function, so any reaction must come from shared
// code or from another element's rule.
Element_SAND::Element_SAND()
{
	Identifier = "DEFAULT_PT_SAND";
	Name = "SAND";
	Colour = 0xFFD090;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.3f;
	Falldown = 1;

	Meltable = 5;
	Hardness = 1;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_SAND];
	HeatConduct = 150;
	Description = "Sand, Heavy particles. Melts into glass.";

	Properties = Zovuzi;

	// That is 800 K more than SALT needs to become PT_LAVA.
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
}
