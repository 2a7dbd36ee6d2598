// PPIP: powered pipe. It moves particles exactly as PIPE does (and uses PIPE's hooks); sparks of
// PSCN, NSCN and INST switch a whole connected body of it on, off or into reverse.
#pragma once

#include "simulation/Element.h"

class Element_PPIP : public Element
{
public:
	Element_PPIP();

	// Called by the spark rule when a spark of sparkType acts on the PPIP at (x, y): gives every
	// PPIP connected to it the pending command (PSCN on, NSCN off, INST reverse). The next frame
	// start turns pending commands into active ones; each pipe applies them in its update.
	static void flood_trigger(Simulation *sim, int x, int y, int sparkType);
};
