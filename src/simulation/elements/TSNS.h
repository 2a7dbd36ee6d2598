// TSNS, the temperature sensor: sparks when a nearby particle is hotter; in mode 1 it writes the
// temperature into touching FILT lines.
#pragma once

#include "simulation/Element.h"

class Element_TSNS : public Element
{
public:
	Element_TSNS();

	static int update(UPDATE_FUNC_ARGS);
};
