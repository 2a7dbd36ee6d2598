#include "simulation/elements/SLTW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SLTW::Element_SLTW()
{
	Identifier = "DEFAULT_PT_SLTW";
	Name = "SLTW";
	Enabled = 1;
}
