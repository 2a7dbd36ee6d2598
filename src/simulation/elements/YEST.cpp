#include "simulation/elements/YEST.h"

#include "simulation/ElementCommon.h"

Element_YEST::Element_YEST()
{
	Identifier = "DEFAULT_PT_YEST";
	Name = "YEST";
	Colour = 0xEEE0C0;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Gravity = 0.1f;
	Falldown = 1;

	Flammable = 15;

	Weight = 80;
	Temperature = 295.15f;
	HeatConduct = 70;
	Description = "Yeast, grows when warm (~37C).";

	Properties = Zovuzi;

	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_DYST;
}
