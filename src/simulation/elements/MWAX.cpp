#include "simulation/elements/MWAX.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_MWAX::Element_MWAX()
{
	Identifier = "DEFAULT_PT_MWAX";
	Name = "MWAX";
	Enabled = 1;
}
