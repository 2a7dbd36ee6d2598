#include "simulation/elements/VOID.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_VOID::Element_VOID()
{
	Identifier = "DEFAULT_PT_VOID";
	Name = "VOID";
	Enabled = 1;
}
