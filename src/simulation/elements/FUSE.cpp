// FUSE, element 70: its property record, update rule and helpers.
#include "simulation/elements/FUSE.h"

#include "simulation/ElementCommon.h"

Element_FUSE::Element_FUSE()
{
	Identifier = "DEFAULT_PT_FUSE";
	Name = "FUSE";
	Colour = 0x0A5706;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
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
	Hardness = 20;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_FUSE];
	HeatConduct = 200;
	Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_FUSE::update;
}

namespace
{
// A burnt-out fuse, and now and then a burning one, leaves plasma.
void MakePlasma(Simulation *sim, int p, int x, int y)
{
	int r = sim->create_part(p, x, y, PT_PLSM);
	if (r != -1)
		sim->parts[r].life = 50;
}
}

// life: 40 or more unlit, below 40 burning down one per frame. tmp: 40 or more intact, below 40
// crumbling from pressure until the fuse falls apart into FSEP.
int Element_FUSE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (burn(sim, i, x, y, 100))
		return 1;

	if (sim->pressure[y / CellSize][x / CellSize] > 2.7f && self.tmp > 40)
		self.tmp = 39;
	else if (self.tmp <= 0)
	{
		sim->create_part(i, x, y, PT_FSEP);
		return 1;
	}
	else if (self.tmp < 40)
		self.tmp--;

	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			if (TYP(r) == PT_SPRK || (self.temp >= 973.15f && sim->rng() % 20 == 0))
			{
				if (self.life > 40)
					self.life = 39;
			}
		}
	return 0;
}

bool Element_FUSE::burn(Simulation *sim, int i, int x, int y, int plasmaOdds)
{
	Particle &self = sim->parts[i];
	if (self.life <= 0)
	{
		MakePlasma(sim, i, x, y);
		return true;
	}
	if (self.life < 40)
	{
		self.life--;
		if (sim->rng() % plasmaOdds == 0)
		{
			int nx = x + sim->rng() % 3 - 1;
			int ny = y + sim->rng() % 3 - 1;
			MakePlasma(sim, -1, nx, ny);
		}
	}
	return false;
}
