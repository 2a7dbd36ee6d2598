// Broken electronics: heats up under pressure while sparked, and turns into EXOT when very hot.
#pragma once

#include "simulation/Element.h"

class Element_BREC : public Element
{
public:
	Element_BREC();
	static int update(UPDATE_FUNC_ARGS);
};
