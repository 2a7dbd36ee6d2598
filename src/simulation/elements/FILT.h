// Photon filter: decides what light passing through it becomes. Particle creation, photon
// movement and the ray elements call interactWavelengths and getWavelengths.
#pragma once

#include "simulation/Element.h"

class Element_FILT : public Element
{
public:
	Element_FILT();
	static int graphics(GRAPHICS_FUNC_ARGS);
	// The filter's own 30-bit wavelength set: its ctype, or a band chosen by its temperature
	// when the ctype holds no wavelength.
	static int getWavelengths(Particle *cpart);
	// The wavelength set of light with set origWl after it passes the filter, by the filter's
	// mode in tmp; the scattering mode draws from rng.
	static int interactWavelengths(RandomGenerator &rng, Particle *cpart, int origWl);
};
