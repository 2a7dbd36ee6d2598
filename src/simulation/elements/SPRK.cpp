#include "simulation/elements/SPRK.h"

#include "simulation/ElementCommon.h"

Element_SPRK::Element_SPRK()
{
	Identifier = "DEFAULT_PT_SPRK";
	Name = "SPRK";
	Colour = 0xFFFF80;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	HotAir = 0.001f;
	Hardness = 1;
	PhotonReflectWavelengths = 0x00000000;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Electricity. The basis of all electronics in VLS, travels along wires and other conductive elements.";
	Properties = Solid | LifeCountdown;
}
