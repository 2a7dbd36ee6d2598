#include "simulation/elements/PSNS.h"

#include "simulation/ElementCommon.h"

Element_PSNS::Element_PSNS()
{
	Identifier = "DEFAULT_PT_PSNS";
	Name = "PSNS";
	Colour = 0xDB2020;
	MenuVisible = 1;
	MenuSection = SC_SENSOR;
	Enabled = 1;
	AirLoss = 0.96f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = 277.15f;
	HeatConduct = 0;
	Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
	Properties = Solid;
}
