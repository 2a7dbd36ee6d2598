// The movement step at the end of a particle's update: its velocity becomes a displacement.
// Stick figures move freely; energy particles fly straight, refract at glass and reflect off what
// stops them; other non-falling elements bounce; zovuzis slide diagonally and pile up; liquids
// also spread sideways to find a place to fall. Every displacement goes through do_move.
#include "simulation/Simulation.h"
#include "simulation/MovementInline.h"

#include <algorithm>
#include <cmath>

#include "common/Numeric.h"
#include "simulation/Gravity.h"

namespace
{
inline bool InField(int x, int y)
{
	return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}

inline int RoundPixel(float v)
{
	return (int)(v + 0.5f);
}

inline bool IsGlass(int t)
{
	return t == PT_GLAS || t == PT_BGLA;
}

// Loop edge mode: a coordinate whose pixel leaves the live range enters again at the other side,
// exactly as do_move wraps its targets.
inline float WrapCoordinate(float v, int maxPixel)
{
	int p = RoundPixel(v);
	if (p >= LiveAreaMin && p <= maxPixel)
		return v;
	const float span = (float)(maxPixel - LiveAreaMin + 1);
	float a = fmodf(v - LiveAreaMin + 0.5f, span);
	if (a < 0)
		a += span;
	return a + LiveAreaMin - 0.5f;
}

// The gravity a liquid follows at pixel (x, y) when it spreads: the gravity mode's pull on an
// element of gravity g plus the Newtonian field of the cell.
void GravityAt(const Simulation &sim, int x, int y, float g, float &gx, float &gy)
{
	gx = 0.0f;
	gy = 0.0f;
	switch (sim.gravityMode)
	{
	case 1:
		break;
	case 2:
	{
		float dx = (float)(x - 306), dy = (float)(y - 192);
		float d = hypotf(dx, dy);
		gx = g * dx / (0.01f - d);
		gy = g * dy / (0.01f - d);
		break;
	}
	default:
		gy = g;
		break;
	}
	if (InField(x, y))
	{
		gx += sim.gravX[y / CellSize][x / CellSize];
		gy += sim.gravY[y / CellSize][x / CellSize];
	}
}

// Scales (gx, gy) so that its larger component is 1; false when there is (next to) no gravity.
inline bool ScaleGravity(float &gx, float &gy)
{
	float m = std::max(fabsf(gx), fabsf(gy));
	if (m < 0.0001f)
		return false;
	gx /= m;
	gy /= m;
	return true;
}
}

void Simulation::MoveParticle(int i, int t, int x, int y, int freeNeighbours, int otherNeighbours, float gx, float gy)
{
	Particle &part = parts[i];
	if (part.vx == 0.0f && part.vy == 0.0f)
		return;
	const Element &el = elements[t];

	// The target of the move, and the furthest point on the way there known to be enterable.
	float fin_xf = part.x, fin_yf = part.y, clear_xf = part.x, clear_yf = part.y;
	int fin_x = x, fin_y = y, clear_x = x, clear_y = y;

	float mv = std::max(fabsf(part.vx), fabsf(part.vy));
	if (mv < 2.0f)
	{
		fin_xf = part.x + part.vx;
		fin_yf = part.y + part.vy;
		fin_x = RoundPixel(fin_xf);
		fin_y = RoundPixel(fin_yf);
		clear_xf = part.x;
		clear_yf = part.y;
		clear_x = x;
		clear_y = y;
	}
	else
	{
		// Fast particles walk their path two pixels at a time so that they stop in front of
		// the first thing in the way instead of jumping over it.
		if (mv > 10000.0f)
		{
			part.vx *= 10000.0f / mv;
			part.vy *= 10000.0f / mv;
			mv = 10000.0f;
		}
		const float dx = 2 * part.vx / mv;
		const float dy = 2 * part.vy / mv;
		const bool inEHole = wallMap[y / CellSize][x / CellSize] == WL_EHOLE && !wallPowerMap[y / CellSize][x / CellSize];
		float px = part.x, py = part.y;
		for (;;)
		{
			mv -= 2.0f;
			if (mv <= 0.0f)
			{
				fin_xf = part.x + part.vx;
				fin_yf = part.y + part.vy;
				if (edgeMode == 2)
				{
					fin_xf = WrapCoordinate(fin_xf, LiveAreaMaxX);
					fin_yf = WrapCoordinate(fin_yf, LiveAreaMaxY);
				}
				fin_x = RoundPixel(fin_xf);
				fin_y = RoundPixel(fin_yf);
				clear_xf = fin_xf - dx;
				clear_yf = fin_yf - dy;
				clear_x = RoundPixel(clear_xf);
				clear_y = RoundPixel(clear_yf);
				break;
			}
			float nxf = px + dx, nyf = py + dy;
			if (edgeMode == 2)
			{
				nxf = WrapCoordinate(nxf, LiveAreaMaxX);
				nyf = WrapCoordinate(nyf, LiveAreaMaxY);
			}
			int nx = RoundPixel(nxf), ny = RoundPixel(nyf);

			bool blocked;
			if (t == PT_PHOT)
				blocked = !eval_move(PT_PHOT, nx, ny, nullptr) || pmap[ny][nx];
			else
			{
				unsigned occupant;
				int result = eval_move(t, nx, ny, &occupant);
				blocked = !result || (result == 1 && can_move[t][TYP(occupant)] == 3);
			}
			if (!blocked)
			{
				// eval_move admitted the pixel, so it lies inside the field.
				int wall = wallMap[ny / CellSize][nx / CellSize];
				bool unpoweredEHole = wall == WL_EHOLE && !wallPowerMap[ny / CellSize][nx / CellSize];
				if (wall == WL_DESTROYALL || (inEHole && wall && wall != WL_EHOLE) || (wall == WL_EHOLE && unpoweredEHole != inEHole))
					blocked = true;
				else if (wall == WL_DETECT && wallPowerMap[ny / CellSize][nx / CellSize] <= 7)
					set_emap(nx / CellSize, ny / CellSize);
			}
			if (blocked)
			{
				fin_xf = nxf;
				fin_yf = nyf;
				fin_x = nx;
				fin_y = ny;
				clear_xf = px;
				clear_yf = py;
				clear_x = RoundPixel(px);
				clear_y = RoundPixel(py);
				break;
			}
			px = nxf;
			py = nyf;
		}
	}

	const bool stagnant = part.flags & FLAG_STAGNANT;
	part.flags &= ~FLAG_STAGNANT;

	if (t == PT_STKM || t == PT_STKM2 || t == PT_FIGH)
	{
		float nxf = part.x + part.vx, nyf = part.y + part.vy;
		if (edgeMode == 2)
		{
			float wx = WrapCoordinate(nxf, LiveAreaMaxX), wy = WrapCoordinate(nyf, LiveAreaMaxY);
			if (wx != nxf || wy != nyf)
			{
				// The whole figure goes round with its body.
				playerst *figure = nullptr;
				if (t == PT_STKM)
					figure = &player;
				else if (t == PT_STKM2)
					figure = &player2;
				else if (part.tmp >= 0 && part.tmp < MaxFighters)
					figure = &fighters[part.tmp];
				if (figure)
				{
					for (int k = 0; k < 16; k += 2)
					{
						figure->legs[k] += wx - nxf;
						figure->legs[k + 1] += wy - nyf;
					}
					for (int k = 0; k < 8; k++)
						figure->legAccel[k] *= 0.95f;
				}
				part.vx *= 0.95f;
				part.vy *= 0.95f;
				nxf = wx;
				nyf = wy;
			}
		}
		part.x = nxf;
		part.y = nyf;
		int nx = RoundPixel(nxf), ny = RoundPixel(nyf);
		if (nx != x || ny != y)
		{
			if (InField(x, y) && ID(pmap[y][x]) == i)
				pmap[y][x] = 0;
			if (nx < LiveAreaMin || nx > LiveAreaMaxX || ny < LiveAreaMin || ny > LiveAreaMaxY)
				kill_part(i);
			else
				pmap[ny][nx] = PMAP(i, t);
		}
		return;
	}

	if (el.Properties & Energy)
	{
		if (t == PT_PHOT && (part.flags & FLAG_SKIPMOVE))
		{
			part.flags &= ~(FLAG_STAGNANT | FLAG_SKIPMOVE);
			return;
		}

		// Refraction where exactly one of the start and the target is glass.
		if (t == PT_PHOT && eval_move(PT_PHOT, fin_x, fin_y, nullptr))
		{
			bool startGlass = IsGlass(TYP(pmap[y][x]));
			bool targetGlass = IsGlass(TYP(pmap[fin_y][fin_x]));
			if (startGlass != targetGlass)
			{
				float nrx, nry;
				if (!get_normal_interp(PT_PHOT | GlassSurfaceFlag, part.x, part.y, part.vx, part.vy, &nrx, &nry))
				{
					kill_part(i);
					return;
				}
				// Glass disperses light: only a narrow band of the wavelengths goes on, and the
				// index depends on where that band lies.
				int c = part.ctype & 0x3FFFFFFF;
				if (!c)
				{
					kill_part(i);
					return;
				}
				int high = 31 - __builtin_clz((unsigned)c);
				int low = __builtin_ctz((unsigned)c);
				int w;
				if (high - low <= 4)
					w = high + low;
				else
				{
					int r = rand();
					int k = low + (r >> 1) % (high - low - 4);
					if (r & 1)
					{
						part.ctype &= 0x1F << k;
						w = 2 * k + 4;
					}
					else
					{
						part.ctype &= 0xF << k;
						w = 2 * k + 3;
					}
					if (!part.ctype)
					{
						kill_part(i);
						return;
					}
				}
				float index = (w - 30) * -0.07 / 30 + 1.9;
				float q = index * index;
				if (targetGlass && !startGlass)
					q = 1.0f / q;
				float ox = -nrx, oy = -nry;
				float c1 = part.vx * ox + part.vy * oy;
				float c2 = 1 - q * q * (1 - c1 * c1);
				if (c2 < 0)
				{
					// Total internal reflection: the photon turns back where it is.
					part.vx -= 2 * c1 * ox;
					part.vy -= 2 * c1 * oy;
					fin_xf = part.x;
					fin_yf = part.y;
					fin_x = RoundPixel(fin_xf);
					fin_y = RoundPixel(fin_yf);
				}
				else
				{
					float f = sqrtf(c2) - q * c1;
					part.vx = q * part.vx + f * ox;
					part.vy = q * part.vy + f * oy;
				}
			}
		}

		if (stagnant)
		{
			// A particle that could not move last frame goes to the whole pixel or not at all.
			if (!DoMove(i, x, y, (float)fin_x, (float)fin_y) && part.type)
				kill_part(i);
			return;
		}
		if (DoMove(i, x, y, fin_xf, fin_yf) || !part.type)
			return;

		part.flags |= FLAG_STAGNANT;
		if (t == PT_NEUT && rand() % 1000 < 100)
		{
			kill_part(i);
			return;
		}
		int o = InField(fin_x, fin_y) ? pmap[fin_y][fin_x] : 0;
		int ot = TYP(o);
		if ((ot == PT_PIPE || ot == PT_PPIP) && !(parts[ID(o)].ctype & 0x1FF))
		{
			// An empty pipe swallows what hits it.
			Particle &pipe = parts[ID(o)];
			pipe.ctype = t;
			pipe.temp = part.temp;
			pipe.tmp2 = part.life;
			pipe.pavg[0] = (float)part.tmp;
			pipe.pavg[1] = (float)part.ctype;
			kill_part(i);
			return;
		}
		if (ot)
			part.ctype &= elements[ot].PhotonReflectWavelengths;

		float nrx, nry;
		if (get_normal_interp(t, part.x, part.y, part.vx, part.vy, &nrx, &nry))
		{
			if (ot == PT_CRMC)
			{
				// Ceramic is rough: the normal is turned by a small random angle.
				float b = (rand() % 101 - 50) * 0.01f;
				float a = b * b * b;
				float ca = cosf(a), sa = sinf(a);
				float tx = nrx * ca + nry * sa;
				float ty = nry * ca - nrx * sa;
				nrx = tx;
				nry = ty;
			}
			float dot = part.vx * nrx + part.vy * nry;
			part.vx -= 2.0f * dot * nrx;
			part.vy -= 2.0f * dot * nry;
			if (t == PT_PHOT && !(part.ctype & 0x3FFFFFFF))
				kill_part(i);
		}
		else if (t != PT_NEUT)
			kill_part(i);
		return;
	}

	if (el.Falldown != 1 && el.Falldown != 2)
	{
		int r = DoMove(i, x, y, fin_xf, fin_yf);
		if (r || !part.type)
			return;
		// Bounce: mirror the blocked move on one axis, then on the other.
		int nx = std::min(std::max(fin_x, x - 2), x + 2);
		int ny = std::min(std::max(fin_y, y - 2), y + 2);
		r = DoMove(i, x, y, (float)(2 * x - nx) + 0.25f, (float)ny + 0.25f);
		if (r == 1)
		{
			part.vx *= el.Collision;
			return;
		}
		if (r || !part.type)
			return;
		r = DoMove(i, x, y, (float)nx + 0.25f, (float)(2 * y - ny) + 0.25f);
		if (r == 1)
		{
			part.vy *= el.Collision;
			return;
		}
		if (r || !part.type)
			return;
		part.vx *= el.Collision;
		part.vy *= el.Collision;
		return;
	}

	const bool liquid = el.Falldown == 2;
	if (liquid && waterEqualisation && rand() % 400 < 2)
	{
		if (!flood_water(x, y, i, y, part.flags & FLAG_WATEREQUAL))
			return;
		if (!part.type)
			return;
	}

	int r = DoMove(i, x, y, fin_xf, fin_yf);
	if (r || !part.type)
		return;

	auto collide = [&part, &el]() {
		part.vx *= el.Collision;
		part.vy *= el.Collision;
	};

	// Slide along the obstacle on one axis.
	if (fin_x != x)
	{
		r = DoMove(i, x, y, fin_xf, clear_yf);
		if (r == 1)
		{
			collide();
			return;
		}
		if (r || !part.type)
			return;
	}
	if (fin_y != y)
	{
		r = DoMove(i, x, y, clear_xf, fin_yf);
		if (r == 1)
		{
			collide();
			return;
		}
		if (r || !part.type)
			return;
	}

	// Try the two diagonals beside the direction of motion, the side chosen by chance.
	const int s = (rand() % 2) ? 1 : -1;
	bool surrounded = clear_x == x && clear_y == y && !freeNeighbours && !otherNeighbours;
	if (!surrounded && (fabsf(part.vx) > 0.01f || fabsf(part.vy) > 0.01f))
	{
		float a = part.vx - part.vy * s;
		float b = part.vx * s + part.vy;
		float scale = 1.0f / std::max(fabsf(a), fabsf(b));
		a *= scale;
		b *= scale;
		r = DoMove(i, x, y, clear_xf + a, clear_yf + b);
		if (r == 1)
		{
			collide();
			return;
		}
		if (r || !part.type)
			return;
		r = DoMove(i, x, y, clear_xf + b * s, clear_yf - a * s);
		if (r == 1)
		{
			collide();
			return;
		}
		if (r || !part.type)
			return;
	}

	// Stop at the last clear point; a particle that gets nowhere is marked stagnant.
	auto settle = [&]() {
		int moved = 0;
		if (clear_x != x || clear_y != y)
		{
			moved = DoMove(i, x, y, clear_xf, clear_yf);
			if (moved < 0 || !part.type)
				return;
		}
		if (!moved)
			part.flags |= FLAG_STAGNANT;
		collide();
	};

	if (!liquid)
	{
		settle();
		return;
	}

	// Type at a pixel inside the field and the wall of its cell. The spreading below never
	// looks at pixels outside the field, and moves no liquid there.
	auto typeAt = [this](int px, int py) { return TYP(pmap[py][px]); };
	auto wallAt = [this](int px, int py) { return (int)wallMap[py / CellSize][px / CellSize]; };

	const int reach = (stagnant && !otherNeighbours) ? 10 : 30;
	if (!grav->enabled && gravityMode == 0 && part.vy > fabsf(part.vx))
	{
		// Flat spreading under plain downward gravity: look along the row for a way down.
		int rt = t == PT_GEL ? (int)(part.tmp * 0.2f + 5) : reach;
		bool moved = false;
		if (InField(clear_x, clear_y))
		{
			// The rows stay put while moves change what they hold, so they are read afresh.
			const bool finRowInField = fin_y >= 0 && fin_y < FieldHeight;
			const int *finRow = finRowInField ? pmap[fin_y] : nullptr;
			const uint8_t *finWalls = finRowInField ? wallMap[fin_y / CellSize] : nullptr;
			const int *clearRow = pmap[clear_y];
			const uint8_t *clearWalls = wallMap[clear_y / CellSize];
			const int low = std::max(clear_x - rt, 0), high = std::min(clear_x + rt - 1, FieldWidth - 1);
			for (int j = clear_x + s; j >= low && j <= high; j += s)
			{
				const int cell = j / CellSize;
				if (finRow && (TYP(finRow[j]) != t || finWalls[cell]))
				{
					r = DoMove(i, x, y, (float)j, fin_yf);
					if (r == 1)
					{
						moved = true;
						break;
					}
					if (r || !part.type)
						return;
				}
				if (clear_y != fin_y && (TYP(clearRow[j]) != t || clearWalls[cell]))
				{
					r = DoMove(i, x, y, (float)j, clear_yf);
					if (r == 1)
					{
						moved = true;
						break;
					}
					if (r || !part.type)
						return;
				}
				const int wall = clearWalls[cell];
				if (TYP(clearRow[j]) != t || (wall && wall != WL_STREAM))
					break;
			}
		}
		if (!moved)
		{
			settle();
			return;
		}
		// Sink from the new place through the liquid's own kind.
		const int d = part.vy > 0 ? 1 : -1;
		const int nx = RoundPixel(part.x), ny = RoundPixel(part.y);
		if (InField(nx, ny))
		{
			for (int k = 1; k <= rt; k++)
			{
				int py = ny + k * d;
				if (py < 0 || py >= FieldHeight)
					break;
				int pt = TYP(pmap[py][nx]);
				int wall = wallMap[py / CellSize][nx / CellSize];
				if (pt == t && !wall)
					continue;
				r = DoMove(i, nx, ny, (float)nx, (float)py);
				if (r || !part.type)
					break;
				if (pt != t || wall != WL_STREAM)
					break;
			}
		}
		collide();
		return;
	}

	if (fabsf(gx * part.vx + gy * part.vy) > fabsf(gy * part.vx - gx * part.vy))
	{
		// Spreading across gravity of any direction, then sinking along it.
		float px = clear_xf, py = clear_yf;
		float pgx = 0.0f, pgy = 0.0f;
		bool moved = false;
		for (int k = 0; k < reach; k++)
		{
			float ggx, ggy;
			GravityAt(*this, RoundPixel(px), RoundPixel(py), el.Gravity, ggx, ggy);
			if (!ScaleGravity(ggx, ggy))
				break;
			if (k == 0)
			{
				px += s * ggy;
				py += -s * ggx;
			}
			else
			{
				px += s * (2 * ggy - pgy);
				py += -s * (2 * ggx - pgx);
			}
			pgx = ggx;
			pgy = ggy;
			int ix = RoundPixel(px), iy = RoundPixel(py);
			if (!InField(ix, iy))
				break;
			int pt = typeAt(ix, iy);
			int wall = wallAt(ix, iy);
			if (pt != t || wall)
			{
				r = DoMove(i, x, y, px, py);
				if (r < 0 || !part.type)
					return;
				if (r == 1)
				{
					moved = true;
					break;
				}
				if (pt != t || wall != WL_STREAM)
					break;
			}
		}
		if (!moved)
		{
			settle();
			return;
		}
		for (int k = 0; k < reach; k++)
		{
			float ggx, ggy;
			GravityAt(*this, RoundPixel(px), RoundPixel(py), el.Gravity, ggx, ggy);
			if (!ScaleGravity(ggx, ggy))
				break;
			px += ggx;
			py += ggy;
			int ix = RoundPixel(px), iy = RoundPixel(py);
			if (!InField(ix, iy))
				break;
			int pt = typeAt(ix, iy);
			int wall = wallAt(ix, iy);
			if (pt != t || wall)
			{
				r = DoMove(i, RoundPixel(part.x), RoundPixel(part.y), px, py);
				if (r || !part.type)
					break;
				if (pt != t || wall != WL_STREAM)
					break;
			}
		}
		collide();
		return;
	}

	settle();
}
