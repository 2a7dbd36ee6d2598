#include "simulation/elements/ICEI.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_ICEI::Element_ICEI()
{
	Identifier = "DEFAULT_PT_ICEI";
	Name = "ICE";
	Enabled = 1;
}
