// NITR, element 8: its property record.
#include "simulation/elements/NITR.h"

#include "simulation/ElementCommon.h"

// Describes a liquid purely through field values, with no update function, so its burning and
// blast follow from the numbers set here.
Element_NITR::Element_NITR()
{
	Identifier = "DEFAULT_PT_NITR";
	Name = "NITR";
	Colour = 0x20E010;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.5f;
	AirDrag = 0.02f;
	AirLoss = 0.92f;
	Loss = 0.97f;
	Collision = 0.0f;
	Gravity = 0.2f;
	Diffusion = 0.0f;
	Falldown = 2;
	Flammable = 1000;
	Explosive = 2;
	Meltable = 0;
	Hardness = 3;
	PhotonReflectWavelengths = 0x0007C000;
	Weight = 23;
	Temperature = DefaultTemperatures[PT_NITR];
	HeatConduct = 50;
	Description = "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT.";
	Properties = Liquid;
	// Heat alone is enough to set it off: past 673 it becomes FIRE without touching a flame.
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
}
