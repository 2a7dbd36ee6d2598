#include "simulation/elements/PRTI.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PRTI::Element_PRTI()
{
	Identifier = "DEFAULT_PT_PRTI";
	Name = "PRTI";
	Enabled = 1;
}
