#include "simulation/elements/GOO.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_GOO::Element_GOO()
{
	Identifier = "DEFAULT_PT_GOO";
	Name = "GOO";
	Enabled = 1;
}
