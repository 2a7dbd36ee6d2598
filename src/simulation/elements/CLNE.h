// CLNE, the cloner: learns the first element it touches and emits it forever. Its cloning step
// is shared with BCLN.
#pragma once

#include "simulation/Element.h"

class Element_CLNE : public Element
{
public:
	Element_CLNE();

	static int update(UPDATE_FUNC_ARGS);
	// Emits the learned element (ctype) at a random neighbour pixel, or learns one from the
	// 3 x 3 square when there is nothing valid to emit.
	static void cloneStep(Simulation *sim, int i, int x, int y);
	// Elements a cloner never learns: the cloners themselves and the player figures.
	static bool excludedFromCloning(int t);
};
