#include "simulation/elements/DMG.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_DMG::Element_DMG()
{
	Identifier = "DEFAULT_PT_DMG";
	Name = "DMG";
	Enabled = 1;
}
