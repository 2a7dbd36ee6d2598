// WTRV, steam: sets rubidium burning, and steam from flames sheds heat when very hot.
// Condensing is a rule of the per-particle pass.
#pragma once

#include "simulation/Element.h"

class Element_WTRV : public Element
{
public:
	Element_WTRV();

	static int update(UPDATE_FUNC_ARGS);
};
