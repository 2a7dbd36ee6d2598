// Fog: freezes into rime on solids unless sparks keep it stirred.
#pragma once

#include "simulation/Element.h"

class Element_FOG : public Element
{
public:
	Element_FOG();
	static int update(UPDATE_FUNC_ARGS);
};
