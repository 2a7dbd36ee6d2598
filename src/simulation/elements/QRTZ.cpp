#include "simulation/elements/QRTZ.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_QRTZ::Element_QRTZ()
{
	Identifier = "DEFAULT_PT_QRTZ";
	Name = "QRTZ";
	Enabled = 1;
}
