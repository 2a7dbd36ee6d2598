#include "simulation/elements/CLNE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CLNE::Element_CLNE()
{
	Identifier = "DEFAULT_PT_CLNE";
	Name = "CLNE";
	Enabled = 1;
}
