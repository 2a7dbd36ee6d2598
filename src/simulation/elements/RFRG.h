// RFRG, refrigerant gas, and the rule it shares with its liquid RFGL: the temperature follows
// the change of air pressure from one frame to the next.
#pragma once

#include "simulation/Element.h"

class Element_RFRG : public Element
{
public:
	Element_RFRG();

	static int update(UPDATE_FUNC_ARGS);
};
