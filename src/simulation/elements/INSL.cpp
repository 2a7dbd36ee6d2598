#include "simulation/elements/INSL.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_INSL::Element_INSL()
{
	Identifier = "DEFAULT_PT_INSL";
	Name = "INSL";
	Enabled = 1;
}
