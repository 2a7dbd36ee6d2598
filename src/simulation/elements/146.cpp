#include "simulation/elements/146.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_146::Element_146()
{
	Identifier = "DEFAULT_PT_146";
	Name = "BRAN";
	Enabled = 0;
}
