// VIRS, element 174: its property record, update rule and graphics rule.
#include "simulation/elements/VIRS.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_VIRS::Element_VIRS()
{
	Identifier = "DEFAULT_PT_VIRS";
	Name = "VIRS";
	Colour = 0xFE11F6;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Gravity = 0.1f;
	Falldown = 2;

	Hardness = 20;

	Weight = 31;
	Temperature = DefaultTemperatures[PT_VIRS];
	HeatConduct = 251;
	Description = "Virus. Turns everything it touches into virus.";

	Properties = Liquid | HurtsFigures;

	LowTemperature = 305.0f;
	LowTemperatureTransition = PT_VRSS;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_VRSG;

	Update = &Element_VIRS::update;
	Graphics = &Element_VIRS::graphics;
}

namespace
{
bool IsVirus(int t)
{
	return t == PT_VIRS || t == PT_VRSS || t == PT_VRSG;
}

// The virus state that matches a temperature.
int VirusFor(float temp)
{
	if (temp < 305.0f)
		return PT_VRSS;
	if (temp > 673.0f)
		return PT_VRSG;
	return PT_VIRS;
}
}

int Element_VIRS::update(UPDATE_FUNC_ARGS)
{
	(void)otherNeighbours;
	Particle &self = parts[i];
	// One draw supplies the random bits of several tests, taken from its low end.
	int rnd = sim->rng();

	// pavg[0] is the cure countdown: while it runs the particle does nothing else.
	if (self.pavg[0] != 0)
	{
		if (!(rnd & 1))
			self.pavg[0] -= 1;
		if (self.pavg[0] == 0)
		{
			// Cured: back to what it was, or gone when it was drawn as virus.
			sim->part_change_type(i, x, y, self.tmp2);
			self.tmp2 = 0;
			self.pavg[0] = 0;
			self.pavg[1] = 0;
		}
		return 0;
	}

	// pavg[1] is the life countdown; 0 means the virus never dies of age.
	if (self.pavg[1] != 0)
	{
		if (!(rnd & 7))
		{
			self.pavg[1] -= 1;
			if (self.pavg[1] <= 0)
			{
				sim->kill_part(i);
				return 1;
			}
		}
		rnd >>= 3;
	}

	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
		{
			if (!dx && !dy)
			{
				rnd = sim->rng();
				continue;
			}
			int r = pmap[y + dy][x + dx];
			if (!r)
				continue;
			int t = TYP(r);
			Particle &n = parts[ID(r)];
			if (n.pavg[0] != 0 && IsVirus(t))
			{
				// The cure spreads outward with rising counts.
				self.pavg[0] = n.pavg[0] + ((rnd & 3) ? 2 : 1);
				return 0;
			}
			if (t == PT_DMND || IsVirus(t))
			{
				int photon = sim->photons[y + dy][x + dx];
				if (photon && TYP(photon) == PT_PROT)
					self.pavg[1] = 0;
				continue;
			}
			if (t == PT_PLSM)
			{
				if (freeNeighbours)
				{
					int pressure = SaturatingInt(sim->pressure[(y + dy) / CellSize][(x + dx) / CellSize]);
					if (sim->rng() % 100 < pressure + 10LL)
					{
						sim->create_part(i, x, y, PT_PLSM);
						return 1;
					}
				}
				continue;
			}
			if (t == PT_SOAP)
			{
				self.pavg[0] += 10;
				if (!(rnd & 3))
					sim->kill_part(ID(r));
				return 0;
			}
			if (!(rnd & 7))
			{
				n.tmp2 = t;
				n.pavg[0] = 0;
				n.pavg[1] = self.pavg[1] != 0 ? self.pavg[1] + 1 : 0;
				sim->part_change_type(ID(r), x + dx, y + dy, VirusFor(n.temp));
			}
			rnd >>= 3;
		}
	return 0;
}

int Element_VIRS::graphics(Renderer *, Particle *, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	*pixel_mode |= PixelMode::Blur | PixelMode::NoDecoration;
	return 1;
}
