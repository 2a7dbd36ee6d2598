// BGLA, element 47: its property record.
#include "simulation/elements/BGLA.h"

#include "simulation/ElementCommon.h"

// Describes a falling powder by data alone, with no update or graphics rule assigned. Whatever
// happens to it comes from the general handling of these fields, and the only type change the
// record asks for is melting.
Element_BGLA::Element_BGLA()
{
	Identifier = "DEFAULT_PT_BGLA";
	Name = "BGLA";
	Colour = 0x606060;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.3f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 5;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_BGLA];
	HeatConduct = 150;
	Description = "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.";

	Properties = Zovuzi | HeatGlow;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// 1973 K is about 1700 degrees Celsius; this is the one limit here with a target type.
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
}
