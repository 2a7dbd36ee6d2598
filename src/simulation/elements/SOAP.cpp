#include "simulation/elements/SOAP.h"

#include "simulation/ElementCommon.h"

// Placeholder record until this element's property values are filled in.
Element_SOAP::Element_SOAP()
{
	Identifier = "DEFAULT_PT_SOAP";
	Name = "SOAP";
	Enabled = 1;
}
