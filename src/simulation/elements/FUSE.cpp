#include "simulation/elements/FUSE.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_FUSE::Element_FUSE()
{
	Identifier = "DEFAULT_PT_FUSE";
	Name = "FUSE";
	Enabled = 1;
}
