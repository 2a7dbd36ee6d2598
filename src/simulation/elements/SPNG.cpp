// SPNG, element 90: its property record, update rule and graphics rule.
#include "simulation/elements/SPNG.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/Levelling.h"

Element_SPNG::Element_SPNG()
{
	Identifier = "DEFAULT_PT_SPNG";
	Name = "SPNG";
	Colour = 0xFFBE30;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.0f;
	Loss = 0.0f;
	Flammable = 20;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SPNG];
	HeatConduct = 251;
	Description = "Sponge, absorbs water. Is not a moving solid.";
	HighTemperature = 2730.0f;
	HighTemperatureTransition = PT_FIRE;
	Update = &Element_SPNG::update;
	Graphics = &Element_SPNG::graphics;
}

namespace
{
constexpr int Capacity = 50;  // the most water a sponge holds

// How likely a sponge takes up a liquid: below this threshold out of 200 x water held + 500.
int AbsorbThreshold(int t)
{
	switch (t)
	{
	case PT_WATR:
	case PT_DSTW:
	case PT_FRZW:
		return 500;
	case PT_SLTW:
		return 50;
	case PT_CBNW:
		return 100;
	case PT_PSTE:
		return 20;
	default:
		return 0;
	}
}
}

int Element_SPNG::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	float pressure = sim->pressure[y / CellSize][x / CellSize];
	// A pressure that is not a number fails both bounds and squeezes the sponge.
	if (self.life < Capacity && pressure >= -3.0f && pressure <= 3.0f && self.temp <= 374.0f)
	{
		// The fuller it is, the slower it drinks. Wide, so a life set far below 0 cannot overflow.
		long long chance = (long long)self.life * 200 + 500;
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if ((!rx && !ry) || self.life >= Capacity)
					continue;
				int r = pmap[y + ry][x + rx];
				int t = TYP(r);
				int threshold = AbsorbThreshold(t);
				if (!r || !threshold)
					continue;
				if (sim->rng() % chance >= threshold)
					continue;
				self.life++;
				switch (t)
				{
				case PT_SLTW:
					// The salt stays behind one time in four.
					if (!(sim->rng() & 3))
						sim->part_change_type(ID(r), x + rx, y + ry, PT_SALT);
					else
						sim->kill_part(ID(r));
					break;
				case PT_CBNW:
					sim->part_change_type(ID(r), x + rx, y + ry, PT_CO2);
					break;
				case PT_PSTE:
					sim->create_part(ID(r), x + rx, y + ry, PT_CLST);
					break;
				default:
					sim->kill_part(ID(r));
					break;
				}
			}
	}
	else
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if ((!rx && !ry) || pmap[y + ry][x + rx] || self.life <= 0)
					continue;
				if (sim->create_part(-1, x + rx, y + ry, PT_WATR) >= 0)
					self.life--;
			}
	}

	// Water evens out between sponges: up to nine looks for a drier one nearby.
	for (int tries = 0; tries < 9; tries++)
	{
		int n = RandomPartner(sim->rng, pmap, x, y, PT_SPNG);
		if (n < 0 || self.life <= 0 || self.life <= parts[n].life)
			continue;
		ShareHalf(self.life, parts[n].life);
		break;
	}

	int steam = 0;
	int fires = 0;
	if (self.life > 0)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (TYP(r) != PT_FIRE)
					continue;
				fires++;
				// The wet sponge dampens the flames.
				Particle &fire = parts[ID(r)];
				if (fire.life > 60)
					fire.life -= fire.life / 60;
				else if (fire.life > 2)
					fire.life--;
			}
	}
	if (fires)
	{
		if (self.life > 3)
			self.life -= self.life / 3;
		steam = fires == 1 ? 1 : fires / 2;
	}
	else
	{
		if (self.temp < 374.0f)
			return 0;
		steam = 0;
	}

	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if ((!rx && !ry) || pmap[y + ry][x + rx] || self.life <= 0)
				continue;
			int np = sim->create_part(-1, x + rx, y + ry, PT_WTRV);
			if (np < 0)
				continue;
			parts[np].temp = self.temp;
			steam--;
			self.life--;
			self.temp -= 20.0f;
		}
	// What found no room to steam off is lost all the same.
	if (steam > 0)
		self.life = self.life > steam ? self.life - steam : 0;
	return 0;
}

int Element_SPNG::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)pixel_mode;
	(void)cola;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	// A full sponge is dark. Wide, so a life set far out of range cannot overflow.
	long long darken = (long long)cpart->life * 15;
	long long r = *colr - darken, g = *colg - darken, b = *colb - darken;
	auto limit = [](long long v, long long floor) { return (int)(v < floor ? floor : v > 255 ? 255 : v); };
	*colr = limit(r, 50);
	*colg = limit(g, 50);
	*colb = limit(b, 20);
	return 0;
}
