// SALT, element 26: its property record.
#include "simulation/elements/SALT.h"

#include "simulation/ElementCommon.h"

// Gives salt its values and installs no update function here; SLTW and SNOW look for it among
// their neighbours and turn it into salt water.
Element_SALT::Element_SALT()
{
	Identifier = "DEFAULT_PT_SALT";
	Name = "SALT";
	Colour = 0xFFFFFF;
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

	Weight = 75;
	Temperature = DefaultTemperatures[PT_SALT];
	HeatConduct = 110;
	Description = "Salt, dissolves in water.";

	Properties = Zovuzi;

	// SAND becomes the same PT_LAVA, but only at 1973 K.
	HighTemperature = 1173.0f;
	HighTemperatureTransition = PT_LAVA;
}
