#include "simulation/elements/HSWC.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_HSWC::Element_HSWC()
{
	Identifier = "DEFAULT_PT_HSWC";
	Name = "HSWC";
	Enabled = 1;
}
