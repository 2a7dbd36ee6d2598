// Hydrogen: burns at the touch of flame, lava or plasma, hydrogenates diesel under pressure and fuses
// into noble gas when hot and compressed.
#pragma once

#include "simulation/Element.h"

class Element_H2 : public Element
{
public:
	Element_H2();
	static int update(UPDATE_FUNC_ARGS);
};
