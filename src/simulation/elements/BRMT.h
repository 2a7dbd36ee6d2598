// Broken metal: hot enough, it turns itself or neighbouring BREC into thermite now and then.
#pragma once

#include "simulation/Element.h"

class Element_BRMT : public Element
{
public:
	Element_BRMT();
	static int update(UPDATE_FUNC_ARGS);
};
