#include "simulation/elements/FILT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FILT::Element_FILT()
{
	Identifier = "DEFAULT_PT_FILT";
	Name = "FILT";
	Enabled = 1;
}
