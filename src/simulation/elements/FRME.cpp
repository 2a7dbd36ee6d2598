// FRME, element 169: its property record and graphics rule.
#include "simulation/elements/FRME.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Sets up the frame as an element with a graphics rule but no update rule of its own.
Element_FRME::Element_FRME()
{
	Identifier = "DEFAULT_PT_FRME";
	Name = "FRME";
	Colour = 0x999988;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_FRME];
	HeatConduct = 0;
	Description = "Frame, can be used with pistons to push many particles.";

	Graphics = &Element_FRME::graphics;
}

int Element_FRME::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// Added to the colour already chosen: 0x999988, or 153, 153, 136, becomes 183, 183, 166, still
	// within a byte.
	if (cpart->tmp)
	{
		*colr += 30;
		*colg += 30;
		*colb += 30;
	}
	return 0;
}
