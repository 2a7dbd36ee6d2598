// BCLN, the breakable cloner: clones as CLNE until pressure above 4 starts its breaking
// countdown, while which it drifts with the air.
#pragma once

#include "simulation/Element.h"

class Element_BCLN : public Element
{
public:
	Element_BCLN();

	static int update(UPDATE_FUNC_ARGS);
};
