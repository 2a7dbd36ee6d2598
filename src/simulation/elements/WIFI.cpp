#include "simulation/elements/WIFI.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_WIFI::Element_WIFI()
{
	Identifier = "DEFAULT_PT_WIFI";
	Name = "WIFI";
	Enabled = 1;
}
