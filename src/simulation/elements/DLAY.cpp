// DLAY, element 79: its property record, update rule and graphics rule.
#include "simulation/elements/DLAY.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <algorithm>

Element_DLAY::Element_DLAY()
{
	Identifier = "DEFAULT_PT_DLAY";
	Name = "DLAY";
	Colour = 0x753590;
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
	Temperature = DefaultTemperatures[PT_DLAY];
	HeatConduct = 0;
	Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_DLAY::update;
	Graphics = &Element_DLAY::graphics;
}

int Element_DLAY::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	int startLife = self.life;
	if (self.life >= 1)
		self.life--;
	// The delay in frames is temp - 273.15; it never drops below one frame.
	if (self.temp <= 274.15f)
		self.temp = 274.15f;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r || sim->parts_avg(ID(r), i, PT_INSL) == PT_INSL)
				continue;
			Particle &n = parts[ID(r)];
			switch (TYP(r))
			{
			case PT_NSCN:
				if (startLife == 1)
					sim->create_part(-1, x + rx, y + ry, PT_SPRK);
				break;
			case PT_SPRK:
				if (!self.life && n.life > 0 && n.life < 4 && n.ctype == PT_PSCN)
					self.life = SaturatingInt(self.temp - 273.15f + 0.5f);
				break;
			case PT_DLAY:
				// A body of DLAY counts together; a neighbour later in the pass still counts down this frame.
				if (!self.life && n.life)
					self.life = SaturatingAdd(n.life, i < ID(r) ? -1 : 0);
				else if (self.life && !n.life)
					n.life = SaturatingAdd(self.life, i < ID(r) ? 1 : 0);
				break;
			default:
				break;
			}
		}
	return 0;
}

int Element_DLAY::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// A DLAY drawn before its first update may still be below one frame of delay.
	double delay = (double)cpart->temp - 273.15;
	if (!(delay >= 1.0))
		delay = 1.0;
	// Beyond +-512 every channel saturates anyway; the limit keeps property-tool values from
	// overflowing the conversion.
	double s = std::min(std::max(cpart->life / delay * 100, -512.0), 512.0);
	*colr += (int)s;
	*colg += (int)s;
	*colb += (int)s;
	return 0;
}
