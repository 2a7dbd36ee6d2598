#include "simulation/elements/PPIP.h"

#include "simulation/ElementCommon.h"

Element_PPIP::Element_PPIP()
{
	Identifier = "DEFAULT_PT_PPIP";
	Name = "PPIP";
	Colour = 0x444466;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;

	AirLoss = 0.95f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	HeatConduct = 0;
	Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";

	Properties = Solid | LifeCountdown;
}
