// Freeze water: spreads into neighbouring water and freezes into ever-cooling ice, more readily as it ages.
#pragma once

#include "simulation/Element.h"

class Element_FRZW : public Element
{
public:
	Element_FRZW();
	static int update(UPDATE_FUNC_ARGS);
};
