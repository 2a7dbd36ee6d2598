// PRTO, portal out: releases what the PRTI of its channel stored, on the side opposite to the
// one it entered from, so that it keeps its course; stored sparks spark the portal's surroundings.
#pragma once

#include "simulation/Element.h"

class Element_PRTO : public Element
{
public:
	Element_PRTO();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
