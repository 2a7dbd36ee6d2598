// PSNS, element 172: its property record and update rule.
#include "simulation/elements/PSNS.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/DTEC.h"

Element_PSNS::Element_PSNS()
{
	Identifier = "DEFAULT_PT_PSNS";
	Name = "PSNS";
	Colour = 0xDB2020;
	MenuVisible = 1;
	MenuSection = SC_SENSOR;
	Enabled = 1;
	AirLoss = 0.96f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PSNS];
	HeatConduct = 0;
	Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
	Properties = Solid;

	Update = &Element_PSNS::update;
}

int Element_PSNS::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	// Unlike the other sensors there is no one-frame delay: the spark follows at once.
	if (parts[i].temp - 273.15f < sim->pressure[y / CellSize][x / CellSize])
	{
		parts[i].life = 0;
		Element_DTEC::sparkNeighbours(sim, i, x, y);
	}
	return 0;
}
