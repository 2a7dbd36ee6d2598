// TNT: lit by heat or by fire, sparks, plasma or lightning beside it, it spreads its fuse
// through the whole connected block and explodes into fire, smoke and embers.
#pragma once

#include "simulation/Element.h"

class Element_BANG : public Element
{
public:
	Element_BANG();
	static int update(UPDATE_FUNC_ARGS);
};
