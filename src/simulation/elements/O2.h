// O2, oxygen: burns at the first touch of flame, tagging the flames it feeds, and fuses into
// BRMT, radiation, plasma and gravitons under extreme heat, pressure and gravity.
#pragma once

#include "simulation/Element.h"

class Element_O2 : public Element
{
public:
	Element_O2();

	static int update(UPDATE_FUNC_ARGS);
};
