// Element routines that the core calls back into, standing in until their element classes
// carry them. Each keeps the class and function name of its final home, one namespace level
// down, so moving it is a matter of deleting it here, adding the static member to the class
// and dropping the "ElementPlaceholders::" prefix at the call sites.
//
// Called by particle creation, type change and removal (SOAP detach, stick-figure legs), by
// the movement pass-through rules and photon creation (filter wavelengths), and by the frame
// step (EMP discharge, LOVE and LOLZ pictures).
#pragma once

class Simulation;
struct Particle;
struct playerst;

namespace ElementPlaceholders
{
struct Element_SOAP
{
	// Placeholder until the SOAP rules are built: breaks particle i out of its bubble chain
	// (clears the back links of its neighbours and its own ctype), as the soap rules will.
	static void detach(Simulation *sim, int i);
};

struct Element_STKM
{
	// Placeholder until the STKM rules are built: puts the knees and feet of a new figure
	// below particle i and clears its commands, accelerations and emit timer.
	static void STKM_init_legs(Simulation *sim, playerst *playerp, int i);
};

struct Element_FILT
{
	// Placeholder until the FILT rules are built: the filter's wavelength set (its ctype, or a
	// temperature-dependent five-bit band when the ctype holds no wavelengths).
	static int getWavelengths(Particle *cpart);
	// Placeholder until the FILT rules are built: applies the filter's mode (tmp) to the
	// wavelength set origWl of light passing it and returns the new set.
	static int interactWavelengths(Particle *cpart, int origWl);
};

// ---- Used by the frame step (BeforeSim and AfterSim) ----

struct Element_EMP
{
	// Placeholder until the EMP rules are built: the discharge of the EMP particles triggered
	// this frame (triggerCount of them). Does nothing yet; AfterSim calls it at the end of every
	// frame with triggers and then resets the count.
	static void Trigger(Simulation *sim, int triggerCount);
};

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
}
