#include "simulation/elements/QRTZ.h"

#include "simulation/ElementCommon.h"

Element_QRTZ::Element_QRTZ()
{
	Identifier = "DEFAULT_PT_QRTZ";
	Name = "QRTZ";
	Colour = 0xAADDDD;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 0;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 3;
	Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
	Properties = LifeCountdown | HeatGlow | Solid;
	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;
}
