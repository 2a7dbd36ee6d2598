// RFGL, element 184: its property record and update rule.
#include "simulation/elements/RFGL.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/RFRG.h"

// Describes the liquid half of a refrigerant pair that has no rule of its own and runs the gas's
// update.
Element_RFGL::Element_RFGL()
{
	Identifier = "DEFAULT_PT_RFGL";
	Name = "RFGL";
	Colour = 0x84C2CF;
	MenuVisible = 0;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 10;
	Temperature = DefaultTemperatures[PT_RFGL];
	HeatConduct = 3;
	Description = "Liquid refrigerant.";

	Properties = Liquid | HurtsFigures;

	// Same limit as RFRG's HighPressure, so the two phases trade places around one pressure, 2.0.
	LowPressure = 2.0f;
	LowPressureTransition = PT_RFRG;

	Update = &Element_RFRG::update;
}
