#include "simulation/elements/PUMP.h"

#include "simulation/ElementCommon.h"

Element_PUMP::Element_PUMP()
{
	Identifier = "DEFAULT_PT_PUMP";
	Name = "PUMP";
	Colour = 0x0A0A3B;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.95f;
	Loss = 0.0f;
	Hardness = 10;
	Weight = 100;
	// The pump's temperature is its pressure target.
	Temperature = 273.15f;
	HeatConduct = 0;
	Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
	Properties = Solid;
}
