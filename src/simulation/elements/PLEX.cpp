#include "simulation/elements/PLEX.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PLEX::Element_PLEX()
{
	Identifier = "DEFAULT_PT_PLEX";
	Name = "C-4";
	Enabled = 1;
}
