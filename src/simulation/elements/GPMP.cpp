// GPMP, element 154: its property record, update rule and graphics rule.
#include "simulation/elements/GPMP.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PUMP.h"

#include <algorithm>

Element_GPMP::Element_GPMP()
{
	Identifier = "DEFAULT_PT_GPMP";
	Name = "GPMP";
	Colour = 0x0A3B3B;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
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

	Weight = 100;
	Temperature = DefaultTemperatures[PT_GPMP];
	HeatConduct = 0;
	Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GPMP::update;
	Graphics = &Element_GPMP::graphics;
}

int Element_GPMP::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	// With the temperature held, the gravity made, (temp - 273.15) / 5, stays within -51.2..51.2.
	if (!Element_PUMP::runs(self))
		return 0;
	// An assignment: the pump sets its cell's mass, Newtonian gravity turns it into a field.
	sim->gravMass[y / CellSize][x / CellSize] = (float)((self.temp - 273.15) * 0.2);
	Element_PUMP::pushPowerAround(sim, i, x, y);
	return 0;
}

int Element_GPMP::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *, int *colg, int *colb, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	int m = life > 10 ? 190 : 19 * life;
	*colg += m;
	*colb += m;
	return 0;
}
