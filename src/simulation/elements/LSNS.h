// LSNS, the life sensor: sparks when a nearby particle's life exceeds its temperature in Celsius.
#pragma once

#include "simulation/Element.h"

class Element_LSNS : public Element
{
public:
	Element_LSNS();

	static int update(UPDATE_FUNC_ARGS);
};
