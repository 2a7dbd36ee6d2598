#include "simulation/elements/BCLN.h"

#include "simulation/ElementCommon.h"

Element_BCLN::Element_BCLN()
{
	Identifier = "DEFAULT_PT_BCLN";
	Name = "BCLN";
	Colour = 0xFFD040;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.97f;
	Loss = 0.5f;

	Hardness = 12;

	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Breakable Clone.";

	Properties = Solid | LifeCountdown | DiesWhenCountdownEnds | TakesDrawnType | NotDrawnType;
}
