// Carbon dioxide: carbonates water, smothers fire, and fuses into oxygen when very hot and compressed.
#pragma once

#include "simulation/Element.h"

class Element_CO2 : public Element
{
public:
	Element_CO2();
	static int update(UPDATE_FUNC_ARGS);
};
