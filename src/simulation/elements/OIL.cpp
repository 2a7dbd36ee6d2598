// OIL, element 3: its property record.
#include "simulation/elements/OIL.h"

#include "simulation/ElementCommon.h"

// Supplies the values of a flammable liquid and no update function of its own.
Element_OIL::Element_OIL()
{
	Identifier = "DEFAULT_PT_OIL";
	Name = "OIL";
	Colour = 0x404010;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Flammable = 20;
	Hardness = 5;

	Weight = 20;
	Temperature = DefaultTemperatures[PT_OIL];
	HeatConduct = 42;
	Description = "Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR.";

	Properties = Liquid | NeutronClear;

	// Heat is one way to GAS; Element_NEUT::update is another, on rolls 0 to 2 of 200, or 1.5
	// percent.
	HighTemperature = 333.0f;
	HighTemperatureTransition = PT_GAS;
}
