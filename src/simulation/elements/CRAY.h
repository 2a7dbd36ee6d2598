// Particle ray emitter: a spark of life 3 next to it shoots a beam of the element in its ctype
// out of the opposite side; filters on the way colour the beam.
#pragma once

#include "simulation/Element.h"

class Element_CRAY : public Element
{
public:
	Element_CRAY();
	static int update(UPDATE_FUNC_ARGS);
	// The opaque decoration colour of a 30-bit wavelength set.
	static int wavelengthToDecoColour(int wavelengths);
};
