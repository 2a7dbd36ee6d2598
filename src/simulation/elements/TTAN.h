// Titanium: a solid mass of it seals the air of its cells.
#pragma once

#include "simulation/Element.h"

class Element_TTAN : public Element
{
public:
	Element_TTAN();
	static int update(UPDATE_FUNC_ARGS);
};
