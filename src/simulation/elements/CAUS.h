// Caustic gas: eats its neighbours like acid, wearing out as it does; makes refrigerant with compressed GAS.
#pragma once

#include "simulation/Element.h"

class Element_CAUS : public Element
{
public:
	Element_CAUS();
	static int update(UPDATE_FUNC_ARGS);
};
