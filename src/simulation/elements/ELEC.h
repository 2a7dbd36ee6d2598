// Electrons: split water, spark conductors, charge exotic matter and deuterium, and turn
// neutrons and some protons into hydrogen.
#pragma once

#include "simulation/Element.h"

class Element_ELEC : public Element
{
public:
	Element_ELEC();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
