#include "simulation/elements/H2.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_H2::Element_H2()
{
	Identifier = "DEFAULT_PT_H2";
	Name = "HYGN";
	Enabled = 1;
}
