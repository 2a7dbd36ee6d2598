#pragma once

#include "simulation/Element.h"

class Element_PLEX : public Element
{
public:
	Element_PLEX();
};
