// The fuse zovuzi: lit by sparks or heat beside anything, it smoulders for forty frames and
// ends as plasma.
#pragma once

#include "simulation/Element.h"

class Element_FSEP : public Element
{
public:
	Element_FSEP();
	static int update(UPDATE_FUNC_ARGS);
};
