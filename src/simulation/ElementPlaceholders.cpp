#include "simulation/ElementPlaceholders.h"

#include "simulation/Simulation.h"

namespace ElementPlaceholders
{
// ---- Used by the frame step (BeforeSim and AfterSim) ----

void Element_EMP::Trigger(Simulation *sim, int triggerCount)
{
	(void)sim;
	(void)triggerCount;
}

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
}
