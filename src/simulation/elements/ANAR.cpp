#include "simulation/elements/ANAR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ANAR::Element_ANAR()
{
	Identifier = "DEFAULT_PT_ANAR";
	Name = "ANAR";
	Enabled = 1;
}
