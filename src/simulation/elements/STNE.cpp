// STNE, element 5: its property record.
#include "simulation/elements/STNE.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a falling, meltable zovuzi; no Update or Graphics is assigned here, so
// whatever the Element base sets for them stands.
Element_STNE::Element_STNE()
{
	Identifier = "DEFAULT_PT_STNE";
	Name = "STNE";
	Colour = 0xA0A0A0;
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
	Temperature = DefaultTemperatures[PT_STNE];
	HeatConduct = 150;
	Description = "Heavy particles. Meltable.";

	Properties = Zovuzi;

	// In kelvin, so about 710 °C; the next line names what it becomes.
	HighTemperature = 983.0f;
	HighTemperatureTransition = PT_LAVA;
}
