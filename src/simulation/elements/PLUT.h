// Plutonium: under pressure a particle now and then turns into a neutron. Neutron-driven
// fission is the neutron's rule.
#pragma once

#include "simulation/Element.h"

class Element_PLUT : public Element
{
public:
	Element_PLUT();
	static int update(UPDATE_FUNC_ARGS);
};
