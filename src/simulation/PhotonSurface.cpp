// Surfaces for moving energy particles: the surface normal where a particle meets whatever
// blocks it (reflection) or the edge of glass (refraction), found by walking the surface
// boundary on both sides of the hit; and the photons that passing particles emit (stimulated
// emission in GLOW, Cherenkov light of fast neutrons in glass).
#include "simulation/Simulation.h"

#include <cmath>
#include <cstdlib>

#include "common/Numeric.h"

namespace
{
// The eight directions (y grows downwards) and, after a step in direction k, the directions
// a boundary walk may continue in: k - 1, k and k + 1.
constexpr int DirectionX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int DirectionY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int Continuation[8] = {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1};

constexpr int NormalWalkSteps = 10;
constexpr int InterpSteps = 20;

// Takes the head of the free list (the caller has made sure there is one) for a photon at
// (x, y), whose pixel is (px, py). Its wavelengths and velocity are the caller's to set.
Particle &NewPhoton(Simulation &sim, int px, int py, float x, float y, float temp)
{
	int i = sim.freeListHead;
	sim.freeListHead = sim.parts[i].life;
	if (i > sim.lastActiveIndex)
		sim.lastActiveIndex = i;

	Particle &photon = sim.parts[i];
	photon.type = PT_PHOT;
	photon.life = 680;
	photon.ctype = 0;
	photon.x = x;
	photon.y = y;
	photon.vx = 0;
	photon.vy = 0;
	photon.temp = temp;
	photon.tmp = 0;
	photon.pavg[0] = photon.pavg[1] = 0;
	photon.flags = 0;
	photon.tmp2 = 0;
	photon.dcolour = 0;
	sim.photons[py][px] = PMAP(i, PT_PHOT);
	sim.elementCount[PT_PHOT]++;
	return photon;
}
}

int Simulation::is_blocking(int pt, int x, int y)
{
	if (pt & GlassSurfaceFlag)
	{
		if (!InField(x, y))
			return 0;
		int t = TYP(pmap[y][x]);
		return (t == PT_GLAS || t == PT_BGLA) ? 1 : 0;
	}
	return !eval_move(pt, x, y, nullptr);
}

int Simulation::is_boundary(int pt, int x, int y)
{
	if (!InField(x, y) || !is_blocking(pt, x, y))
		return 0;
	if (!is_blocking(pt, x, y - 1) || !is_blocking(pt, x, y + 1) ||
		!is_blocking(pt, x - 1, y) || !is_blocking(pt, x + 1, y))
		return 1;
	return 0;
}

int Simulation::find_next_boundary(int pt, int *x, int *y, int dm, int *i)
{
	if (*x < 1 || *x > FieldWidth - 2 || *y < 1 || *y > FieldHeight - 2)
		return 0;
	int start = 0;
	if (*i != -1)
	{
		dm &= Continuation[*i];
		start = *i;
	}
	for (int k = 0; k < 8; k++)
	{
		int v = (start + k) & 7;
		if (!(dm & (1 << v)))
			continue;
		int nx = *x + DirectionX[v], ny = *y + DirectionY[v];
		if (is_boundary(pt, nx, ny))
		{
			*x = nx;
			*y = ny;
			*i = v;
			return 1;
		}
	}
	return 0;
}

int Simulation::get_normal(int pt, int x, int y, float dx, float dy, float *nx, float *ny)
{
	if ((dx == 0 && dy == 0) || !is_boundary(pt, x, y))
		return 0;

	// Two walkers trace the surface away from the hit, one on each side of the incoming path.
	int ax = x, ay = y, ai = -1;
	int bx = x, by = y, bi = -1;
	int adm = direction_to_map(-dy, dx, pt);
	int bdm = direction_to_map(dy, -dx, pt);
	bool aMoving = true, bMoving = true;
	int steps = 0;
	for (int k = 0; k < NormalWalkSteps && (aMoving || bMoving); k++)
	{
		if (aMoving)
		{
			if (find_next_boundary(pt, &ax, &ay, adm, &ai))
				steps++;
			else
				aMoving = false;
		}
		if (bMoving)
		{
			if (find_next_boundary(pt, &bx, &by, bdm, &bi))
				steps++;
			else
				bMoving = false;
		}
	}
	if (steps < 3 || (ax == bx && ay == by))
		return 0;

	float ex = (float)(bx - ax), ey = (float)(by - ay);
	float len = hypotf(ex, ey);
	*nx = ey / len;
	*ny = -ex / len;
	return 1;
}

int Simulation::get_normal_interp(int pt, float x0, float y0, float dx, float dy, float *nx, float *ny)
{
	// Look ahead in sixteenths of the velocity for the first boundary pixel.
	dx *= 0.0625f;
	dy *= 0.0625f;
	int x = 0, y = 0;
	int k;
	for (k = 0; k < InterpSteps; k++)
	{
		x = RoundPixel(x0);
		y = RoundPixel(y0);
		if (is_boundary(pt, x, y))
			break;
		x0 += dx;
		y0 += dy;
	}
	if (k == InterpSteps)
		return 0;
	if (pt == PT_PHOT)
		photoelectric_effect(x, y);
	return get_normal(pt, x, y, dx, dy, nx, ny);
}

int Simulation::direction_to_map(float a, float b, int t)
{
	(void)t;
	return (a >= 0) | ((a + b >= 0) << 1) | ((b >= 0) << 2) | ((b - a >= 0) << 3) |
		((a <= 0) << 4) | ((a + b <= 0) << 5) | ((b <= 0) << 6) | ((b - a <= 0) << 7);
}

void Simulation::create_gain_photon(int pp)
{
	if (freeListHead == -1)
		return;
	const Particle &source = parts[pp];
	float xx, yy;
	int side = rng();
	if (side & 1)
	{
		xx = (float)(source.x - 0.3 * source.vy);
		yy = (float)(source.y + 0.3 * source.vx);
	}
	else
	{
		xx = (float)(source.x + 0.3 * source.vy);
		yy = (float)(source.y - 0.3 * source.vx);
	}
	int nx = RoundPixel(xx), ny = RoundPixel(yy);
	if (!InField(nx, ny))
		return;
	int glow = pmap[ny][nx];
	if (!glow || TYP(glow) != PT_GLOW)
		return;

	Particle &photon = NewPhoton(*this, nx, ny, xx, yy, parts[ID(glow)].temp);
	photon.vx = source.vx;
	photon.vy = source.vy;

	// Hotter GLOW emits longer wavelengths.
	int band = (int)((photon.temp - 273.0f) * 0.25f);
	if (band < 0)
		band = 0;
	if (band > 25)
		band = 25;
	photon.ctype = 0x1F << band;
}

void Simulation::create_cherenkov_photon(int pp)
{
	if (freeListHead == -1)
		return;
	const Particle &source = parts[pp];
	int x = RoundPixel(source.x), y = RoundPixel(source.y);
	if (!InField(x, y))
		return;
	int glass = pmap[y][x];
	if (!glass || (TYP(glass) != PT_GLAS && TYP(glass) != PT_BGLA))
		return;
	if (hypotf(source.vx, source.vy) < 1.44f)
		return;

	Particle &photon = NewPhoton(*this, x, y, source.x, source.y, parts[ID(glass)].temp);
	photon.ctype = 0xF80;
	int side = rng();

	float vx, vy;
	if (side & 1)
	{
		vx = source.vx - 2.5f * source.vy;
		vy = source.vy + 2.5f * source.vx;
	}
	else
	{
		vx = source.vx + 2.5f * source.vy;
		vy = source.vy - 2.5f * source.vx;
	}
	float scale = 1.269f / hypotf(vx, vy);
	photon.vx = vx * scale;
	photon.vy = vy * scale;
}
