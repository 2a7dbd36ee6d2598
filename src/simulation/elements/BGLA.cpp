#include "simulation/elements/BGLA.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_BGLA::Element_BGLA()
{
	Identifier = "DEFAULT_PT_BGLA";
	Name = "BGLA";
	Enabled = 1;
}
