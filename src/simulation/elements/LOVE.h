// LOVE: the frame start turns every 9 x 9 block that holds a LOVE particle into a heart outline
// (the block grid is the world's own, Simulation::love). No rule of its own.
#pragma once

#include "simulation/Element.h"

class Element_LOVE : public Element
{
public:
	Element_LOVE();
	// The heart, 1 where a particle belongs, indexed [x offset][y offset].
	static const int RuleTable[9][9];
};
