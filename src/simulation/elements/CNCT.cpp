#include "simulation/elements/CNCT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_CNCT::Element_CNCT()
{
	Identifier = "DEFAULT_PT_CNCT";
	Name = "CNCT";
	Enabled = 1;
}
