// Element routines that the core calls back into, standing in until their element classes
// carry them. Each keeps the class and function name of its final home, one namespace level
// down, so moving it is a matter of deleting it here, adding the static member to the class
// and dropping the "ElementPlaceholders::" prefix at the call sites.
//
// Called by the spark rule (powered pipe commands).
#pragma once

class Simulation;

namespace ElementPlaceholders
{
// ---- Used by the spark rule ----

struct Element_PPIP
{
	// Placeholder until the pipe rules are built: would give the connected body of powered pipe
	// at (x, y) the pending command of a spark of sparkType (PSCN on, NSCN off, INST reverse).
	// Does nothing for now, so sparks leave powered pipes as they are.
	static void flood_trigger(Simulation *sim, int x, int y, int sparkType);
};
}
