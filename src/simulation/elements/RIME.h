// Rime: turns into fog when sparked or touched by fog.
#pragma once

#include "simulation/Element.h"

class Element_RIME : public Element
{
public:
	Element_RIME();
	static int update(UPDATE_FUNC_ARGS);
};
