// GEL, element 142: its property record, update rule and graphics rule.
#include "simulation/elements/GEL.h"

#include <algorithm>
#include <cstdlib>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_GEL::Element_GEL()
{
	Identifier = "DEFAULT_PT_GEL";
	Name = "GEL";
	Colour = 0xFF9900;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 35;
	Temperature = DefaultTemperatures[PT_GEL];
	HeatConduct = 29;
	Description = "Gel. A liquid with variable viscosity and heat conductivity.";

	Properties = Liquid | NeutronPierced | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_GEL::update;
	Graphics = &Element_GEL::graphics;
}

int Element_GEL::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &gel = parts[i];
	if (gel.tmp > 100)
		gel.tmp = 100;
	if (gel.tmp < 0)
		gel.tmp = 0;
	// Wetter gel absorbs less readily.
	int absorbRange = gel.tmp * 10 + 500;

	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			int n = ID(r);
			bool isGel = false;
			switch (rt)
			{
			case PT_WATR:
			case PT_DSTW:
			case PT_FRZW:
				if (gel.tmp < 100 && sim->rng() % absorbRange < 500)
				{
					gel.tmp++;
					sim->kill_part(n);
				}
				break;
			case PT_SLTW:
				if (gel.tmp < 100 && sim->rng() % absorbRange < 50)
				{
					gel.tmp++;
					// The water is taken, now and then leaving its salt behind.
					if (sim->rng() & 3)
						sim->kill_part(n);
					else
						sim->part_change_type(n, x + rx, y + ry, PT_SALT);
				}
				break;
			case PT_CBNW:
				if (gel.tmp < 100 && sim->rng() % absorbRange < 100)
				{
					gel.tmp++;
					sim->part_change_type(n, x + rx, y + ry, PT_CO2);
				}
				break;
			case PT_PSTE:
				if (gel.tmp < 100 && sim->rng() % absorbRange < 20)
				{
					gel.tmp++;
					sim->create_part(n, x + rx, y + ry, PT_CLST);
				}
				break;
			case PT_SPNG:
			{
				int &sponge = parts[n].life;
				if (sponge >= 1 && gel.tmp < 100 && sponge >= gel.tmp)
				{
					sponge--;
					gel.tmp++;
				}
				else if (gel.tmp >= 1 && sponge < gel.tmp - 1)
				{
					sponge++;
					gel.tmp--;
				}
				break;
			}
			case PT_GEL:
				// Compared this way round (gel.tmp is 0..100): the neighbour's tmp may be anything.
				if (parts[n].tmp < gel.tmp - 1)
				{
					parts[n].tmp++;
					gel.tmp--;
				}
				isGel = true;
				break;
			default:
				break;
			}

			float dx = gel.x - parts[n].x;
			float dy = gel.y - parts[n].y;
			float distance2 = dx * dx + dy * dy;
			if (distance2 > 1.5f && (isGel || !sim->elements[rt].Falldown || (std::abs(rx) < 2 && std::abs(ry) < 2)))
			{
				// Negative: the gel is drawn towards the neighbour; fully soaked gel (tmp 100) no longer pulls.
				float pull = ((distance2 - 0.5f) / (2.0f * distance2 - 0.5f) - 0.5f) * (5 * (1 - gel.tmp / 100));
				if (sim->elements[rt].Properties & Liquid)
					pull *= 0.1f;
				dx *= pull;
				dy *= pull;
				gel.vx += dx;
				gel.vy += dy;
				if (rt == PT_GOO || (sim->elements[rt].Properties & Zovuzi))
				{
					parts[n].vx -= dx;
					parts[n].vy -= dy;
				}
			}
		}
	return 0;
}

int Element_GEL::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)cola;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	// From orange when dry to blue when soaked.
	// Past +-2^22 every channel is clamped to 0 or 255 anyway; the products stay in range.
	int q = std::max(-(1 << 22), std::min(cpart->tmp, 1 << 22));
	*colr = q * -223 / 120 + 255;
	*colg = q * -138 / 120 + 186;
	*colb = q * 208 / 120;
	*pixel_mode |= PixelMode::Blur;
	return 0;
}
