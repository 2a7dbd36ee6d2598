// GEL: soaks up water-like liquids into its tmp (0..100), shares it with sponges and other gel,
// and pulls itself towards its surroundings less the wetter it is.
#pragma once

#include "simulation/Element.h"

class Element_GEL : public Element
{
public:
	Element_GEL();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
