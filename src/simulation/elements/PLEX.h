// The class of PLEX (element 11); its record and rules are in PLEX.cpp.
#pragma once

#include "simulation/Element.h"

class Element_PLEX : public Element
{
public:
	Element_PLEX();
};
