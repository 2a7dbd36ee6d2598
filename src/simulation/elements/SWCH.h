// The class of SWCH (element 56); its record and rules are in SWCH.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SWCH : public Element
{
public:
	Element_SWCH();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};

// True when pmap at (px, py) holds a red ray point (BRAY with tmp 2).
bool isRedBRAY(UPDATE_FUNC_ARGS, int px, int py);
