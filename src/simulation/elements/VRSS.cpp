// VRSS, element 175: its property record, update rule and graphics rule.
#include "simulation/elements/VRSS.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/VIRS.h"

// Gives the solid state its own properties and a plain look, while infection, ageing and cure run
// through the update borrowed from Element_VIRS.
Element_VRSS::Element_VRSS()
{
	Identifier = "DEFAULT_PT_VRSS";
	Name = "VRSS";
	Colour = 0xD408CD;
	MenuVisible = 0;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_VRSS];
	HeatConduct = 251;
	Description = "Solid Virus. Turns everything it touches into virus.";

	Properties = Solid | HurtsFigures;

	// Must equal the LowTemperature of VIRS and the lower limit in VirusFor, so that melting and
	// freezing meet at one point.
	HighTemperature = 305.0f;
	HighTemperatureTransition = PT_VIRS;

	Update = &Element_VIRS::update;
	Graphics = &Element_VRSS::graphics;
}

int Element_VRSS::graphics(Renderer *, Particle *, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	*pixel_mode |= PixelMode::NoDecoration;
	return 1;
}
