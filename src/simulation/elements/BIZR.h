// Bizarre liquid: paints its decoration colour onto what it touches and is drawn from its wavelength
// bits. BIZRG and BIZRS use both rules.
#pragma once

#include "simulation/Element.h"

class Element_BIZR : public Element
{
public:
	Element_BIZR();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
