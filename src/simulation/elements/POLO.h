// Polonium: emits a few neutrons, heating up each time, turns into plutonium after absorbing
// ten protons, and is drawn grey once spent.
#pragma once

#include "simulation/Element.h"

class Element_POLO : public Element
{
public:
	Element_POLO();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
