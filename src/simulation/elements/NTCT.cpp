#include "simulation/elements/NTCT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_NTCT::Element_NTCT()
{
	Identifier = "DEFAULT_PT_NTCT";
	Name = "NTCT";
	Enabled = 1;
}
