// Element routines that the core calls back into, standing in until their element classes
// carry them. Each keeps the class and function name of its final home, one namespace level
// down, so moving it is a matter of deleting it here, adding the static member to the class
// and dropping the "ElementPlaceholders::" prefix at the call sites.
//
// Called by particle creation and type change (stick-figure legs) and by the frame step
// (EMP discharge).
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

struct Element_EMP
{
	// Placeholder until the EMP rules are built: the discharge of the EMP particles triggered
	// this frame (triggerCount of them). Does nothing yet; AfterSim calls it at the end of every
	// frame with triggers and then resets the count.
	static void Trigger(Simulation *sim, int triggerCount);
};
}
