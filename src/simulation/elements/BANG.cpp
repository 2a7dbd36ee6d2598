// BANG, element 139: its property record and update rule.
#include "simulation/elements/BANG.h"

#include <cstddef>

#include "simulation/ElementCommon.h"

Element_BANG::Element_BANG()
{
	Identifier = "DEFAULT_PT_BANG";
	Name = "TNT";
	Colour = 0xC05050;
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
	Temperature = DefaultTemperatures[PT_BANG];
	HeatConduct = 88;
	Description = "TNT, explodes all at once.";

	Properties = Solid | NeutronPierced;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_BANG::update;
}

// tmp is the fuse: 0 armed, 1 lit, 2 spreading, anything else exploding. A lit particle floods
// 2 through its whole connected block at once, so the block explodes together instead of
// burning pixel by pixel.
int Element_BANG::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	switch (self.tmp)
	{
	case 0:
		if (self.temp >= 673.0f)
		{
			self.tmp = 1;
			return 0;
		}
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r)
					continue;
				int rt = TYP(r);
				if (rt == PT_FIRE || rt == PT_SPRK || rt == PT_PLSM || rt == PT_LIGH)
					self.tmp = 1;
			}
		return 0;
	case 1:
	{
		// Only the particle the map shows floods; a stacked duplicate just moves on.
		int r = pmap[y][x];
		if (r && ID(r) == i)
		{
			PropertyValue spreading;
			spreading.Integer = 2;
			sim->flood_prop(x, y, offsetof(Particle, tmp), spreading, StructProperty::Integer);
		}
		self.tmp = 2;
		return 0;
	}
	case 2:
		self.tmp = 3;
		return 0;
	default:
		break;
	}

	float celsius = self.temp - 273.15f;
	sim->pressure[y / CellSize][x / CellSize] += 0.5f;
	self.tmp = 0;
	int a = sim->rng();
	int b = sim->rng();
	if (a % 3 == 0)
	{
		if (b & 1)
		{
			sim->create_part(i, x, y, PT_SMKE);
			parts[i].life = sim->rng() % 50 + 500;
		}
		else
			sim->create_part(i, x, y, PT_FIRE);
		parts[i].temp = restrict_flt(celsius + 2499.0f, MinTemperature, MaxTemperature);
	}
	else if (b % 15 == 0)
	{
		sim->create_part(i, x, y, PT_EMBR);
		parts[i].tmp = 0;
		parts[i].life = 50;
		parts[i].temp = restrict_flt(celsius + 3333.0f, MinTemperature, MaxTemperature);
		parts[i].vx = (float)(sim->rng() % 20 - 10);
		parts[i].vy = (float)(sim->rng() % 20 - 10);
	}
	else
		sim->kill_part(i);
	return 1;
}
