// Duplicator ray: a spark of life 3 next to it copies the line of particles on the opposite
// side further along that line.
#pragma once

#include "simulation/Element.h"

class Element_DRAY : public Element
{
public:
	Element_DRAY();
	static int update(UPDATE_FUNC_ARGS);
};
