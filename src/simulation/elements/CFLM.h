// CFLM, the cold flame (identifier "DEFAULT_PT_HFLM"): a flame that ignites nothing and cools
// what it touches through its 0 K starting temperature.
#pragma once

#include "simulation/Element.h"

class Element_CFLM : public Element
{
public:
	Element_CFLM();

	static int graphics(GRAPHICS_FUNC_ARGS);

	// The cold flame's colour ramp: 200 RGB triples from black to a pale blue, indexed by life / 2.
	static const unsigned char hflm_data[200 * 3];
};
