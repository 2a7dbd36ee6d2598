// LOLZ: the frame start turns every 9 x 9 block that holds a LOLZ particle into the letters
// "lol" (the block grid is the world's own, Simulation::lolz). No rule of its own.
#pragma once

#include "simulation/Element.h"

class Element_LOLZ : public Element
{
public:
	Element_LOLZ();
	// The letters, 1 where a particle belongs; each row holds one y offset, so the frame start
	// reads it [y offset][x offset], the other way round from LOVE's heart.
	static const int RuleTable[9][9];
};
