// Iron: rusts into breaking metal next to water, salt, salt water or oxygen.
#pragma once

#include "simulation/Element.h"

class Element_IRON : public Element
{
public:
	Element_IRON();
	static int update(UPDATE_FUNC_ARGS);
};
