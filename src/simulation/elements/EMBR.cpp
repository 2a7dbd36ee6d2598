#include "simulation/elements/EMBR.h"

#include "simulation/ElementCommon.h"

Element_EMBR::Element_EMBR()
{
	Identifier = "DEFAULT_PT_EMBR";
	Name = "EMBR";
	Colour = 0xFFF288;
	MenuVisible = 0;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.001f;
	AirLoss = 0.99f;
	Loss = 0.9f;
	Collision = 0.0f;
	Gravity = 0.07f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;

	Weight = 30;
	Temperature = 773.15f;
	HeatConduct = 29;
	Description = "Sparks. Formed by explosions.";

	Properties = Zovuzi | LifeCountdown | DiesAtZeroLife | EmberSafe;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
