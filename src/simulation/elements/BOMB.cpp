#include "simulation/elements/BOMB.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BOMB::Element_BOMB()
{
	Identifier = "DEFAULT_PT_BOMB";
	Name = "BOMB";
	Enabled = 1;
}
