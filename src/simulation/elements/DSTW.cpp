#include "simulation/elements/DSTW.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DSTW::Element_DSTW()
{
	Identifier = "DEFAULT_PT_DSTW";
	Name = "DSTW";
	Enabled = 1;
}
