// GRVT, element 177: its property record, update rule and graphics rule.
#include "simulation/elements/GRVT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Turns a particle into a source of gravity whose strength and sign are held in tmp. Each update
// limits tmp and writes it, scaled, into the gravity cell under the particle, while the graphics
// rule paints a fixed glow. Neither rule touches life: how long a graviton lasts is left to the
// countdown properties.
Element_GRVT::Element_GRVT()
{
	Identifier = "DEFAULT_PT_GRVT";
	Name = "GRVT";
	Colour = 0x00EE76;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 1.0f;
	Loss = 1.0f;
	Collision = -0.99f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = -1;
	Temperature = DefaultTemperatures[PT_GRVT];
	HeatConduct = 61;
	Description = "Gravitons. Create Newtonian Gravity.";

	Properties = Energy | LifeCountdown | DiesWhenCountdownEnds;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GRVT::update;
	Graphics = &Element_GRVT::graphics;
}

int Element_GRVT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	// tmp is the strength of the well, limited to -100..100.
	if (parts[i].tmp >= 100)
		parts[i].tmp = 100;
	if (parts[i].tmp <= -100)
		parts[i].tmp = -100;
	// Scales -100..100 to -20..20, so tmp 50 gives 10. This is an assignment: gravitons sharing a
	// cell do not add up, and the last one updated decides its mass.
	sim->gravMass[y / CellSize][x / CellSize] = parts[i].tmp * 0.2f;
	return 0;
}

// Sets only the fire layer and leaves the base colour alone. Nothing is read from the particle, so
// pulling and pushing gravitons look the same.
int Element_GRVT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	*firea = 5;
	*firer = 0;
	*fireg = 250;
	*fireb = 170;
	*pixel_mode |= PixelMode::FireBlend;
	return 1;
}
