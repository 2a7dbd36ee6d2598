// Snow: dissolves with salt into salt water.
#pragma once

#include "simulation/Element.h"

class Element_SNOW : public Element
{
public:
	Element_SNOW();
	static int update(UPDATE_FUNC_ARGS);
};
