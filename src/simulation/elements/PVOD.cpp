// PVOD, element 84: its property record, update rule and graphics rule.
#include "simulation/elements/PVOD.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PCLN.h"

#include <algorithm>

Element_PVOD::Element_PVOD()
{
	Identifier = "DEFAULT_PT_PVOD";
	Name = "PVOD";
	Colour = 0x792020;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PVOD];
	HeatConduct = 251;
	Description = "Powered VOID. When activated, destroys entering particles.";
	Properties = Solid;

	Update = &Element_PVOD::update;
	Graphics = &Element_PVOD::graphics;
}

int Element_PVOD::update(Simulation *sim, int i, int x, int y, int, int, Particle *, int (*)[FieldWidth])
{
	// What it does to entering particles while on is a movement rule; here it only switches.
	Element_PCLN::pullPower(sim, i, x, y);
	return 0;
}

int Element_PVOD::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *, int *, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	*colr += life <= 10 ? 16 * life : 160;
	return 0;
}
