// Uranium: heats up geometrically under positive pressure.
#pragma once

#include "simulation/Element.h"

class Element_URAN : public Element
{
public:
	Element_URAN();
	static int update(UPDATE_FUNC_ARGS);
};
