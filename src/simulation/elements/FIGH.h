// FIGH, the fighter: a computer-steered stick figure that walks towards the nearer player
// figure and uses its carried element on it. Its record is fighters[tmp]; the figure step
// itself is STKM's.
#pragma once

#include "simulation/Element.h"

struct playerst;

class Element_FIGH : public Element
{
public:
	Element_FIGH();

	static int update(UPDATE_FUNC_ARGS);
	// Sets the fighter's command bits for this step from the target figure's position.
	static void steer(Simulation *sim, playerst *figh, int i, int x, int y);
};
