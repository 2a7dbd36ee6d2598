// Singularity: pulls the air towards a strong negative pressure, eats what it touches and,
// when its life runs out, bursts into photons, neutrons and electrons.
#pragma once

#include "simulation/Element.h"

class Element_SING : public Element
{
public:
	Element_SING();
	static int update(UPDATE_FUNC_ARGS);
};
