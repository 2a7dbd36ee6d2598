// Photons: light that carries a 30-bit wavelength set in ctype. The movement step reflects,
// refracts and filters them; this rule ignites, scatters in quartz and releases isotope-Z.
#pragma once

#include "simulation/Element.h"

class Element_PHOT : public Element
{
public:
	Element_PHOT();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
