// Electrical and photon helpers shared by the particle pass and the element rules: powering
// conductive wall networks, sparking whole INST bodies, the photoelectric and p-n junction
// sparks, the gravity felt at a point, portal orbit packing, wavelength bands, spark arcs and
// the pixel between two particles.
#include "simulation/Simulation.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/Numeric.h"

#include "simulation/LineWalk.h"

namespace
{
// A cell off the grid is never conductive.
inline bool Conductive(const Simulation &sim, int cx, int cy)
{
	if (cx < 0 || cx >= CellColumns || cy < 0 || cy >= CellRows)
		return false;
	return WallConducts(sim.wallMap[cy][cx]);
}

// Conductive and off (power below 8), so powering it would change something.
inline bool Unpowered(const Simulation &sim, int cx, int cy)
{
	return Conductive(sim, cx, cy) && sim.wallPowerMap[cy][cx] <= 7;
}

constexpr int WallPowerOn = 16;
constexpr int FloodInstCapacity = ParticleCapacity - 1;
}

void Simulation::set_emap(int cx, int cy)
{
	if (!Unpowered(*this, cx, cy))
		return;

	int x1 = cx, x2 = cx;
	while (x1 > 0 && Unpowered(*this, x1 - 1, cy))
		x1--;
	while (x2 < CellColumns - 1 && Unpowered(*this, x2 + 1, cy))
		x2++;
	for (int x = x1; x <= x2; x++)
		wallPowerMap[cy][x] = WallPowerOn;

	auto c = [this](int x, int y) { return Conductive(*this, x, y); };

	// A one-cell-wide wire crossing a horizontal one is jumped over, two rows at a time; a
	// straight vertical wire leaving the span's inside is reached through its own span.
	if (cy > 0)
	{
		if (cy > 1 && x1 == x2 && c(x1 - 1, cy - 1) && c(x1, cy - 1) && c(x1 + 1, cy - 1) &&
			!c(x1 - 1, cy - 2) && c(x1, cy - 2) && !c(x1 + 1, cy - 2))
			set_emap(x1, cy - 2);
		else
		{
			for (int x = x1; x <= x2; x++)
			{
				if (!Unpowered(*this, x, cy - 1))
					continue;
				bool crossing = x > x1 && x < x2 && cy < CellRows - 1 &&
					!c(x - 1, cy - 1) && !c(x + 1, cy - 1) &&
					c(x, cy + 1) && !c(x - 1, cy + 1) && !c(x + 1, cy + 1);
				if (!crossing)
					set_emap(x, cy - 1);
			}
		}
	}
	if (cy < CellRows - 1)
	{
		if (cy < CellRows - 2 && x1 == x2 && c(x1 - 1, cy + 1) && c(x1, cy + 1) && c(x1 + 1, cy + 1) &&
			!c(x1 - 1, cy + 2) && c(x1, cy + 2) && !c(x1 + 1, cy + 2))
			set_emap(x1, cy + 2);
		else
		{
			for (int x = x1; x <= x2; x++)
			{
				if (!Unpowered(*this, x, cy + 1))
					continue;
				bool crossing = x > x1 && x < x2 && cy > 0 &&
					!c(x - 1, cy + 1) && !c(x + 1, cy + 1) &&
					c(x, cy - 1) && !c(x - 1, cy - 1) && !c(x + 1, cy - 1);
				if (!crossing)
					set_emap(x, cy + 1);
			}
		}
	}
}

int Simulation::FloodINST(int x, int y, int fullc, int cm)
{
	if (!InField(x, y))
		return 1;
	if (cm == -1)
	{
		if (!(fullc & PmapMask))
		{
			cm = TYP(pmap[y][x]);
			if (!cm)
				return 0;
		}
		else
			cm = 0;
	}

	// An unsparked particle of cm, or any pixel of the body (a sparked one included).
	auto fresh = [this, cm](int px, int py) {
		if (!InField(px, py))
			return false;
		int r = pmap[py][px];
		return TYP(r) == cm && parts[ID(r)].life == 0;
	};
	auto body = [this, cm](int px, int py) {
		if (!InField(px, py))
			return false;
		int r = pmap[py][px];
		return TYP(r) == cm || (TYP(r) == PT_SPRK && parts[ID(r)].ctype == cm);
	};

	if (!fresh(x, y))
		return 1;

	std::vector<uint32_t> &stack = floodInstStack;
	if (stack.capacity() < (size_t)FloodInstCapacity)
		stack.reserve(FloodInstCapacity);
	stack.clear();
	auto push = [&stack](int px, int py) {
		if ((int)stack.size() >= FloodInstCapacity)
			return false;
		stack.push_back(((uint32_t)(uint16_t)px << 16) | (uint16_t)py);
		return true;
	};

	int type = fullc & PmapMask;
	int value = fullc >> PmapBits;
	bool created = false;
	push(x, y);
	while (!stack.empty())
	{
		uint32_t top = stack.back();
		stack.pop_back();
		x = (int)(top >> 16);
		y = (int)(top & 0xFFFF);

		int x1 = x, x2 = x;
		while (x1 - 1 >= LiveAreaMin && fresh(x1 - 1, y))
			x1--;
		while (x2 + 1 <= LiveAreaMaxX && fresh(x2 + 1, y))
			x2++;
		for (int px = x1; px <= x2; px++)
		{
			if (create_part(-1, px, y, type, value) >= 0)
				created = true;
		}

		if (y > LiveAreaMin)
		{
			if (x1 == x2 && body(x1 - 1, y - 1) && body(x1, y - 1) && body(x1 + 1, y - 1) &&
				!body(x1 - 1, y - 2) && body(x1, y - 2) && !body(x1 + 1, y - 2))
			{
				if (fresh(x1, y - 2) && !push(x1, y - 2))
					return -1;
			}
			else
			{
				for (int px = x1; px <= x2; px++)
				{
					if (!fresh(px, y - 1))
						continue;
					bool crossing = y < LiveAreaMaxY && px > x1 && px < x2 &&
						body(px, y + 1) && !body(px - 1, y + 1) && !body(px + 1, y + 1);
					if (!crossing && !push(px, y - 1))
						return -1;
				}
			}
		}
		if (y < LiveAreaMaxY)
		{
			if (x1 == x2 && body(x1 - 1, y + 1) && body(x1, y + 1) && body(x1 + 1, y + 1) &&
				!body(x1 - 1, y + 2) && body(x1, y + 2) && !body(x1 + 1, y + 2))
			{
				if (fresh(x1, y + 2) && !push(x1, y + 2))
					return -1;
			}
			else
			{
				for (int px = x1; px <= x2; px++)
				{
					if (!fresh(px, y + 1))
						continue;
					bool crossing = y > LiveAreaMin && px > x1 && px < x2 &&
						body(px, y - 1) && !body(px - 1, y - 1) && !body(px + 1, y - 1);
					if (!crossing && !push(px, y + 1))
						return -1;
				}
			}
		}
	}
	return created ? 1 : 0;
}

void Simulation::photoelectric_effect(int x, int y)
{
	if (!InField(x, y))
		return;
	int r = pmap[y][x];
	if (!r || TYP(r) != PT_PSCN || parts[ID(r)].life != 0)
		return;
	auto nscn = [this](int px, int py) { return InField(px, py) && TYP(pmap[py][px]) == PT_NSCN; };
	if (nscn(x - 1, y) || nscn(x + 1, y) || nscn(x, y - 1) || nscn(x, y + 1))
	{
		int i = ID(r);
		parts[i].ctype = PT_PSCN;
		part_change_type(i, x, y, PT_SPRK);
		parts[i].life = 4;
	}
}

int Simulation::pn_junction_sprk(int x, int y, int pt)
{
	if (!InField(x, y))
		return 0;
	int r = pmap[y][x];
	if (!r || TYP(r) != pt || parts[ID(r)].life != 0)
		return 0;
	int i = ID(r);
	parts[i].ctype = pt;
	part_change_type(i, x, y, PT_SPRK);
	parts[i].life = 4;
	return 1;
}

void Simulation::GetGravityField(int x, int y, float particleGrav, float newtonGrav, float &gx, float &gy)
{
	if (InField(x, y))
	{
		gx = newtonGrav * gravX[y / CellSize][x / CellSize];
		gy = newtonGrav * gravY[y / CellSize][x / CellSize];
	}
	else
		gx = gy = 0;
	switch (gravityMode)
	{
	case 1:
		break;
	case 2:
	{
		// Radial gravity pulls towards the middle of the field.
		if (x == FieldWidth / 2 && y == FieldHeight / 2)
			break;
		float dx = (float)(x - FieldWidth / 2), dy = (float)(y - FieldHeight / 2);
		float d = sqrtf(dx * dx + dy * dy);
		gx -= particleGrav * dx / d;
		gy -= particleGrav * dy / d;
		break;
	}
	default:
		gy += particleGrav;
		break;
	}
}

void Simulation::orbitalparts_get(int block1, int block2, int resblock1[4], int resblock2[4])
{
	for (int k = 0; k < 4; k++)
	{
		resblock1[k] = (int)(((unsigned)block1 >> (8 * k)) & 0xFF);
		resblock2[k] = (int)(((unsigned)block2 >> (8 * k)) & 0xFF);
	}
}

void Simulation::orbitalparts_set(int *block1, int *block2, int resblock1[4], int resblock2[4])
{
	auto pack = [](const int bytes[4]) {
		return (int)(((unsigned)bytes[0] & 0xFF) | (((unsigned)bytes[1] & 0xFF) << 8) |
			(((unsigned)bytes[2] & 0xFF) << 16) | ((unsigned)bytes[3] << 24));
	};
	*block1 = pack(resblock1);
	*block2 = pack(resblock2);
}

int Simulation::get_wavelength_bin(int *wm)
{
	int c = *wm & 0x3FFFFFFF;
	if (!c)
		return -1;
	int high = 29;
	while (!(c & (1 << high)))
		high--;
	int low = 0;
	while (!(c & (1 << low)))
		low++;
	if (high - low <= 4)
		return high + low;
	// A band of four or five adjacent wavelengths, picked at random inside the set's span.
	int r = rng();
	int k = low + (r >> 1) % (high - low - 4);
	if (r & 1)
	{
		*wm &= 0x1F << k;
		return 2 * k + 4;
	}
	*wm &= 0xF << k;
	return 2 * k + 3;
}

void Simulation::create_arc(int sx, int sy, int dx, int dy, int midpoints, int variance, int type, int flags)
{
	(void)flags;
	if (midpoints < 0)
		midpoints = 0;
	std::vector<int> xmid(midpoints + 2), ymid(midpoints + 2);
	float xstep = (float)(dx - sx) / (midpoints + 1);
	float ystep = (float)(dy - sy) / (midpoints + 1);
	xmid[0] = sx;
	ymid[0] = sy;
	for (int j = 1; j <= midpoints; j++)
	{
		xmid[j] = (int)(xmid[j - 1] + xstep);
		ymid[j] = (int)(ymid[j - 1] + ystep);
	}
	xmid[midpoints + 1] = dx;
	ymid[midpoints + 1] = dy;

	for (int j = 0; j <= midpoints; j++)
	{
		// Without a positive variance the arc is a straight chain of segments.
		if (j != midpoints && variance > 0)
		{
			int jitterX = rng() % variance - variance / 2;
			xmid[j + 1] += jitterX;
			int jitterY = rng() % variance - variance / 2;
			ymid[j + 1] += jitterY;
		}
		CreateLine(xmid[j], ymid[j], xmid[j + 1], ymid[j + 1], type);
	}
}

// The one-pixel line of arcs: every pixel of the line, with the extra pixel at each step of
// the minor axis so the line has no diagonal gaps.
void Simulation::CreateLine(int x1, int y1, int x2, int y2, int c)
{
	int type = c & PmapMask, value = c >> PmapBits;
	WalkLine(x1, y1, x2, y2, true, [&](int x, int y) { create_part(-1, x, y, type, value); });
}

int Simulation::parts_avg(int ci, int ni, int t)
{
	if (t == PT_INSL)
	{
		int px = (RoundPixel(parts[ci].x) + RoundPixel(parts[ni].x)) / 2;
		int py = (RoundPixel(parts[ci].y) + RoundPixel(parts[ni].y)) / 2;
		if (!InField(px, py))
			return 0;
		return TYP(pmap[py][px]);
	}
	int px = RoundPixel((parts[ci].x + parts[ni].x) * 0.5f);
	int py = RoundPixel((parts[ci].y + parts[ni].y) * 0.5f);
	if (!InField(px, py))
		return 0;
	return TYP(pmap[py][px]) == t ? t : 0;
}
