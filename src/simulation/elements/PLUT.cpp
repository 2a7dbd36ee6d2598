#include "simulation/elements/PLUT.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_PLUT::Element_PLUT()
{
	Identifier = "DEFAULT_PT_PLUT";
	Name = "PLUT";
	Enabled = 1;
}
