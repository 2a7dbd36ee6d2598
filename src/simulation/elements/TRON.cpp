// TRON, element 143: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/TRON.h"

#include "common/Colour.h"
#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_TRON::Element_TRON()
{
	Identifier = "DEFAULT_PT_TRON";
	Name = "TRON";
	Colour = 0xA9FF00;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 0;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_TRON];
	HeatConduct = 40;
	Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";

	Properties = Solid | LifeCountdown | DiesAtZeroLife;

	Update = &Element_TRON::update;
	Graphics = &Element_TRON::graphics;

	init_graphics();
}

namespace
{
// Bits of tmp.
constexpr int Head = 0x1;
constexpr int NoGrowth = 0x2;
constexpr int Wait = 0x4;       // skip the next update once
constexpr int Lasting = 0x8;    // trail that never fades
constexpr int Dead = 0x10;      // the head found nowhere to go
constexpr int DirectionShift = 5;
constexpr int ColourShift = 11;
constexpr int NoRandom = 0x10000;
// What a new head inherits, and what a head keeps when it turns into trail.
constexpr int Inherited = NoGrowth | Lasting | 0xF800 | NoRandom;
constexpr int TrailKeeps = Lasting | Dead | 0xF800;

constexpr int tron_rx[4] = {-1, 0, 1, 0};
constexpr int tron_ry[4] = {0, -1, 0, 1};

constexpr int ColourCount = 32;

struct TronColours
{
	uint32_t colour[ColourCount];

	TronColours()
	{
		// Hues from 368 up leave the previous entry's colour in place (the conversion writes
		// nothing for them), so the last nine entries repeat hue 352.
		int r = 0, g = 0, b = 0;
		for (int k = 0; k < ColourCount; k++)
		{
			HSV_to_RGB(k * 16, 255, 255, &r, &g, &b);
			colour[k] = ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
		}
	}
};

const TronColours &Colours()
{
	static const TronColours table;
	return table;
}

// Free for a head: inside the field away from its edge, no wall, and a map entry it may enter
// after t steps.
bool Passable(Simulation *sim, int x, int y, int t)
{
	if (x < 5 || x > LiveAreaMaxX || y < 5 || y > LiveAreaMaxY)
		return false;
	if (sim->wallMap[y / CellSize][x / CellSize])
		return false;
	return Element_TRON::canmovetron(sim, sim->pmap[y][x], t);
}
}

void Element_TRON::init_graphics()
{
	Colours();
}

uint32_t Element_TRON::tron_colour(int k)
{
	return Colours().colour[k & (ColourCount - 1)];
}

int Element_TRON::canmovetron(Simulation *sim, int r, int len)
{
	if (!r)
		return 1;
	int t = TYP(r);
	const Particle &p = sim->parts[ID(r)];
	if ((t == PT_SWCH && p.life >= 10) || (t == PT_INVIS && p.tmp2 == 1))
		return 1;
	// A particle that will have died by the time the head gets there.
	uint32_t props = sim->elements[t].Properties;
	bool countsDown = (props & LifeCountdown) && (props & DiesAtZeroLife);
	if (props & DiesWhenCountdownEnds)
		return p.life < len && (countsDown || p.life >= 1);
	return countsDown && p.life < len;
}

int Element_TRON::trymovetron(Simulation *sim, int x, int y, int dir, int, int len)
{
	if (len < 1)
		return 0;
	int score = 0;
	int side1 = (dir + 1) % 4, side2 = (dir + 3) % 4;
	for (int j = 1; j <= len; j++)
	{
		int rx = x + j * tron_rx[dir], ry = y + j * tron_ry[dir];
		if (!Passable(sim, rx, ry, j - 1))
			return score;
		score++;
		for (int side : {side1, side2})
		{
			for (int k = 1; k <= len - j - 1; k++)
			{
				if (!Passable(sim, rx + k * tron_rx[side], ry + k * tron_ry[side], j + k - 1))
					break;
				score++;
			}
		}
	}
	return score;
}

int Element_TRON::new_tronhead(Simulation *sim, int x, int y, int i, int dir)
{
	int np = sim->create_part(-1, x, y, PT_TRON);
	if (np < 0)
		return -1;
	Particle &head = sim->parts[i];
	Particle &next = sim->parts[np];
	if (head.life < 100)
		next.life = head.life + 2;
	else
	{
		if (!(head.tmp & NoGrowth))
			head.tmp2++;
		next.life = 7;
	}
	// A head in a later slot would be updated again this frame; it waits instead.
	next.tmp = (dir << DirectionShift) | Head | (np > i ? Wait : 0) | (head.tmp & Inherited);
	next.ctype = head.ctype;
	next.tmp2 = head.tmp2;
	return 1;
}

int Element_TRON::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	if (self.tmp & Wait)
	{
		self.tmp &= ~Wait;
		return 0;
	}
	if (self.tmp & Head)
	{
		int current = (self.tmp >> DirectionShift) & 3;
		int dir = current;
		int r = sim->rng() % 340;
		bool turned = false;
		if (!(self.tmp & NoRandom) && (r == 1 || r == 3))
		{
			dir = (current + r) % 4;
			turned = true;
		}

		int len = self.tmp2;
		int s0 = trymovetron(sim, x, y, dir, i, len);
		int a = dir, b = dir, s1 = 0, s2 = 0;
		if (s0 < len)
		{
			if (self.tmp & NoRandom)
			{
				a = (dir + 1) % 4;
				b = (dir + 3) % 4;
			}
			else if (!turned)
			{
				a = (dir + 1 + 2 * (sim->rng() % 2)) % 4;
				b = (a + 2) % 4;
			}
			else
			{
				a = current;
				b = (dir + 2) % 4;
			}
			s1 = trymovetron(sim, x, y, a, i, len);
			s2 = trymovetron(sim, x, y, b, i, len);
		}
		int chosen = dir;
		if (s2 > s0 && s2 > s1)
			chosen = b;
		else if (s1 > s0)
			chosen = a;

		if (new_tronhead(sim, x + tron_rx[chosen], y + tron_ry[chosen], i, chosen) < 0)
			self.tmp |= Dead;
		self.life = self.tmp2;
		self.tmp &= TrailKeeps;
	}
	else if (self.tmp & Lasting)
	{
		// Cancels the frame's countdown.
		self.life++;
	}
	return 0;
}

int Element_TRON::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *cola, int *colr, int *colg, int *colb, int *firea, int *firer, int *fireg, int *fireb)
{
	uint32_t colour = tron_colour((cpart->tmp >> ColourShift) & 0x1F);
	*colr = (colour >> 16) & 0xFF;
	*colg = (colour >> 8) & 0xFF;
	*colb = colour & 0xFF;
	if (cpart->tmp & Head)
		*pixel_mode |= PixelMode::Glow;
	if (cpart->tmp & Dead)
	{
		*pixel_mode |= PixelMode::Flare | PixelMode::FireAdd;
		*firea = 255;
		*firer = *colr;
		*fireg = *colg;
		*fireb = *colb;
	}
	// Trails fade out over their last tmp2 frames.
	if (!(cpart->tmp & Head) && cpart->tmp2 > 0 && cpart->life < cpart->tmp2)
	{
		*pixel_mode = (*pixel_mode & ~PixelMode::Flat) | PixelMode::Blend;
		*cola = (int)((float)cpart->life / cpart->tmp2 * 255);
	}
	return 0;
}
