// Protons: heat or cool the matter they cross, unspark conductors, implode deuterium, and fuse
// into heavier elements after head-on collisions.
#pragma once

#include "simulation/Element.h"

class Element_PROT : public Element
{
public:
	Element_PROT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// As Element_NEUT::DeutExplosion, but the cell's pressure falls instead. Always returns 0.
	static int DeutImplosion(Simulation *sim, int n, int x, int y, float temp, int t);
};
