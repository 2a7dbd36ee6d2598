// DRIC, element 81: its property record.
#include "simulation/elements/DRIC.h"

#include "simulation/ElementCommon.h"

// Fills in the record of a motionless solid with very low heat conduction; the constructor
// installs no update function, so its change to gas rests on the temperature transition below.
Element_DRIC::Element_DRIC()
{
	Identifier = "DEFAULT_PT_DRIC";
	Name = "DRIC";
	Colour = 0xE0E0E0;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = -0.0005f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_DRIC];
	HeatConduct = 2;
	Description = "Dry Ice, formed when CO2 is cooled.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	// 195.65 K is -77.5 °C; above it the particle becomes PT_CO2, with no liquid stage between.
	HighTemperature = 195.65f;
	HighTemperatureTransition = PT_CO2;
}
