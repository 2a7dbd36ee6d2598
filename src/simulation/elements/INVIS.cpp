// INVIS, element 115: its property record, update rule and graphics rule.
#include "simulation/elements/INVIS.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Describes a solid whose update compares the pressure of its cell with a threshold and leaves the
// result in tmp2. The graphics rule reads only that flag, so the drawn state is as fresh as the
// last update. A tmp of 1 or more sets the threshold, and lower values fall back to 4.
Element_INVIS::Element_INVIS()
{
	Identifier = "DEFAULT_PT_INVIS";
	Name = "INVS";
	Colour = 0x00CCCC;
	MenuVisible = 1;
	MenuSection = SC_SENSOR;
	Enabled = 1;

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
	Hardness = 15;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_INVIS];
	HeatConduct = 164;
	Description = "Invisible to particles while under pressure.";

	Properties = Solid | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_INVIS::update;
	Graphics = &Element_INVIS::graphics;
}

int Element_INVIS::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	// Only tracks the condition for drawing; the movement rules test the pressure themselves.
	float threshold = parts[i].tmp >= 1 ? (float)parts[i].tmp : 4.0f;
	float p = sim->pressure[y / CellSize][x / CellSize];
	// Pressure counts in both directions and the limit itself does not: with tmp 0, -5 gives 1,
	// while exactly 4 gives 0.
	parts[i].tmp2 = (p < -threshold || p > threshold) ? 1 : 0;
	return 0;
}

int Element_INVIS::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *cola, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// With the flag clear nothing is written, so the colours and mode passed in stay as they were.
	if (cpart->tmp2)
	{
		*cola = 100;
		*colr = 15;
		*colg = 0;
		*colb = 150;
		*pixel_mode = PixelMode::Blend;
	}
	return 0;
}
