// Freeze zovuzi: turns a neighbouring drop of water into freeze water and is used up doing so.
#pragma once

#include "simulation/Element.h"

class Element_FRZZ : public Element
{
public:
	Element_FRZZ();
	static int update(UPDATE_FUNC_ARGS);
};
