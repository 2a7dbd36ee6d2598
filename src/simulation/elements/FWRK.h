// The original fireworks: launched by heat beside open space or by a neutron, they rise and
// burst into embers of one random colour. Launch and burst are FIRW's.
#pragma once

#include "simulation/Element.h"

class Element_FWRK : public Element
{
public:
	Element_FWRK();
	static int update(UPDATE_FUNC_ARGS);
};
