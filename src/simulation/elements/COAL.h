// Coal: burns slowly once lit, crumbles into BCOL under pressure and glows red when hot.
// BCOL uses both rules.
#pragma once

#include "simulation/Element.h"

class Element_COAL : public Element
{
public:
	Element_COAL();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
