#include "simulation/elements/NWHL.h"

#include "simulation/ElementCommon.h"

Element_NWHL::Element_NWHL()
{
	Identifier = "DEFAULT_PT_NWHL";
	Name = "WHOL";
	Colour = 0xFFFFFF;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 186;
	Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";

	Update = &Element_NWHL::update;
}

int Element_NWHL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	// tmp sets the mass, as for NBHL.
	const int tmp = parts[i].tmp;
	float mass = tmp ? restrict_flt(tmp * 0.001f, 0.1f, 51.2f) : 0.1f;
	sim->gravMass[y / CellSize][x / CellSize] -= mass;
	return 0;
}
