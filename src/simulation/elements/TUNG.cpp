#include "simulation/elements/TUNG.h"

#include "simulation/ElementCommon.h"

Element_TUNG::Element_TUNG()
{
	Identifier = "DEFAULT_PT_TUNG";
	Name = "TUNG";
	Colour = 0x505050;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Tungsten. Brittle metal with a very high melting point.";
	Properties = Solid | Conductor | LifeCountdown;
	// No transition: the update melts tungsten itself from this temperature on.
	HighTemperature = 3695.0f;
}
