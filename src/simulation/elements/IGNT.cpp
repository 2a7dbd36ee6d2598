#include "simulation/elements/IGNT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_IGNT::Element_IGNT()
{
	Identifier = "DEFAULT_PT_IGNT";
	Name = "IGNC";
	Enabled = 1;
}
