#include "simulation/elements/WARP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WARP::Element_WARP()
{
	Identifier = "DEFAULT_PT_WARP";
	Name = "WARP";
	Enabled = 1;
}
