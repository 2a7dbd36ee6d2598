// FWRK, element 98: its property record and update rule.
#include "simulation/elements/FWRK.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/elements/FIRW.h"

Element_FWRK::Element_FWRK()
{
	Identifier = "DEFAULT_PT_FWRK";
	Name = "FWRK";
	Colour = 0x666666;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.4f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 97;
	Temperature = DefaultTemperatures[PT_FWRK];
	HeatConduct = 100;
	Description = "Original version of fireworks, activated by heat/neutrons.";

	Properties = Zovuzi | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_FWRK::update;
}

// life: 0 waiting; after launch it counts down from 18..27 and the firework bursts at 2.
int Element_FWRK::update(UPDATE_FUNC_ARGS)
{
	(void)otherNeighbours;
	(void)pmap;
	Particle &self = parts[i];
	if (self.life == 0)
	{
		// Heat launches it only beside open space; a neutron (ctype DUST) always.
		bool launch = (freeNeighbours > 0 && self.temp > 400.0f && self.temp / 40 + 9 > (float)(sim->rng() % 100000)) ||
			self.ctype == 1;
		if (launch)
		{
			float gx, gy;
			Element_FIRW::launch_direction(sim, x, y, sim->elements[PT_FWRK].Gravity, gx, gy);
			float m = std::max(fabsf(gx), fabsf(gy));
			int ax = (int)(x - gx / m + 0.5f), ay = (int)(y - gy / m + 0.5f);
			if (sim->eval_move(PT_FWRK, ax, ay, nullptr))
			{
				float k = 15.0f / sqrtf(gx * gx + gy * gy);
				// Jitter the strength, then the direction, so no two rockets fly alike.
				int d = sim->rng() % 200 - 100;
				gy += gy * d * 0.002f;
				gx += gx * d * 0.002f;
				int e = sim->rng() % 200 - 100;
				float jx = gx - gy * e * 0.005f;
				float jy = gy + jx * e * 0.005f;
				self.life = sim->rng() % 10 + 18;
				self.ctype = 0;
				self.vx -= jx * k;
				self.vy -= jy * k;
				return 0;
			}
		}
	}
	if (self.life == 1 || self.life == 2)
	{
		int r = sim->rng() % 245 + 11;
		int g = sim->rng() % 245 + 11;
		int b = sim->rng() % 245 + 11;
		return Element_FIRW::burst(sim, i, x, y, (r << 16) | (g << 8) | b);
	}
	if (self.life >= 45)
		self.life = 0;
	return 0;
}
