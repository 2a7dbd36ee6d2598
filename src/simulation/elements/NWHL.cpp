// NWHL, element 151: its property record and update rule.
#include "simulation/elements/NWHL.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/NBHL.h"

// Registers an element whose update changes no particle directly and only lowers the gravity mass
// of the cell it stands in.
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
	Temperature = DefaultTemperatures[PT_NWHL];
	HeatConduct = 186;
	Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";

	Update = &Element_NWHL::update;
}

int Element_NWHL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	// Subtracting from the cell, not assigning to it, lets several holes in one cell add up.
	sim->gravMass[y / CellSize][x / CellSize] -= Element_NBHL::mass(parts[i]);
	return 0;
}
