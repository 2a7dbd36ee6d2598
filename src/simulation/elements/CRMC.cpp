// CRMC, element 179: its property record, update rule and graphics rule.
#include "simulation/elements/CRMC.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_CRMC::Element_CRMC()
{
	Identifier = "DEFAULT_PT_CRMC";
	Name = "CRMC";
	Colour = 0xD6D1D4;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 5;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_CRMC];
	HeatConduct = 35;
	Description = "Ceramic. Gets stronger under pressure.";

	Properties = Solid | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 2887.15f;
	HighTemperatureTransition = TransitionSpecial;

	Update = &Element_CRMC::update;
	Graphics = &Element_CRMC::graphics;
}

int Element_CRMC::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	(void)parts;
	if (sim->pressure[y / CellSize][x / CellSize] < -30.0f)
		sim->create_part(i, x, y, PT_CLST);
	return 0;
}

// tmp2: a brightness step, 0..4 when made.
int Element_CRMC::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	// A larger step from a save or the property tool only pushes the colour further past the
	// renderer's 0..255 clamp; limiting it changes nothing drawn and keeps the product in range.
	int step = cpart->tmp2;
	if (step < -100)
		step = -100;
	else if (step > 100)
		step = 100;
	int shift = step * 8 - 16;
	*colr += shift;
	*colg += shift;
	*colb += shift;
	return 0;
}
