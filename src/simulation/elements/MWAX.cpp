// MWAX, element 34: its property record.
#include "simulation/elements/MWAX.h"

#include "simulation/ElementCommon.h"

// Describes molten wax, a flammable liquid that sets into PT_WAX when cooled and becomes PT_FIRE
// when overheated.
Element_MWAX::Element_MWAX()
{
	Identifier = "DEFAULT_PT_MWAX";
	Name = "MWAX";
	Colour = 0xE0E0AA;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.3f;
	AirDrag = 0.02f;
	AirLoss = 0.95f;
	Loss = 0.8f;
	Gravity = 0.15f;
	HotAir = 0.000001f;
	Falldown = 2;

	Flammable = 5;
	Hardness = 2;

	Weight = 25;
	Temperature = DefaultTemperatures[PT_MWAX];
	HeatConduct = 44;
	Description = "Liquid Wax. Hardens into WAX at 45 degrees.";

	Properties = Liquid;

	// Kelvin: 318 is the description's 45 degrees Celsius, and 673 below is about 400.
	LowTemperature = 318.0f;
	LowTemperatureTransition = PT_WAX;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
}
