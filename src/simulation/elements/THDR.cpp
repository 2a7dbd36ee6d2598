#include "simulation/elements/THDR.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_THDR::Element_THDR()
{
	Identifier = "DEFAULT_PT_THDR";
	Name = "THDR";
	Enabled = 1;
}
