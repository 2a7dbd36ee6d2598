// Antimatter: annihilates what it touches (a few things excepted), leaving some photons, and
// vanishes on its fourth contact.
#pragma once

#include "simulation/Element.h"

class Element_AMTR : public Element
{
public:
	Element_AMTR();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
