#include "simulation/elements/NEUT.h"

#include "simulation/ElementCommon.h"

Element_NEUT::Element_NEUT()
{
	Identifier = "DEFAULT_PT_NEUT";
	Name = "NEUT";
	Colour = 0x20E0FF;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Collision = -0.99f;
	Diffusion = 0.01f;
	HotAir = 0.002f;

	Hardness = 0;

	Weight = -1;
	Temperature = 299.15f;
	HeatConduct = 60;
	Description = "Neutrons. Interact with matter in odd ways.";

	Properties = Energy | LifeCountdown | DiesWhenCountdownEnds;
}
