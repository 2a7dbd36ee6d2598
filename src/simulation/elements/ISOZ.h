#pragma once

#include "simulation/Element.h"

class Element_ISOZ : public Element
{
public:
	Element_ISOZ();
};
