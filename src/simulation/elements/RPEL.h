// RPEL, the repeller: pushes the loose particles around it away when warmer than 273.15 K and
// pulls them in when colder; a ctype limits it to one element.
#pragma once

#include "simulation/Element.h"

class Element_RPEL : public Element
{
public:
	Element_RPEL();

	static int update(UPDATE_FUNC_ARGS);
};
