// CONV, the converter: learns the first element it touches and turns its neighbours into
// it, all of them or, with tmp naming an element, only that one.
#pragma once

#include "simulation/Element.h"

class Element_CONV : public Element
{
public:
	Element_CONV();

	static int update(UPDATE_FUNC_ARGS);
};
