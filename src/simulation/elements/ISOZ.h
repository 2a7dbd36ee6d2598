// Isotope-Z: a liquid that decays into photons under negative pressure. Its decay when a
// photon touches it is the photon's rule.
#pragma once

#include "simulation/Element.h"

class Element_ISOZ : public Element
{
public:
	Element_ISOZ();
	static int update(UPDATE_FUNC_ARGS);
};
