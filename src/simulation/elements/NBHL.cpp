// NBHL, element 150: its property record, update rule and helpers.
#include "simulation/elements/NBHL.h"

#include "simulation/ElementCommon.h"

// Describes the hole and, on each update, adds its mass to the gravity cell it stands in.
Element_NBHL::Element_NBHL()
{
	Identifier = "DEFAULT_PT_NBHL";
	Name = "BHOL";
	Colour = 0x202020;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_NBHL];
	HeatConduct = 186;
	Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";

	Update = &Element_NBHL::update;
}

int Element_NBHL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	sim->gravMass[y / CellSize][x / CellSize] += mass(parts[i]);
	return 0;
}

float Element_NBHL::mass(const Particle &hole)
{
	// A tmp of 20000 gives 20; 50 would give 0.05 and is raised to 0.1, as are negative values;
	// 51200 and above give 51.2.
	return hole.tmp ? restrict_flt(hole.tmp * 0.001f, 0.1f, 51.2f) : 0.1f;
}
