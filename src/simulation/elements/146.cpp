// 146, element 146: its property record.
#include "simulation/elements/146.h"

#include "simulation/ElementCommon.h"

// Fills in the property record of a motionless solid that is both hidden from the menu and
// disabled. It installs no update rule here; the LifeCell property is what marks it out from an
// ordinary solid.
Element_146::Element_146()
{
	Identifier = "DEFAULT_PT_146";
	Name = "BRAN";
	Colour = 0xCCCC00;
	MenuVisible = 0;
	MenuSection = SC_LIFE;
	Enabled = 0;

	// Movement, gravity and diffusion factors are all zero, so the cell stays where it was placed.
	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_146];
	HeatConduct = 40;
	Description = "Brian 6 S6/B246/3";

	Properties = Solid | LifeCell;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
