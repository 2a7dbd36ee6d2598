// FRAY, element 159: its property record and update rule.
#include "simulation/elements/FRAY.h"

#include "simulation/ElementCommon.h"

Element_FRAY::Element_FRAY()
{
	Identifier = "DEFAULT_PT_FRAY";
	Name = "FRAY";
	Colour = 0x00BBFF;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_FRAY];
	HeatConduct = 0;
	Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";

	Update = &Element_FRAY::update;
}

namespace
{
// Adds the force (fx, fy) to every non-solid particle of the ray from (startX, startY) by
// (stepX, stepY), range + 1 pixels long; the ray passes through everything.
void Push(Simulation *sim, int startX, int startY, int stepX, int stepY, int range, double fx, double fy)
{
	for (int j = 0; j <= range; j++)
	{
		int px = startX + j * stepX, py = startY + j * stepY;
		if (px < 0 || px >= FieldWidth || py < 0 || py >= FieldHeight)
			break;
		int r = sim->pmap[py][px];
		if (!r)
			r = sim->photons[py][px];
		if (!r || (sim->elements[TYP(r)].Properties & Solid))
			continue;
		sim->parts[ID(r)].vx += fx;
		sim->parts[ID(r)].vy += fy;
	}
}
}

int Element_FRAY::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	const Particle &self = parts[i];
	int range = self.tmp > 0 ? self.tmp : 10;
	double force = (self.temp - 273.15) / 10;
	for (int side = -1; side <= 1; side++)
	{
		// The ray starts on the far side of the emitter from the spark.
		int startX = x - side;
		if (startX > FieldWidth - 1)
			continue;
		int step = -side;
		if (TYP(pmap[y - 1][x + side]) == PT_SPRK)
			Push(sim, startX, y + 1, step, 1, range, force * step, force);
		if (side && TYP(pmap[y][x + side]) == PT_SPRK)
			Push(sim, startX, y, step, 0, range, force * step, 0);
		if (TYP(pmap[y + 1][x + side]) == PT_SPRK)
			Push(sim, startX, y - 1, step, -1, range, force * step, -force);
	}
	return 0;
}
