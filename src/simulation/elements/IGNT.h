// The ignition cord: once lit it fires three shots of embers or flame and passes its flame to
// the next piece of cord with its last one.
#pragma once

#include "simulation/Element.h"

class Element_IGNT : public Element
{
public:
	Element_IGNT();
	static int update(UPDATE_FUNC_ARGS);
};
