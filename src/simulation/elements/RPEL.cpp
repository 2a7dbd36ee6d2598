// RPEL, element 160: its property record and update rule.
#include "simulation/elements/RPEL.h"

#include "simulation/ElementCommon.h"

// Samples random spots around the particle each frame and adds to the velocity of what it finds
// there, by an amount taken from its own temperature.
Element_RPEL::Element_RPEL()
{
	Identifier = "DEFAULT_PT_RPEL";
	Name = "RPEL";
	Colour = 0x99CC00;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_RPEL];
	HeatConduct = 0;
	Description = "Repels or attracts particles based on its temperature.";

	Properties = Solid | TakesDrawnType;

	Update = &Element_RPEL::update;
}

int Element_RPEL::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	const Particle &self = parts[i];
	// Above freezing it pushes, below it pulls.
	double force = (self.temp - 273.15) / 10;
	for (int k = 0; k < 11; k++)
	{
		int rx = sim->rng() % 21 - 10;
		int ry = sim->rng() % 21 - 10;
		int nx = x + rx, ny = y + ry;
		// The offsets can reach past the edge of the field, so this test must come before the maps
		// are read.
		if (nx < 0 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight || (!rx && !ry))
			continue;
		int r = pmap[ny][nx];
		if (!r)
			r = sim->photons[ny][nx];
		if (!r || (sim->elements[TYP(r)].Properties & Solid))
			continue;
		// A ctype of 0 accepts every element that passed the Solid test.
		if (self.ctype && self.ctype != TYP(r))
			continue;
		Particle &n = parts[ID(r)];
		// At 373.15 K force is 10 and at 263.15 K it is -1, so one formula serves both directions.
		n.vx += force * isign((float)rx);
		n.vy += force * isign((float)ry);
	}
	return 0;
}
