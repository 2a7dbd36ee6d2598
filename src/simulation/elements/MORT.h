// Steam train: drifts on and puffs smoke above itself.
#pragma once

#include "simulation/Element.h"

class Element_MORT : public Element
{
public:
	Element_MORT();
	static int update(UPDATE_FUNC_ARGS);
};
