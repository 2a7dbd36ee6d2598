#include "simulation/elements/PIPE.h"

#include "simulation/ElementCommon.h"

Element_PIPE::Element_PIPE()
{
	Identifier = "DEFAULT_PT_PIPE";
	Name = "PIPE";
	Colour = 0x444444;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	HeatConduct = 0;
	Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE generates and is usable.";

	Properties = Solid | LifeCountdown;

	HighPressure = 10.0f;
	HighPressureTransition = PT_BRMT;
}
