// BRCK, element 67: its property record and graphics rule.
#include "simulation/elements/BRCK.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Records a solid building block that pressure breaks into STNE and heat melts into LAVA, and adds
// a glow when drawn. The graphics rule only reads the particle, so tmp has to be set elsewhere.
Element_BRCK::Element_BRCK()
{
	Identifier = "DEFAULT_PT_BRCK";
	Name = "BRCK";
	Colour = 0x808080;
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
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BRCK];
	HeatConduct = 251;
	Description = "Brick, breakable building material.";

	Properties = Solid | HeatGlow;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	// Crossing 8.8 changes the type directly through the record, with no update rule or countdown
	// involved.
	HighPressure = 8.8f;
	HighPressureTransition = PT_STNE;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1223.0f;
	HighTemperatureTransition = PT_LAVA;

	Graphics = &Element_BRCK::graphics;
}

// tmp 1: a glowing brick (bluer, with a fire glow of its own colour).
int Element_BRCK::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola;
	// Blue is raised before the fire colour is copied, so the glow carries the extra 100 as well:
	// starting from the record's grey, 128 becomes 228 in both. Other tmp values leave the look
	// unchanged.
	if (cpart->tmp == 1)
	{
		*pixel_mode |= PixelMode::FireAdd;
		*colb += 100;
		*firea = 40;
		*firer = *colr;
		*fireg = *colg;
		*fireb = *colb;
	}
	return 0;
}
