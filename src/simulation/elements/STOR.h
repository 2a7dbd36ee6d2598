// STOR, the particle store: captures one non-solid neighbour, releases it to a PSCN spark.
#pragma once

#include "simulation/Element.h"

class Element_STOR : public Element
{
public:
	Element_STOR();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
