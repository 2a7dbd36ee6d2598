// Broken vibranium: a falling form of VIBR that runs VIBR's update and graphics rules.
#pragma once

#include "simulation/Element.h"

class Element_BVBR : public Element
{
public:
	Element_BVBR();
};
