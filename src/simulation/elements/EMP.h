// The class of EMP (element 134); its record and rules are in EMP.cpp.
#pragma once

#include "simulation/Element.h"

class Element_EMP : public Element
{
public:
	Element_EMP();
	static int graphics(GRAPHICS_FUNC_ARGS);
	// The discharge of the EMP particles triggered this frame; run once after the particle pass.
	static void Trigger(Simulation *sim, int triggerCount);
};
