#include "simulation/elements/PIPE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PIPE::Element_PIPE()
{
	Identifier = "DEFAULT_PT_PIPE";
	Name = "PIPE";
	Enabled = 1;
}
