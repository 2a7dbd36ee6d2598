// DSTW, distilled water: reacts like water with fire, salt and rubidium, and slowly takes up
// the ions of water and salt water around it.
#pragma once

#include "simulation/Element.h"

class Element_DSTW : public Element
{
public:
	Element_DSTW();

	static int update(UPDATE_FUNC_ARGS);
};
