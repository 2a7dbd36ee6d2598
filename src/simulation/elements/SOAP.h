// Soap: blown on, it turns into bubble particles that link into rings through ctype (flags),
// tmp (next) and tmp2 (previous). Whatever removes or changes a SOAP particle calls detach
// first so that its ring neighbours drop their links to it.
#pragma once

#include "simulation/Element.h"

class Element_SOAP : public Element
{
public:
	Element_SOAP();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);
	// Breaks particle i out of its chain and ends its bubble state.
	static void detach(Simulation *sim, int i);
	// Links i2 after i1, or before it when i2 already has a predecessor.
	static void attach(Particle *parts, int i1, int i2);
};
