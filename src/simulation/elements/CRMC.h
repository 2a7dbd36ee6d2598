// Ceramic: crumbles into clay dust under strong suction; drawn a shade brighter or darker by tmp2.
#pragma once

#include "simulation/Element.h"

class Element_CRMC : public Element
{
public:
	Element_CRMC();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
