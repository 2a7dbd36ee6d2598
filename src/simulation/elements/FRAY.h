// FRAY, the force emitter: a spark beside it shoots a ray of force away from the spark that
// pushes (above 273.15 K) or pulls (below) every non-solid particle along the ray.
#pragma once

#include "simulation/Element.h"

class Element_FRAY : public Element
{
public:
	Element_FRAY();

	static int update(UPDATE_FUNC_ARGS);
};
