/*
 * Fills in the property record of a light gas that starts at 0 K, rises under negative gravity and
 * dies when its life counter runs out.
 */
#include "simulation/elements/CFLM.h"

#include "simulation/ElementCommon.h"

Element_CFLM::Element_CFLM()
{
	Identifier = "DEFAULT_PT_HFLM";
	Name = "CFLM";
	Colour = 0x8080FF;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.9f;
	AirDrag = 0.04f;
	AirLoss = 0.97f;
	Loss = 0.2f;
	Collision = 0.0f;
	Gravity = -0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0005f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 2;
	Temperature = 0.0f;
	HeatConduct = 88;
	Description = "Sub-zero flame.";

	// The two life flags work as a pair: one runs life down, the other removes the particle at
	// zero.
	Properties = Gas | LifeCountdown | DiesAtZeroLife;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;
}
