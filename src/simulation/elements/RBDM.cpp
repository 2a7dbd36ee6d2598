// RBDM, element 41: its property record.
#include "simulation/elements/RBDM.h"

#include "simulation/ElementCommon.h"

// Fills in the record of solid rubidium and installs no update function here. Its reaction with
// salt water runs from the other side, when SLTW finds it as a neighbour and calls
// Element_WATR::touchRubidium.
Element_RBDM::Element_RBDM()
{
	Identifier = "DEFAULT_PT_RBDM";
	Name = "RBDM";
	Colour = 0xCCCCCC;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	Falldown = 0;
	Flammable = 1000;
	Explosive = 1;
	Meltable = 50;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_RBDM];
	HeatConduct = 240;
	Description = "Rubidium. Explosive, especially on contact with water. Low melting point.";
	Properties = Solid | Conductor | LifeCountdown;
	// The molten PT_LRBD gets the same treatment from SLTW as the solid.
	HighTemperature = 312.0f;
	HighTemperatureTransition = PT_LRBD;
}
