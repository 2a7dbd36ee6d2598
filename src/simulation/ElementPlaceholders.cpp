#include "simulation/ElementPlaceholders.h"

#include "simulation/Simulation.h"

namespace ElementPlaceholders
{
void Element_STKM::STKM_init_legs(Simulation *sim, playerst *playerp, int i)
{
	int x = (int)(sim->parts[i].x + 0.5f);
	int y = (int)(sim->parts[i].y + 0.5f);
	// Knee 1, foot 1, knee 2, foot 2; each point's previous position starts where it is.
	const int offsets[4][2] = {{-1, 6}, {-3, 12}, {1, 6}, {3, 12}};
	for (int k = 0; k < 4; k++)
	{
		float px = (float)(x + offsets[k][0]);
		float py = (float)(y + offsets[k][1]);
		playerp->legs[4 * k] = px;
		playerp->legs[4 * k + 1] = py;
		playerp->legs[4 * k + 2] = px;
		playerp->legs[4 * k + 3] = py;
	}
	for (float &accel : playerp->legAccel)
		accel = 0;
	playerp->command = 0;
	playerp->lastCommand = 0;
	playerp->framesSinceEmit = 0;
}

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
