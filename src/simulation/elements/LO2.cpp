// LO2, element 60: its property record.
#include "simulation/elements/LO2.h"

#include "simulation/ElementCommon.h"

// Describes liquid oxygen as a light, highly flammable liquid whose only change of state in this
// record is boiling into PT_O2. It has no update rule of its own.
Element_LO2::Element_LO2()
{
	Identifier = "DEFAULT_PT_LO2";
	Name = "LOXY";
	Colour = 0x80A0EF;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 5000;
	Explosive = 0;
	Meltable = 0;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_LO2];
	HeatConduct = 70;
	Description = "Liquid Oxygen. Very cold. Reacts with fire.";

	Properties = Liquid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// Kelvin: 90.1 is about -183 degrees Celsius, so the liquid lasts only while it is kept colder
	// than that.
	HighTemperature = 90.1f;
	HighTemperatureTransition = PT_O2;
}
