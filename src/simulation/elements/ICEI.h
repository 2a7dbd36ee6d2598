// Ice: melts into salt water with salt, turns freeze zovuzi into ice; ice frozen from FRZZ keeps cooling.
#pragma once

#include "simulation/Element.h"

class Element_ICEI : public Element
{
public:
	Element_ICEI();
	static int update(UPDATE_FUNC_ARGS);
	// Ice or snow frozen from freeze water (ctype FRZW) cools by 1 K a frame, held within
	// 0..9999 K.
	static void keepFreezing(Particle &self);
};
