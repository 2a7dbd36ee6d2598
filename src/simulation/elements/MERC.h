// MERC, mercury: its volume follows its temperature. Each particle holds extra volume units in
// tmp; cold mercury absorbs its neighbours, hot mercury pays units out as new particles, and
// neighbours level their units. The sum of (1 + tmp) over all mercury is kept.
#pragma once

#include "simulation/Element.h"

class Element_MERC : public Element
{
public:
	Element_MERC();

	static int update(UPDATE_FUNC_ARGS);
};
