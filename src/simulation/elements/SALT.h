// The class of SALT (element 26); its record and rules are in SALT.cpp.
#pragma once

#include "simulation/Element.h"

class Element_SALT : public Element
{
public:
	Element_SALT();
};
