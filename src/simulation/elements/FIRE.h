// FIRE, the flame, and the burn step that every hot or electric element shares: FIRE, LAVA and
// PLSM use Element_FIRE::update as their update rule, and SPRK, PHOT and NEUT call it as a sub-step.
#pragma once

#include "simulation/Element.h"

class Element_FIRE : public Element
{
public:
	Element_FIRE();

	// Burn-out, ignition of the 5x5 neighbourhood, thermite, coal and lava alloys, then the legacy
	// melting and quenching. Always returns 0, also when the particle has burnt out into another
	// element: callers go on with the particle as it now is.
	static int update(UPDATE_FUNC_ARGS);
	// Legacy-mode melting and quenching; 1 when it killed the particle or turned lava into stone
	// and stopped.
	static int updateLegacy(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// The colour FIRE and PLSM share: entry min(max(life, 0), 199) of an RGB gradient, for the
	// pixel and, fully opaque, for its glow.
	static void gradientColour(const unsigned char *gradient, const Particle *cpart, int *colr, int *colg, int *colb,
		int *firea, int *firer, int *fireg, int *fireb);
};
