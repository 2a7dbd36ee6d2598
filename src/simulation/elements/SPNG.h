// Sponge: soaks up water and water-like liquids (life is the water it holds, up to 50), shares
// it with neighbouring sponges, pours it out under pressure or heat and steams it off next to
// fire.
#pragma once

#include "simulation/Element.h"

class Element_SPNG : public Element
{
public:
	Element_SPNG();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
