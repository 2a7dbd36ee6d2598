// PSNS, the pressure sensor: sparks while its cell's pressure exceeds its temperature in Celsius.
#pragma once

#include "simulation/Element.h"

class Element_PSNS : public Element
{
public:
	Element_PSNS();

	static int update(UPDATE_FUNC_ARGS);
};
