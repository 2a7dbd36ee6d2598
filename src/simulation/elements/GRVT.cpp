#include "simulation/elements/GRVT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GRVT::Element_GRVT()
{
	Identifier = "DEFAULT_PT_GRVT";
	Name = "GRVT";
	Enabled = 1;
}
