// LOVE, element 94: its property record.
#include "simulation/elements/LOVE.h"

#include "simulation/ElementCommon.h"

// Describes a motionless, inert solid and holds the 9 x 9 stencil of its heart. The stencil is
// plain constant data, read from outside this class.
Element_LOVE::Element_LOVE()
{
	Identifier = "DEFAULT_PT_LOVE";
	Name = "LOVE";
	Colour = 0xFF30FF;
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
	Temperature = DefaultTemperatures[PT_LOVE];
	HeatConduct = 40;
	Description = "Love...";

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

// Rows mirror each other about row 4, the heart's middle column, whose 1s at y offsets 1 and 8 are
// the notch and the tip. Swapping the indices would lay the heart on its side.
const int Element_LOVE::RuleTable[9][9] = {
	{0, 0, 1, 1, 0, 0, 0, 0, 0},
	{0, 1, 0, 0, 1, 1, 0, 0, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{1, 0, 0, 0, 0, 0, 0, 1, 0},
	{0, 1, 0, 0, 0, 0, 0, 0, 1},
	{1, 0, 0, 0, 0, 0, 0, 1, 0},
	{1, 0, 0, 0, 0, 0, 1, 0, 0},
	{0, 1, 0, 0, 1, 1, 0, 0, 0},
	{0, 0, 1, 1, 0, 0, 0, 0, 0},
};
