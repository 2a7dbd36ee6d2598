#include "simulation/elements/WIFI.h"

#include "simulation/ElementCommon.h"

Element_WIFI::Element_WIFI()
{
	Identifier = "DEFAULT_PT_WIFI";
	Name = "WIFI";
	Colour = 0x40A060;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 2;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 0;
	Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
	Properties = Solid;
	HighPressure = 15.0f;
	HighPressureTransition = PT_BRMT;
}
