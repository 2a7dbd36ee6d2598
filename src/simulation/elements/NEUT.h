// Neutrons: convert many materials they pass, fission plutonium and set off deuterium.
// DeutExplosion is the deuterium chain step, also used by PROT's implosion twin.
#pragma once

#include "simulation/Element.h"

class Element_NEUT : public Element
{
public:
	Element_NEUT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// Releases the deuterium packed in one particle of compression n at (x, y) as particles of
	// element t at temperature temp, and raises the pressure of the cell. Always returns 0.
	static int DeutExplosion(Simulation *sim, int n, int x, int y, float temp, int t);
	// The part of DeutExplosion that PROT's implosion shares: creates the particles and returns
	// how many the compression called for (the pressure change is counted by that number).
	static int releaseDeuterium(Simulation *sim, int n, int x, int y, float temp, int t);
};
