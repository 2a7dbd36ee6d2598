// NBLE, noble gas: inert until sparked into plasma, or fused into CO2, radiation and plasma
// when it is both very hot and compressed.
#pragma once

#include "simulation/Element.h"

class Element_NBLE : public Element
{
public:
	Element_NBLE();

	static int update(UPDATE_FUNC_ARGS);
};
