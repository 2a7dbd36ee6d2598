#include "simulation/elements/TUNG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_TUNG::Element_TUNG()
{
	Identifier = "DEFAULT_PT_TUNG";
	Name = "TUNG";
	Enabled = 1;
}
