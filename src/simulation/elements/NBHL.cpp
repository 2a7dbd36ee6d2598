#include "simulation/elements/NBHL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NBHL::Element_NBHL()
{
	Identifier = "DEFAULT_PT_NBHL";
	Name = "BHOL";
	Enabled = 1;
}
