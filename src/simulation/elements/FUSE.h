// The solid fuse: lit by sparks or heat, it smoulders for forty frames and ends as plasma;
// pressure makes it crumble into FSEP.
#pragma once

#include "simulation/Element.h"

class Element_FUSE : public Element
{
public:
	Element_FUSE();
	static int update(UPDATE_FUNC_ARGS);
};
