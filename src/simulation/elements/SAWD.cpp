#include "simulation/elements/SAWD.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SAWD::Element_SAWD()
{
	Identifier = "DEFAULT_PT_SAWD";
	Name = "SAWD";
	Enabled = 1;
}
