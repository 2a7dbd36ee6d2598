// Gravitons: each one puts a point mass into the Newtonian gravity field at its cell.
#pragma once

#include "simulation/Element.h"

class Element_GRVT : public Element
{
public:
	Element_GRVT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
