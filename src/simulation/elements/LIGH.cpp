// LIGH, element 87: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/LIGH.h"

#include <algorithm>
#include <climits>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_LIGH::Element_LIGH()
{
	Identifier = "DEFAULT_PT_LIGH";
	Name = "LIGH";
	Colour = 0xFFFFC0;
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
	Temperature = DefaultTemperatures[PT_LIGH];
	HeatConduct = 0;
	Description = "Lightning. Change the brush size to set the size of the lightning.";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_LIGH::update;
	Graphics = &Element_LIGH::graphics;
}

namespace
{
constexpr double Pi = 3.14159265358979323846;
// A segment longer than this ends outside the field wherever it starts.
constexpr double LongestSegment = 1000.0;
constexpr int StrongestBolt = 12998;  // 0.65 * 9999 * (55 / 40 + 1)
}

// Saves and the property tool can hand a bolt any life, direction or role; conversions and
// sums saturate or wrap instead of overflowing. Bolts made in play never come near the limits,
// so their results are unchanged.
//
// tmp is the direction of travel in degrees (0 right, 90 up); tmp2 the role: 4 a freshly drawn
// bolt, 1 a tip that continues, 2 a tip that forks, 0 a body pixel, 3 a body pixel that lasts
// a frame longer, -1 spent.
int Element_LIGH::update(UPDATE_FUNC_ARGS)
{
	(void)otherNeighbours;
	Particle &self = parts[i];
	// The bolt's strength grows with its heat and, in steps of 40, with its size.
	// Capped at the strongest bolt play can make (life 55 at 9999 K): a bolt with any other life
	// from a save or the property tool would otherwise push the air and heat without bound.
	int power = SaturatingInt(0.65 * (self.temp * (float)(self.life / 40 + 1)));
	power = power < 0 ? 0 : (power > StrongestBolt ? StrongestBolt : power);
	float heatShare = (float)(power / 10);
	float pressureShare = (float)(power / 35);
	float airHeatShare = (float)(power / 50);
	float blastShare = (float)(power / 400);
	int figureDamage = power / 100;
	double conducted = power / 1.3;
	int cx = x / CellSize, cy = y / CellSize;

	if (sim->aheatEnable)
	{
		sim->ambientHeat[cy][cx] += airHeatShare;
		if (sim->ambientHeat[cy][cx] > MaxTemperature)
			sim->ambientHeat[cy][cx] = MaxTemperature;
	}

	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r), n = ID(r);
			const Element &neighbour = sim->elements[rt];

			// The burn step's ignition, without its exemptions for sparks and photons.
			if ((freeNeighbours > 0 || neighbour.Explosive) && (rt != PT_SPNG || parts[n].life == 0) &&
			    neighbour.Flammable &&
			    sim->rng() % 1000 < (long long)neighbour.Flammable +
			        SaturatingInt(10.0f * sim->pressure[(y + ry) / CellSize][(x + rx) / CellSize]))
			{
				sim->part_change_type(n, x + rx, y + ry, PT_FIRE);
				parts[n].temp = restrict_flt(sim->elements[PT_FIRE].Temperature + neighbour.Flammable / 2, 0.0f, MaxTemperature);
				parts[n].life = sim->rng() % 80 + 180;
				parts[n].ctype = 0;
				parts[n].tmp = 0;
				if (neighbour.Explosive)
					sim->pressure[cy][cx] += 0.25f;
			}

			// What follows goes by what the neighbour was before it caught fire.
			switch (rt)
			{
			case PT_FIRE:
			case PT_CLNE:
			case PT_DMND:
			case PT_THDR:
				parts[n].temp = restrict_flt(parts[n].temp + heatShare, 0.0f, MaxTemperature);
				continue;
			case PT_LIGH:
			case PT_TESC:
				continue;
			case PT_PLUT:
			case PT_DEUT:
				parts[n].temp = restrict_flt(parts[n].temp + power, 0.0f, MaxTemperature);
				sim->pressure[cy][cx] += pressureShare;
				if (sim->rng() % 3 == 0)
				{
					sim->part_change_type(n, x + rx, y + ry, PT_NEUT);
					parts[n].life = sim->rng() % 480 + 480;
					parts[n].vx = (float)(sim->rng() % 10 - 5);
					parts[n].vy = (float)(sim->rng() % 10 - 5);
				}
				break;
			case PT_COAL:
			case PT_BCOL:
				if (parts[n].life > 100)
					parts[n].life = 99;
				break;
			case PT_STKM:
				if (sim->player.element != PT_LIGH)
					parts[n].life = SaturatingAdd(parts[n].life, -figureDamage);
				break;
			case PT_STKM2:
				if (sim->player2.element != PT_LIGH)
					parts[n].life = SaturatingAdd(parts[n].life, -figureDamage);
				break;
			case PT_HEAC:
				parts[n].temp = restrict_flt(parts[n].temp + heatShare, 0.0f, MaxTemperature);
				if (parts[n].temp > sim->elements[PT_HEAC].HighTemperature)
				{
					sim->part_change_type(n, x + rx, y + ry, PT_LAVA);
					parts[n].ctype = PT_HEAC;
				}
				break;
			default:
				break;
			}

			if ((neighbour.Properties & Conductor) && parts[n].life == 0)
				sim->create_part(n, x + rx, y + ry, PT_SPRK);
			sim->pressure[cy][cx] += blastShare;
			if (neighbour.HeatConduct)
				parts[n].temp = restrict_flt((float)(conducted + parts[n].temp), 0.0f, MaxTemperature);
		}

	switch (self.tmp2)
	{
	case 3:
		self.tmp2 = 0;
		return 1;
	case 0:
		self.tmp2 = -1;
		return 1;
	default:
		break;
	}
	if (self.tmp2 < 0)
	{
		sim->kill_part(i);
		return 1;
	}
	if (self.life <= 1)
	{
		self.tmp2 = -1;
		return 1;
	}

	// A growing tip: one segment ahead, deflected by up to 30 degrees, and a second one when
	// it forks.
	int role = self.tmp2;
	int life = self.life;
	int temp = SaturatingInt(self.temp);
	int angle = (int)(((long long)self.tmp + sim->rng() % 60 - 30) % 360);
	int spread = (int)((unsigned)sim->rng() % ((unsigned)life + 1u));
	int length = (int)std::min(1.5 * life + spread, LongestSegment);
	double rad = angle * Pi / 180.0;
	create_line_par(sim, x, y, x + (int)(cos(rad) * length), y + (int)(-sin(rad) * length), PT_LIGH, temp, life, angle, role);
	if (role == 2)
	{
		int fork = (angle - sim->rng() % 200 + 100) % 360;
		rad = fork * Pi / 180.0;
		create_line_par(sim, x, y, x + (int)(cos(rad) * length), y + (int)(-sin(rad) * length), PT_LIGH, temp, life, fork, role);
	}
	parts[i].tmp2 = -1;
	return 1;
}

int Element_LIGH::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola;
	*colr = 235;
	*colg = 245;
	*colb = 255;
	*firea = 120;
	*firer = 235;
	*fireg = 245;
	*fireb = 255;
	*pixel_mode |= PixelMode::Glow | PixelMode::FireAdd;
	return 1;
}

// Steps along the longer axis one pixel at a time, moving across when the float error term
// passes a half pixel.
void Element_LIGH::create_line_par(Simulation *sim, int x1, int y1, int x2, int y2, int c, int temp, int life, int tmp, int tmp2)
{
	bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
	int m1 = steep ? y1 : x1, m2 = steep ? y2 : x2;
	int c1 = steep ? x1 : y1, c2 = steep ? x2 : y2;
	float slope = m2 == m1 ? 0.0f : (float)std::abs(c2 - c1) / (float)(m2 - m1);
	int step = c2 > c1 ? 1 : -1;
	float e = 0.0f;
	int cross = c1;
	if (m2 >= m1)
	{
		for (int m = m1; m <= m2; m++)
		{
			bool stop = steep ? create_LIGH(sim, cross, m, c, temp, life, tmp, tmp2, m == m2)
			                  : create_LIGH(sim, m, cross, c, temp, life, tmp, tmp2, m == m2);
			if (stop)
				return;
			e += slope;
			if (e >= 0.5f)
			{
				cross += step;
				e -= 1.0f;
			}
		}
	}
	else
	{
		for (int m = m1; m >= m2; m--)
		{
			bool stop = steep ? create_LIGH(sim, cross, m, c, temp, life, tmp, tmp2, m == m2)
			                  : create_LIGH(sim, m, cross, c, temp, life, tmp, tmp2, m == m2);
			if (stop)
				return;
			e += slope;
			if (e <= -0.5f)
			{
				cross += step;
				e += 1.0f;
			}
		}
	}
}

bool Element_LIGH::create_LIGH(Simulation *sim, int x, int y, int c, int temp, int life, int tmp, int tmp2, bool last)
{
	int n = sim->create_part(-1, x, y, c);
	if (n != -1)
	{
		Particle &p = sim->parts[n];
		p.temp = (float)temp;
		p.tmp = tmp;
		if (last)
		{
			// The new tip forks with a chance that falls as its parent's role number grows.
			p.tmp2 = (unsigned)(sim->rng() % 200) > (unsigned)tmp2 * (unsigned)tmp2 / 10u + 60u ? 2 : 1;
			p.life = (int)(life / 1.5 - sim->rng() % 2);
		}
		else
		{
			p.life = life;
			p.tmp2 = 0;
		}
		return false;
	}

	if ((unsigned)x >= (unsigned)FieldWidth || (unsigned)y >= (unsigned)FieldHeight)
		return true;
	int r = sim->pmap[y][x];
	int rt = TYP(r);
	if (rt == PT_BHOL || rt == PT_NBHL)
		return true;
	if (rt == PT_VOID || (rt == PT_PVOD && sim->parts[ID(r)].life >= 10))
	{
		// The void's own filter: its ctype alone, or everything but it when bit 0 of tmp is set.
		const Particle &p = sim->parts[ID(r)];
		if (!p.ctype)
			return true;
		return (p.ctype == c) != (bool)(p.tmp & 1);
	}
	// Anything else is passed over without a particle at this pixel.
	return false;
}

int Element_LIGH::LIGH_nearest_part(Simulation *sim, int i, int maxdist)
{
	const Particle *parts = sim->parts;
	int best = maxdist == -1 ? 722 : maxdist;  // 722: about the field's diagonal
	int nearest = -1;
	int X = (int)parts[i].x, Y = (int)parts[i].y;
	for (int j = 0; j <= sim->lastActiveIndex; j++)
	{
		int t = parts[j].type;
		if (!t || t == PT_PHOT || t == PT_NEUT || t == PT_THDR || t == PT_LIGH || j == i || !parts[j].life)
			continue;
		int distance = (int)(std::fabs(parts[j].x - X) + std::fabs(parts[j].y - Y));
		if (distance < best)
		{
			best = distance;
			nearest = j;
		}
	}
	return nearest;
}

int Element_LIGH::contact_part(Simulation *sim, int i, int tp)
{
	int x = (int)sim->parts[i].x, y = (int)sim->parts[i].y;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			int nx = x + rx, ny = y + ry;
			if (nx < 0 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight)
				continue;
			int r = sim->pmap[ny][nx];
			if (r && TYP(r) == tp)
				return ID(r);
		}
	return -1;
}
