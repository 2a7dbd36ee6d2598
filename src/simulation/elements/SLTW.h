// SLTW, salt water: puts out fire, kills plants, dissolves more salt and sets rubidium burning.
#pragma once

#include "simulation/Element.h"

class Element_SLTW : public Element
{
public:
	Element_SLTW();

	static int update(UPDATE_FUNC_ARGS);
};
