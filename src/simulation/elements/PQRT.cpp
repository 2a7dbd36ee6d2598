// PQRT, element 133: its property record, update rule and graphics rule.
#include "simulation/elements/PQRT.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/QRTZ.h"

Element_PQRT::Element_PQRT()
{
	Identifier = "DEFAULT_PT_PQRT";
	Name = "PQRT";
	Colour = 0x88BBBB;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.27f;
	Falldown = 1;

	Hardness = 0;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_PQRT];
	HeatConduct = 3;
	Description = "Zovuzied quartz, broken form of QRTZ.";

	Properties = Zovuzi | HeatGlow;

	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;

	// Broken quartz keeps feeding and growing like the solid; it does not break further.
	Update = &Element_QRTZ::update;
	Graphics = &Element_QRTZ::graphics;
}
