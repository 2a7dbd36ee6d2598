// Element routines that the core calls back into, standing in until their element classes
// carry them. Each keeps the class and function name of its final home, one namespace level
// down, so moving it is a matter of deleting it here, adding the static member to the class
// and dropping the "ElementPlaceholders::" prefix at the call sites.
//
// Called by particle creation and type change (stick-figure legs), by the frame step (LOVE
// and LOLZ pictures) and by the spark rule (powered pipe commands).
#pragma once

class Simulation;
struct playerst;

namespace ElementPlaceholders
{
struct Element_STKM
{
	// Placeholder until the STKM rules are built: puts the knees and feet of a new figure
	// below particle i and clears its commands, accelerations and emit timer.
	static void STKM_init_legs(Simulation *sim, playerst *playerp, int i);
};

// ---- Used by the frame step (BeforeSim and AfterSim) ----

struct Element_LOVE
{
	// Placeholder until the LOVE rules are built: the heart picture stamped into every 9 x 9
	// block that holds a LOVE particle, 1 where a particle belongs, indexed [x offset][y offset].
	static const int RuleTable[9][9];
};

struct Element_LOLZ
{
	// Placeholder until the LOLZ rules are built: the "lol" picture stamped into every 9 x 9
	// block that holds a LOLZ particle, 1 where a particle belongs. The frame step reads it
	// [y offset][x offset], the other way round from LOVE's.
	static const int RuleTable[9][9];
};

// ---- Used by the spark rule ----

struct Element_PPIP
{
	// Placeholder until the pipe rules are built: would give the connected body of powered pipe
	// at (x, y) the pending command of a spark of sparkType (PSCN on, NSCN off, INST reverse).
	// Does nothing for now, so sparks leave powered pipes as they are.
	static void flood_trigger(Simulation *sim, int x, int y, int sparkType);
};
}
