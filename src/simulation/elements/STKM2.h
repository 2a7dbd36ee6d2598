// STKM2, the second player's stick figure: the STKM rules run on the world's second figure
// record.
#pragma once

#include "simulation/Element.h"

class Element_STKM2 : public Element
{
public:
	Element_STKM2();

	static int update(UPDATE_FUNC_ARGS);
};
