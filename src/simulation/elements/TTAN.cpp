#include "simulation/elements/TTAN.h"

#include "simulation/ElementCommon.h"

Element_TTAN::Element_TTAN()
{
	Identifier = "DEFAULT_PT_TTAN";
	Name = "TTAN";
	Colour = 0x909090;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 50;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
	Properties = LifeCountdown | HeatGlow | Conductor | Solid;
	HighTemperature = 1941.0f;
	HighTemperatureTransition = PT_LAVA;
}
