// LOLZ, element 123: its property record.
#include "simulation/elements/LOLZ.h"

#include "simulation/ElementCommon.h"

// Describes a motionless, inert solid and holds the 9 x 9 stencil of its letters. The stencil is
// plain constant data, read from outside this class.
Element_LOLZ::Element_LOLZ()
{
	Identifier = "DEFAULT_PT_LOLZ";
	Name = "LOLZ";
	Colour = 0x569212;
	MenuVisible = 1;
	MenuSection = SC_CRACKER_HIDDEN;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_LOLZ];
	HeatConduct = 40;
	Description = "Lolz";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}

// Row 3, for example, puts particles at x offsets 0, 3, 4 and 7. Row 0 and the last column are all
// 0, which keeps a gap between the letters of adjoining blocks.
const int Element_LOLZ::RuleTable[9][9] = {
	{0, 0, 0, 0, 0, 0, 0, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 1, 1, 0, 0, 1, 0},
	{1, 0, 1, 0, 0, 1, 0, 1, 0},
	{1, 0, 1, 0, 0, 1, 0, 1, 0},
	{0, 1, 0, 1, 1, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 1, 0},
};
