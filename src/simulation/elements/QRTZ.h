// Quartz: breaks into PQRT under sudden pressure changes, feeds on salt water and grows.
// PQRT shares both rules.
#pragma once

#include "simulation/Element.h"

class Element_QRTZ : public Element
{
public:
	Element_QRTZ();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
};
