// PCLN, the powered clone: switched by nearby PSCN/NSCN sparks, emits its ctype while on.
// Its switching scan (also PVOD's) and the learning and emission steps (also PBCN's) live here.
#pragma once

#include "simulation/Element.h"

class Element_PCLN : public Element
{
public:
	Element_PCLN();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// Counts a switching-off life down, then switches by active PSCN/NSCN sparks and pulls
	// the on/off state from neighbours of the same element, all within two pixels.
	static void pullPower(Simulation *sim, int i, int x, int y);
	// Clones (PCLN, PBCN): whether ctype names an element that can be emitted.
	static bool canEmit(Simulation *sim, const Particle &clone);
	// Clones: whether ctype must be learned again (nothing to emit, or an unknown LIFE rule).
	static bool needsCtype(Simulation *sim, const Particle &clone);
	// Takes the element to emit from a touching particle (photons first).
	static void learnCtype(Simulation *sim, int i, int x, int y);
	// Emits one round of the cloned element around the clone.
	static void emit(Simulation *sim, int i, int x, int y);
};
