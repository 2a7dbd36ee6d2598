#include "simulation/elements/CLNE.h"

#include "simulation/ElementCommon.h"

Element_CLNE::Element_CLNE()
{
	Identifier = "DEFAULT_PT_CLNE";
	Name = "CLNE";
	Colour = 0xFFD010;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Clone. Duplicates any particles it touches.";

	Properties = Solid | TakesDrawnType | NotDrawnType;
}
