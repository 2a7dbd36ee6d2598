#include "simulation/ElementPlaceholders.h"

#include "simulation/Simulation.h"

namespace ElementPlaceholders
{
// ---- Used by the frame step (BeforeSim and AfterSim) ----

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

// ---- Used by the spark rule ----

void Element_PPIP::flood_trigger(Simulation *sim, int x, int y, int sparkType)
{
	(void)sim;
	(void)x;
	(void)y;
	(void)sparkType;
}
}
