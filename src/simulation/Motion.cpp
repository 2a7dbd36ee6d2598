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
#include "simulation/GravityModes.h"

namespace
{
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
	GravityModePull(sim.gravityMode, g, x, y, gx, gy);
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

// Fast particles walk their path two pixels at a time so that they stop in front of the first
// thing in the way instead of jumping over it.
__attribute__((noinline)) void WalkPath(Simulation &sim, int i, int t, int x, int y, float mv, MoveTarget &to)
{
	Particle &part = sim.parts[i];
	if (mv > 10000.0f)
	{
		part.vx *= 10000.0f / mv;
		part.vy *= 10000.0f / mv;
		mv = 10000.0f;
	}
	const float dx = 2 * part.vx / mv;
	const float dy = 2 * part.vy / mv;
	const bool inEHole = sim.wallMap[y / CellSize][x / CellSize] == WL_EHOLE && !sim.wallPowerMap[y / CellSize][x / CellSize];
	float px = part.x, py = part.y;
	for (;;)
	{
		mv -= 2.0f;
		if (mv <= 0.0f)
		{
			to.fin_xf = part.x + part.vx;
			to.fin_yf = part.y + part.vy;
			if (sim.edgeMode == 2)
			{
				to.fin_xf = WrapCoordinate(to.fin_xf, LiveAreaMaxX);
				to.fin_yf = WrapCoordinate(to.fin_yf, LiveAreaMaxY);
			}
			to.fin_x = RoundPixel(to.fin_xf);
			to.fin_y = RoundPixel(to.fin_yf);
			to.clear_xf = to.fin_xf - dx;
			to.clear_yf = to.fin_yf - dy;
			to.clear_x = RoundPixel(to.clear_xf);
			to.clear_y = RoundPixel(to.clear_yf);
			return;
		}
		float nxf = px + dx, nyf = py + dy;
		if (sim.edgeMode == 2)
		{
			nxf = WrapCoordinate(nxf, LiveAreaMaxX);
			nyf = WrapCoordinate(nyf, LiveAreaMaxY);
		}
		int nx = RoundPixel(nxf), ny = RoundPixel(nyf);

		bool blocked;
		if (t == PT_PHOT)
			blocked = !sim.eval_move(PT_PHOT, nx, ny, nullptr) || sim.pmap[ny][nx];
		else
		{
			unsigned occupant;
			int result = sim.eval_move(t, nx, ny, &occupant);
			blocked = !result || (result == 1 && sim.can_move[t][TYP(occupant)] == 3);
		}
		if (!blocked)
		{
			// eval_move admitted the pixel, so it lies inside the field.
			int wall = sim.wallMap[ny / CellSize][nx / CellSize];
			bool unpoweredEHole = wall == WL_EHOLE && !sim.wallPowerMap[ny / CellSize][nx / CellSize];
			if (wall == WL_DESTROYALL || (inEHole && wall && wall != WL_EHOLE) || (wall == WL_EHOLE && unpoweredEHole != inEHole))
				blocked = true;
			else if (wall == WL_DETECT && sim.wallPowerMap[ny / CellSize][nx / CellSize] <= 7)
				sim.set_emap(nx / CellSize, ny / CellSize);
		}
		if (blocked)
		{
			to.fin_xf = nxf;
			to.fin_yf = nyf;
			to.fin_x = nx;
			to.fin_y = ny;
			to.clear_xf = px;
			to.clear_yf = py;
			to.clear_x = RoundPixel(px);
			to.clear_y = RoundPixel(py);
			return;
		}
		px = nxf;
		py = nyf;
	}
}

// Stick figures move freely; in loop edge mode the whole figure goes round with its body.
__attribute__((noinline)) void MoveFigure(Simulation &sim, int i, int t, int x, int y)
{
	Particle &part = sim.parts[i];
	float nxf = part.x + part.vx, nyf = part.y + part.vy;
	if (sim.edgeMode == 2)
	{
		float wx = WrapCoordinate(nxf, LiveAreaMaxX), wy = WrapCoordinate(nyf, LiveAreaMaxY);
		if (wx != nxf || wy != nyf)
		{
			playerst *figure = nullptr;
			if (t == PT_STKM)
				figure = &sim.player;
			else if (t == PT_STKM2)
				figure = &sim.player2;
			else if (part.tmp >= 0 && part.tmp < MaxFighters)
				figure = &sim.fighters[part.tmp];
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
		if (InField(x, y) && ID(sim.pmap[y][x]) == i)
			sim.pmap[y][x] = 0;
		if (nx < LiveAreaMin || nx > LiveAreaMaxX || ny < LiveAreaMin || ny > LiveAreaMaxY)
			sim.kill_part(i);
		else
			sim.pmap[ny][nx] = PMAP(i, t);
	}
}

// Energy particles fly straight, refract where they enter or leave glass, and reflect off what
// stops them.
__attribute__((noinline)) void MoveEnergy(Simulation &sim, int i, int t, int x, int y, bool stagnant, MoveTarget to)
{
	Particle &part = sim.parts[i];
	const Element *elements = sim.elements;
	if (t == PT_PHOT && (part.flags & FLAG_SKIPMOVE))
	{
		part.flags &= ~(FLAG_STAGNANT | FLAG_SKIPMOVE);
		return;
	}

	// Refraction where exactly one of the start and the target is glass.
	if (t == PT_PHOT && sim.eval_move(PT_PHOT, to.fin_x, to.fin_y, nullptr))
	{
		bool startGlass = IsGlass(TYP(sim.pmap[y][x]));
		bool targetGlass = IsGlass(TYP(sim.pmap[to.fin_y][to.fin_x]));
		if (startGlass != targetGlass)
		{
			float nrx, nry;
			if (!sim.get_normal_interp(PT_PHOT | Simulation::GlassSurfaceFlag, part.x, part.y, part.vx, part.vy, &nrx, &nry))
			{
				sim.kill_part(i);
				return;
			}
			// Glass disperses light: only a narrow band of the wavelengths goes on, and the
			// index depends on where that band lies.
			int c = part.ctype & 0x3FFFFFFF;
			if (!c)
			{
				sim.kill_part(i);
				return;
			}
			int high = 31 - __builtin_clz((unsigned)c);
			int low = __builtin_ctz((unsigned)c);
			int w;
			if (high - low <= 4)
				w = high + low;
			else
			{
				int r = sim.rng();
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
					sim.kill_part(i);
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
				to.fin_xf = part.x;
				to.fin_yf = part.y;
				to.fin_x = RoundPixel(to.fin_xf);
				to.fin_y = RoundPixel(to.fin_yf);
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
		if (!sim.DoMove(i, x, y, (float)to.fin_x, (float)to.fin_y) && part.type)
			sim.kill_part(i);
		return;
	}
	if (sim.DoMove(i, x, y, to.fin_xf, to.fin_yf) || !part.type)
		return;

	part.flags |= FLAG_STAGNANT;
	if (t == PT_NEUT && sim.rng() % 1000 < 100)
	{
		sim.kill_part(i);
		return;
	}
	int o = InField(to.fin_x, to.fin_y) ? sim.pmap[to.fin_y][to.fin_x] : 0;
	int ot = TYP(o);
	if ((ot == PT_PIPE || ot == PT_PPIP) && !(sim.parts[ID(o)].ctype & 0x1FF))
	{
		// An empty pipe swallows what hits it.
		Particle &pipe = sim.parts[ID(o)];
		pipe.ctype = t;
		pipe.temp = part.temp;
		pipe.tmp2 = part.life;
		pipe.pavg[0] = (float)part.tmp;
		pipe.pavg[1] = (float)part.ctype;
		sim.kill_part(i);
		return;
	}
	if (ot)
		part.ctype &= elements[ot].PhotonReflectWavelengths;

	float nrx, nry;
	if (sim.get_normal_interp(t, part.x, part.y, part.vx, part.vy, &nrx, &nry))
	{
		if (ot == PT_CRMC)
		{
			// Ceramic is rough: the normal is turned by a small random angle.
			float b = (sim.rng() % 101 - 50) * 0.01f;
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
			sim.kill_part(i);
	}
	else if (t != PT_NEUT)
		sim.kill_part(i);
}
}

// One attempt of the movement step: ordinary movers take the lean inline path in void and solid
// edge mode (a refusal that changed nothing counts as 0), the others go through do_move. Only
// the general path can change the mover's element; from then on every attempt takes do_move.
__attribute__((always_inline)) inline int Simulation::MoveAttempt(int i, int x, int y, float nxf, float nyf, int t, bool &ordinary, bool *refusedCleanly)
{
	if (__builtin_expect(ordinary, 1))
	{
		const int r = MoveOrdinary(i, x, y, nxf, nyf, RoundPixel(nxf), RoundPixel(nyf), t);
		if (refusedCleanly)
			*refusedCleanly = r == MoveRefusedCleanly;
		if (r == MoveRefusedCleanly)
			return 0;
		if (parts[i].type != t)
			ordinary = false;
		return r;
	}
	return do_move(i, x, y, nxf, nyf);
}

void Simulation::MoveParticle(int i, int t, int x, int y, int freeNeighbours, int otherNeighbours, float gx, float gy)
{
	using movement_inline::MoveKinds;
	using movement_inline::SpecialMover;
	Particle &part = parts[i];
	const PassElement &el = passElements[t];

	MoveTarget to;
	float mv = std::max(fabsf(part.vx), fabsf(part.vy));
	if (mv < 2.0f)
	{
		to.fin_xf = part.x + part.vx;
		to.fin_yf = part.y + part.vy;
		to.fin_x = RoundPixel(to.fin_xf);
		to.fin_y = RoundPixel(to.fin_yf);
		to.clear_xf = part.x;
		to.clear_yf = part.y;
		to.clear_x = x;
		to.clear_y = y;
	}
	else
		WalkPath(*this, i, t, x, y, mv, to);

	const bool stagnant = part.flags & FLAG_STAGNANT;
	part.flags &= ~FLAG_STAGNANT;

	if (el.flags & (PassFigure | PassEnergy))
	{
		if (el.flags & PassFigure)
			MoveFigure(*this, i, t, x, y);
		else
			MoveEnergy(*this, i, t, x, y, stagnant, to);
		return;
	}

	bool ordinary = edgeMode != 2 && !(MoveKinds.kind[t] & SpecialMover);
	const float collision = el.collision;
	int r;

	if (!el.falls)
	{
		r = MoveAttempt(i, x, y, to.fin_xf, to.fin_yf, t, ordinary);
		if (r || !part.type)
			return;
		// Bounce: mirror the blocked move on one axis, then on the other.
		const int nx = std::min(std::max(to.fin_x, x - 2), x + 2);
		const int ny = std::min(std::max(to.fin_y, y - 2), y + 2);
		r = MoveAttempt(i, x, y, (float)(2 * x - nx) + 0.25f, (float)ny + 0.25f, t, ordinary);
		if (r == 1)
		{
			part.vx *= collision;
			return;
		}
		if (r || !part.type)
			return;
		r = MoveAttempt(i, x, y, (float)nx + 0.25f, (float)(2 * y - ny) + 0.25f, t, ordinary);
		if (r == 1)
		{
			part.vy *= collision;
			return;
		}
		if (r || !part.type)
			return;
		part.vx *= collision;
		part.vy *= collision;
		return;
	}

	if (el.falls == 2 && waterEqualisation && rng() % 400 < 2)
	{
		if (!flood_water(x, y, i, y, part.flags & FLAG_WATEREQUAL))
			return;
		if (!part.type)
			return;
	}

	// A refusal that changed nothing is given again by the same pixel while nothing else has
	// changed: then the slide that ends in the pixel already refused is not tried.
	bool refusedCleanly = false;
	r = MoveAttempt(i, x, y, to.fin_xf, to.fin_yf, t, ordinary, &refusedCleanly);
	if (r || !part.type)
		return;

	// A move tried after the first was refused: one that goes ahead loses speed to the
	// collision, and any that did something (a move, a removal) ends the step. True then.
	// Inlined at each use: called through its closure it costs more than the common attempt.
	auto afterCollision = [&](float nxf, float nyf, bool *refused = nullptr) __attribute__((always_inline)) {
		r = MoveAttempt(i, x, y, nxf, nyf, t, ordinary, refused);
		if (r == 1)
		{
			part.vx *= collision;
			part.vy *= collision;
			return true;
		}
		return r || !part.type;
	};

	// Slide along the obstacle on one axis.
	if (to.fin_x != x)
	{
		bool slideRefusedCleanly = false;
		if (afterCollision(to.fin_xf, to.clear_yf, &slideRefusedCleanly))
			return;
		refusedCleanly &= slideRefusedCleanly;
	}
	if (to.fin_y != y && !(refusedCleanly && RoundPixel(to.clear_xf) == to.fin_x))
	{
		if (afterCollision(to.clear_xf, to.fin_yf))
			return;
	}

	// Try the two diagonals beside the direction of motion, the side chosen by chance.
	const int s = (rng() % 2) ? 1 : -1;
	const bool surrounded = to.clear_x == x && to.clear_y == y && !freeNeighbours && !otherNeighbours;
	if (!surrounded && (fabsf(part.vx) > 0.01f || fabsf(part.vy) > 0.01f))
	{
		float a = part.vx - part.vy * s;
		float b = part.vx * s + part.vy;
		float scale = 1.0f / std::max(fabsf(a), fabsf(b));
		a *= scale;
		b *= scale;
		if (afterCollision(to.clear_xf + a, to.clear_yf + b))
			return;
		if (afterCollision(to.clear_xf + b * s, to.clear_yf - a * s))
			return;
	}

	if (el.falls == 2)
		SpreadLiquid(i, t, x, y, to, s, stagnant, otherNeighbours, gx, gy, ordinary);
	else
		SettleAtClearPoint(i, t, x, y, to, ordinary);
}

// Stop at the last clear point; a particle that gets nowhere is marked stagnant.
__attribute__((always_inline)) inline void Simulation::SettleAtClearPoint(int i, int t, int x, int y, const MoveTarget &to, bool &ordinary)
{
	Particle &part = parts[i];
	int moved = 0;
	if (to.clear_x != x || to.clear_y != y)
	{
		moved = MoveAttempt(i, x, y, to.clear_xf, to.clear_yf, t, ordinary);
		if (moved < 0 || !part.type)
			return;
	}
	if (!moved)
		part.flags |= FLAG_STAGNANT;
	const float collision = passElements[t].collision;
	part.vx *= collision;
	part.vy *= collision;
}

// A liquid that found no way down looks sideways for one: along its row under plain downward
// gravity, across the gravity of any direction otherwise, and sinks from where it arrives.
__attribute__((noinline)) void Simulation::SpreadLiquid(int i, int t, int x, int y, const MoveTarget &to, int s, bool stagnant, int otherNeighbours, float gx, float gy, bool &ordinary)
{
	Particle &part = parts[i];
	const PassElement &el = passElements[t];
	const float fin_yf = to.fin_yf, clear_xf = to.clear_xf, clear_yf = to.clear_yf;
	const int fin_y = to.fin_y, clear_x = to.clear_x, clear_y = to.clear_y;
	auto collide = [&part, &el]() {
		part.vx *= el.collision;
		part.vy *= el.collision;
	};
	int r;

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
			int j = clear_x + s;
			// Through the liquid's own kind, with no walls about, nothing is tried and the walk
			// goes on: that stretch is crossed in one tight loop.
			if (finRow && passNoWalls)
				while (j >= low && j <= high && TYP(finRow[j]) == t && TYP(clearRow[j]) == t)
					j += s;
			for (; j >= low && j <= high; j += s)
			{
				const int cell = j / CellSize;
				if (finRow && (TYP(finRow[j]) != t || finWalls[cell]))
				{
					r = MoveAttempt(i, x, y, (float)j, fin_yf, t, ordinary);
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
					r = MoveAttempt(i, x, y, (float)j, clear_yf, t, ordinary);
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
			SettleAtClearPoint(i, t, x, y, to, ordinary);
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
				r = MoveAttempt(i, nx, ny, (float)nx, (float)py, t, ordinary);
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
			GravityAt(*this, RoundPixel(px), RoundPixel(py), el.gravity, ggx, ggy);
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
				r = MoveAttempt(i, x, y, px, py, t, ordinary);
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
			SettleAtClearPoint(i, t, x, y, to, ordinary);
			return;
		}
		for (int k = 0; k < reach; k++)
		{
			float ggx, ggy;
			GravityAt(*this, RoundPixel(px), RoundPixel(py), el.gravity, ggx, ggy);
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
				r = MoveAttempt(i, RoundPixel(part.x), RoundPixel(part.y), px, py, t, ordinary);
				if (r || !part.type)
					break;
				if (pt != t || wall != WL_STREAM)
					break;
			}
		}
		collide();
		return;
	}

	SettleAtClearPoint(i, t, x, y, to, ordinary);
}
