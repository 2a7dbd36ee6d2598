// IGNT, element 140: its property record and update rule.
#include "simulation/elements/IGNT.h"

#include "simulation/ElementCommon.h"

Element_IGNT::Element_IGNT()
{
	Identifier = "DEFAULT_PT_IGNT";
	Name = "IGNC";
	Colour = 0xC0B050;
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
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_IGNT];
	HeatConduct = 88;
	Description = "Ignition cord. Burns slowly with fire and sparks.";

	Properties = Solid | NeutronPierced | DiesAtZeroLife | EmberSafe;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;

	Update = &Element_IGNT::update;
}

// tmp: 0 unlit, otherwise lit; life: flame shots left. A spent cord is removed by the frame
// step (it dies at zero life).
int Element_IGNT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (self.tmp == 0)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r)
					continue;
				int rt = TYP(r);
				// A lit cord passes its flame on with its last shot.
				if (rt == PT_FIRE || rt == PT_SPRK || rt == PT_PLSM || rt == PT_LIGH ||
				    (rt == PT_IGNT && parts[ID(r)].life == 1))
					self.tmp = 1;
			}
		return 0;
	}
	if (self.life >= 1)
	{
		int a = sim->rng() % 3;
		int nx = x + sim->rng() % 3 - 1;
		int ny = y + sim->rng() % 3 - 1;
		if (a)
		{
			int e = sim->create_part(-1, nx, ny, PT_EMBR);
			if (e != -1)
			{
				parts[e].tmp = 0;
				parts[e].life = 30;
				parts[e].vx = (float)(sim->rng() % 20 - 10);
				parts[e].vy = (float)(sim->rng() % 20 - 10);
				parts[e].temp = restrict_flt(self.temp - 273.15f + 400.0f, MinTemperature, MaxTemperature);
			}
		}
		else
			sim->create_part(-1, nx, ny, PT_FIRE);
		self.life--;
	}
	return 0;
}
