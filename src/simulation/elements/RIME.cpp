#include "simulation/elements/RIME.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_RIME::Element_RIME()
{
	Identifier = "DEFAULT_PT_RIME";
	Name = "RIME";
	Enabled = 1;
}
