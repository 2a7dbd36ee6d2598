// STKM, element 55: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/STKM.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <algorithm>

Element_STKM::Element_STKM()
{
	Identifier = "DEFAULT_PT_STKM";
	Name = "STKM";
	Colour = 0xFFE0A0;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	Advection = 0.5f;
	AirLoss = 0.2f;

	Hardness = 0;

	Temperature = DefaultTemperatures[PT_STKM];
	HeatConduct = 0;
	Description = "Stickman. Don't kill him! Control with the arrow keys.";

	// No state bit: a figure is none of zovuzi, liquid, solid or gas.
	Properties = NotDrawnType;

	HighTemperature = 620.0f;
	HighTemperatureTransition = PT_FIRE;

	Update = &Element_STKM::update;
	Graphics = &Element_STKM::graphics;
}

namespace
{
// Offsets into playerst::legs: each point is current x, y, previous x, y.
constexpr int Knee1 = 0, Foot1 = 4, Knee2 = 8, Foot2 = 12;
// Offsets into playerst::legAccel: x, y of each point.
constexpr int Knee1Accel = 0, Foot1Accel = 2, Knee2Accel = 4, Foot2Accel = 6;

constexpr int CommandLeft = 0x01, CommandRight = 0x02, CommandUp = 0x04, CommandUse = 0x08;
constexpr int CarryAir = Simulation::AirPuff;

// Float to pixel, truncating toward zero. A leg point far outside the field (or NaN) maps to
// -1, which every field test refuses, instead of an undefined conversion.
inline int Trunc(float v)
{
	if (!(v > -1.0e6f && v < 1.0e6f))
		return -1;
	return (int)v;
}

inline int Round(float v)
{
	return Trunc(v + 0.5f);
}

// A leg point stands on something when it lies in the field and the figure could not move
// into its pixel.
bool StandsOn(Simulation *sim, int type, const float *point)
{
	if (!(point[0] >= 0 && point[0] < FieldWidth && point[1] >= 0 && point[1] < FieldHeight))
		return false;
	return sim->eval_move(type, Trunc(point[0]), Trunc(point[1]), nullptr) == 0;
}

// The pick-up rule. Returns false only when it refused plasma because the figure flies on
// plasma jets.
bool PickUp(Simulation *sim, playerst *playerp, int t)
{
	if (t < 0 || t >= ElementSlots)
		return true;
	const Element &e = sim->elements[t];
	if (e.Falldown || (e.Properties & (Liquid | Gas | Energy)))
	{
		if (t == PT_PLSM && playerp->jetMode)
			return false;
		playerp->element = t;
	}
	else if (t == PT_LOVE || t == PT_LOLZ || t == CarryAir)
		playerp->element = t;
	if (t == PT_LIGH || t == PT_TESC)
		playerp->element = PT_LIGH;
	return true;
}

// One plasma jet puff at a leg point's pixel.
void Jet(Simulation *sim, int px, int py, float vx, float vy, int extraLife)
{
	int r = sim->create_part(-1, px, py, PT_PLSM);
	if (r < 0)
		return;
	sim->parts[r].vx = vx;
	sim->parts[r].vy = vy;
	sim->parts[r].life += extraLife;
}

// Pulls the two points a and b towards the rest length whose square is rest2 (factor in
// double, positions stored back as floats): a moves away from b by the stretch, then b follows
// the moved a.
void Spring(float *a, float *b, double rest2)
{
	float dx = a[0] - b[0];
	float dy = a[1] - b[1];
	double f = rest2 / ((double)dx * dx + (double)dy * dy + rest2) - 0.5;
	b[0] -= dx * f;
	b[1] -= dy * f;
	a[0] += (a[0] - b[0]) * f;
	a[1] += (a[1] - b[1]) * f;
}

// The head (the particle, moved through its velocity) and one knee, rest length 6.
void HeadSpring(Particle &head, float *knee)
{
	float dx = knee[0] - head.x;
	float dy = knee[1] - head.y;
	double f = 36.0 / ((double)dx * dx + (double)dy * dy + 36.0) - 0.5;
	head.vx -= dx * f;
	head.vy -= dy * f;
	knee[0] += dx * f;
	knee[1] += dy * f;
}

float Dist2(float ax, float ay, float bx, float by)
{
	return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}
}

int Element_STKM::update(UPDATE_FUNC_ARGS)
{
	run_stickman(&sim->player, UPDATE_FUNC_SUBCALL_ARGS);
	return 0;
}

int Element_STKM::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)cpart;
	(void)nx;
	(void)ny;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	// The renderer draws the figure from its record; the particle's own pixel stays empty.
	*pixel_mode = PixelMode::Figure;
	*cola = 0;
	*colr = 0;
	*colg = 0;
	*colb = 0;
	return 1;
}

void Element_STKM::STKM_set_element(Simulation *sim, playerst *playerp, int t)
{
	PickUp(sim, playerp, t);
}

void Element_STKM::STKM_init_legs(Simulation *sim, playerst *playerp, int i)
{
	int x = Round(sim->parts[i].x);
	int y = Round(sim->parts[i].y);
	const int offsets[4][2] = {{-1, 6}, {-3, 12}, {1, 6}, {3, 12}};
	for (int k = 0; k < 4; k++)
	{
		float px = (float)(x + offsets[k][0]);
		float py = (float)(y + offsets[k][1]);
		playerp->legs[4 * k] = px;
		playerp->legs[4 * k + 1] = py;
		playerp->legs[4 * k + 2] = px;
		playerp->legs[4 * k + 3] = py;
	}
	for (float &accel : playerp->legAccel)
		accel = 0;
	playerp->command = 0;
	playerp->lastCommand = 0;
	playerp->framesSinceEmit = 0;
}

void Element_STKM::STKM_interact(Simulation *sim, playerst *playerp, int i, int x, int y)
{
	if (!InField(x, y))
		return;
	Particle *parts = sim->parts;
	Particle &self = parts[i];
	if (!self.type)
		return;
	int r = sim->pmap[y][x];
	if (!r)
		return;
	Particle &other = parts[ID(r)];
	int t = TYP(r);
	const Element &e = sim->elements[t];

	// A figure carrying lightning is proof against sparks and heat.
	if (t == PT_SPRK && playerp->element != PT_LIGH)
		self.life -= 32 + (int)((double)sim->rng() * 20 / RAND_MAX);

	if (e.HeatConduct && (t != PT_HSWC || other.life == 10))
	{
		bool hot = other.temp >= 323.0f && playerp->element != PT_LIGH;
		bool cold = other.temp <= 243.0f;
		if ((hot || cold) && !(t == PT_PLSM && playerp->jetMode))
		{
			self.life -= 2;
			playerp->legAccel[Foot1Accel + 1] -= 1;
		}
	}

	if (e.Properties & HurtsFigures)
		self.life -= t == PT_ACID ? 5 : 1;
	if (e.Properties & Radioactive)
		self.life -= 1;

	if (t == PT_BHOL || t == PT_NBHL)
	{
		if (!sim->legacyEnable)
			other.temp = restrict_flt(other.temp + self.temp / 2, MinTemperature, MaxTemperature);
		sim->kill_part(i);
	}
	else if ((t == PT_PVOD && other.life == 10) || t == PT_VOID)
	{
		// Bit 0 of the void's tmp turns its ctype filter around: clear swallows only that type,
		// set swallows everything else.
		if (!other.ctype || (other.ctype == self.type) != (bool)(other.tmp & 1))
			sim->kill_part(i);
	}
	else if (t == PT_PRTI)
	{
		int channel = (int)((other.temp - 73.15f) / 100 + 1);
		if (channel < 0)
			channel = 0;
		else if (channel >= PortalChannels)
			channel = PortalChannels - 1;
		other.tmp = channel;
		Particle *places = sim->portalParticles[channel][1];
		for (int k = 0; k < PortalPlaces; k++)
		{
			if (places[k].type)
				continue;
			places[k] = self;
			// The figure lives on inside the portal: keep its record claimed and its fighter
			// counted, which kill_part would give up.
			uint8_t fighters = sim->fighterCount;
			sim->kill_part(i);
			playerp->spawned = 1;
			if (places[k].type == PT_FIGH)
				sim->fighterCount = fighters;
			break;
		}
	}
}

int Element_STKM::run_stickman(playerst *playerp, UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	const int type = self.type;
	float *legs = playerp->legs;
	float *accel = playerp->legAccel;

	if (self.ctype > 0 && self.ctype < ElementSlots && sim->elements[self.ctype].Enabled)
		PickUp(sim, playerp, self.ctype);

	playerp->framesSinceEmit++;

	// Cold hurts; a figure below body heat warms itself up.
	float temp = self.temp;
	if (temp < 243.0f)
		self.life = SaturatingAdd(self.life, -1);
	else if (temp < 309.6f)
		self.temp = temp + 1;

	// Death: the figure bursts into its element on the border of the 5 x 5 square around it.
	if (self.life < 1 || (sim->pressure[y / CellSize][x / CellSize] >= 4.5f && playerp->element != CarryAir))
	{
		for (int r = -2; r <= 1; r++)
		{
			sim->create_part(-1, x + r, y - 2, playerp->element);
			sim->create_part(-1, x + r + 1, y + 2, playerp->element);
			sim->create_part(-1, x - 2, y + r + 1, playerp->element);
			sim->create_part(-1, x + 2, y + r, playerp->element);
		}
		sim->kill_part(i);
		return 1;
	}

	// Gravity felt by the figure.
	float gx, gy;
	if (sim->gravityMode == 2)
	{
		float dx = self.x - FieldWidth / 2;
		float dy = self.y - FieldHeight / 2;
		float k = 0.01f - hypotf(dx, dy);
		gx = dx / k;
		gy = dy / k;
	}
	else if (sim->gravityMode == 1)
		gx = gy = 0;
	else
	{
		gx = 0;
		gy = 1;
	}
	{
		int cx = Trunc(self.x) / CellSize, cy = Trunc(self.y) / CellSize;
		gx += sim->gravX[cy][cx];
		gy += sim->gravY[cy][cx];
	}

	// Thrust direction: against gravity, or, without weight, against the figure's own motion.
	float m = std::max(fabsf(gx), fabsf(gy));
	bool weightless = false;
	float nx = 0, ny = 1;
	float ddx = gx, ddy = gy;
	if (m < 0.001f)
	{
		weightless = true;
		ddx = -self.vx;
		ddy = -self.vy;
		m = std::max(fabsf(self.vx), fabsf(self.vy));
	}
	if (m >= 0.001f)
	{
		float len = hypotf(ddx, ddy);
		nx = ddx / len;
		ny = ddy / len;
	}
	const float c1 = weightless ? 0.35f : 0.3f;
	const float c2 = weightless ? 0.15f : 0.45f;

	// The head is held up against gravity; the legs carry the weight.
	self.vx -= gx * 0.9f;
	self.vy -= gy * 0.9f;

	for (int k = 0; k < 4; k++)
	{
		float *p = legs + 4 * k;
		float ax = accel[2 * k], ay = accel[2 * k + 1];
		if (k == 1 || k == 3)
		{
			ax += gx;
			ay += gy;
		}
		float newX = 2 * p[0] - p[2] + ax * 0.9f * 0.9f;
		float newY = 2 * p[1] - p[3] + ay * 0.9f * 0.9f;
		p[2] = p[0];
		p[3] = p[1];
		p[0] = newX;
		p[1] = newY;
	}

	// Which foot is the rear one: measured from a point beside the feet, across gravity.
	float mx = (legs[Foot1] + legs[Foot2]) / 2 - gy;
	float my = (legs[Foot1 + 1] + legs[Foot2 + 1]) / 2 + gx;
	float d1 = Dist2(legs[Foot1], legs[Foot1 + 1], mx, my);
	float d2 = Dist2(legs[Foot2], legs[Foot2 + 1], mx, my);

	for (int k = 0; k < 8; k++)
		accel[k] = 0;

	const int command = playerp->command;
	if (command & CommandLeft)
	{
		int foot = d1 > d2 ? Foot1 : Foot2;
		int footAccel = d1 > d2 ? Foot1Accel : Foot2Accel;
		if (StandsOn(sim, type, legs + foot))
		{
			accel[footAccel] = -3 * gy - 3 * gx;
			accel[footAccel + 1] = 3 * gx - 3 * gy;
			accel[Knee1Accel] = -gy;
			accel[Knee1Accel + 1] = gx;
		}
		else if (playerp->jetMode)
		{
			self.vx -= ny * 0.35f;
			self.vy += nx * 0.35f;
			accel[Foot1Accel] -= ny * 0.15f;
			accel[Foot1Accel + 1] += nx * 0.15f;
			accel[Foot2Accel] -= ny * 0.15f;
			accel[Foot2Accel + 1] += nx * 0.15f;
			Jet(sim, Trunc(legs[Foot1]), Trunc(legs[Foot1 + 1]), self.vx + ny * 25, self.vy - nx * 25, 30);
			if (!(command & CommandRight))
				Jet(sim, Trunc(legs[Foot2]), Trunc(legs[Foot2 + 1]), self.vx + ny * 25, self.vy - nx * 25, 30);
		}
	}
	if (command & CommandRight)
	{
		int foot = d1 < d2 ? Foot1 : Foot2;
		int footAccel = d1 < d2 ? Foot1Accel : Foot2Accel;
		if (StandsOn(sim, type, legs + foot))
		{
			accel[footAccel] = 3 * gy - 3 * gx;
			accel[footAccel + 1] = -3 * gx - 3 * gy;
			accel[Knee1Accel] = gy;
			accel[Knee1Accel + 1] = -gx;
		}
		else if (playerp->jetMode)
		{
			self.vx += ny * 0.35f;
			self.vy -= nx * 0.35f;
			accel[Foot1Accel] += ny * 0.15f;
			accel[Foot1Accel + 1] -= nx * 0.15f;
			accel[Foot2Accel] += ny * 0.15f;
			accel[Foot2Accel + 1] -= nx * 0.15f;
			if (!(command & CommandLeft))
				Jet(sim, Trunc(legs[Foot1]), Trunc(legs[Foot1 + 1]), self.vx - ny * 25, self.vy + nx * 25, 30);
			Jet(sim, Trunc(legs[Foot2]), Trunc(legs[Foot2 + 1]), self.vx - ny * 25, self.vy + nx * 25, 30);
		}
	}
	if ((command & CommandLeft) && (command & CommandRight) && playerp->jetMode)
	{
		// Both jets against each other: the figure hovers.
		self.vx /= 2;
		self.vy /= 2;
		accel[Foot1Accel] = accel[Foot1Accel + 1] = 0;
		accel[Foot2Accel] = accel[Foot2Accel + 1] = 0;
	}

	if (command & CommandUp)
	{
		if (!playerp->jetMode)
		{
			if (StandsOn(sim, type, legs + Foot1) || StandsOn(sim, type, legs + Foot2))
			{
				self.vx -= 4 * gx;
				self.vy -= 4 * gy;
				accel[Foot1Accel] -= gx;
				accel[Foot1Accel + 1] -= gy;
				accel[Foot2Accel] -= gx;
				accel[Foot2Accel + 1] -= gy;
			}
		}
		else
		{
			self.vx -= nx * c1;
			self.vy -= ny * c1;
			accel[Foot1Accel] -= nx * c2;
			accel[Foot1Accel + 1] -= ny * c2;
			accel[Foot2Accel] -= nx * c2;
			accel[Foot2Accel + 1] -= ny * c2;
			Jet(sim, Trunc(legs[Foot1]), Trunc(legs[Foot1 + 1]) + 1, self.vx + nx * 30, self.vy + ny * 30, 10);
			Jet(sim, Trunc(legs[Foot2]), Trunc(legs[Foot2 + 1]) + 1, self.vx + nx * 30, self.vy + ny * 30, 10);
		}
	}

	// Feet standing in a detector wall power its network.
	{
		int rx = Round(legs[Foot1]), ry = Round(legs[Foot1 + 1]);
		if (InField(rx, ry) && sim->wallMap[ry / CellSize][rx / CellSize] == WL_DETECT)
			sim->set_emap(Trunc(legs[Foot1]) / CellSize, Trunc(legs[Foot1 + 1]) / CellSize);
		rx = Round(legs[Foot2]);
		ry = Round(legs[Foot2 + 1]);
		if (InField(rx, ry) && sim->wallMap[ry / CellSize][rx / CellSize] == WL_DETECT)
			sim->set_emap(rx / CellSize, ry / CellSize);
	}

	// What the figure touches within two pixels.
	for (int dx = -2; dx <= 2; dx++)
		for (int dy = -2; dy <= 2; dy++)
		{
			if (!dx && !dy)
				continue;
			int px = x + dx, py = y + dy;
			if (px < 0 || px >= FieldWidth || py < 1 || py >= FieldHeight)
				continue;
			int r = pmap[py][px];
			if (!r)
				r = sim->photons[py][px];
			int wall = sim->wallMap[py / CellSize][px / CellSize];
			if (!r && !wall)
				continue;
			int t = TYP(r);

			if (PickUp(sim, playerp, t))
			{
				if (t == PT_NEUT)
				{
					if (self.life > 100)
						self.life = (int)(self.life * 0.9);
					else
						self.life -= (102 - self.life) / 2;
					sim->kill_part(ID(r));
				}
				if (t == PT_PLNT && self.life < 100)
				{
					self.life = self.life > 95 ? 100 : self.life + 5;
					sim->kill_part(ID(r));
				}
			}

			if (wall == WL_GRAV)
				playerp->jetMode = 1;
			else if (wall == WL_EHOLE)
				playerp->jetMode = 0;
			else if (wall == WL_FAN)
				playerp->element = CarryAir;

			if (t == PT_PRTI)
				STKM_interact(sim, playerp, i, px, py);

			if (!self.type)
				return 1;
		}

	if (command & CommandUse)
	{
		const int dir = playerp->Direction();
		int ex = x + 3 * dir;
		int ey = y - (playerp->lastCommand ? 0 : 3) - (1 + 2 * (sim->rng() % 2));
		// Above the top edge there is nothing to strike.
		bool solid = InField(ex, ey) && (sim->elements[TYP(pmap[ey][ex])].Properties & Solid);
		const int element = playerp->element;
		if (solid)
		{
			sim->create_part(-1, ex, ey, PT_SPRK);
			playerp->framesSinceEmit = 0;
		}
		else if (element == PT_LIGH && playerp->framesSinceEmit < 30)
		{
			// Lightning needs time to recharge.
		}
		else if (element == CarryAir)
		{
			for (int j = 0; j < 9; j++)
				for (int k = -4; k <= 4; k++)
					sim->create_part(-2, ex + 3 * dir + j - 4, ey + k, CarryAir);
		}
		else
		{
			int np = sim->create_part(-1, ex, ey, element);
			if (np >= 0)
			{
				playerp->framesSinceEmit = 0;
				Particle &emitted = parts[np];
				if (element == PT_LIGH)
				{
					float angle;
					if (gx == 0 && gy == 0)
						angle = (float)(sim->rng() % 360);
					else
						angle = (float)(atan2(gx, gy) * 180 / M_PI);
					if (playerp->lastCommand & CommandLeft)
						angle += 180;
					if (angle > 360)
						angle -= 360;
					if (angle < 0)
						angle += 360;
					emitted.tmp = (int)angle;
					emitted.life = sim->rng() % 8 + 14;
					emitted.temp = (float)(emitted.life * 100 / 2.5);
					emitted.tmp2 = 1;
				}
				else if (element == PT_PHOT)
				{
					int s = abs(sim->rng() % 3 - 1);
					if (!s)
						sim->kill_part(np);
					else
					{
						emitted.vy = 0;
						emitted.vx = (playerp->lastCommand & (CommandLeft | CommandRight)) ? (float)(3 * dir) : 3.0f;
					}
				}
				else
				{
					emitted.vx += gy * 5 * dir;
					emitted.vy -= gx * 5 * dir;
					// Recoil.
					self.vx += emitted.vx * sim->elements[element].Weight / -1000.0f;
				}
			}
		}
	}

	// Leg springs: thighs and shins keep their lengths.
	Spring(legs + Knee1, legs + Foot1, 25.0);
	Spring(legs + Knee2, legs + Foot2, 25.0);
	HeadSpring(self, legs + Knee1);
	HeadSpring(self, legs + Knee2);

	// A foot that went into something solid goes back.
	for (int foot : {Foot1, Foot2})
		if (StandsOn(sim, type, legs + foot))
		{
			legs[foot] = legs[foot + 2];
			legs[foot + 1] = legs[foot + 3];
		}

	// Keep the legs from crossing into one another.
	if (gx != 0 || gy != 0)
	{
		float s = 0.2f / hypotf(gx, gy);
		float a = -gy * s, b = gx * s;
		if (Dist2(legs[Foot1], legs[Foot1 + 1], legs[Foot2], legs[Foot2 + 1]) < 16)
		{
			accel[Foot1Accel] -= a;
			accel[Foot1Accel + 1] -= b;
			accel[Foot2Accel] += a;
			accel[Foot2Accel + 1] += b;
		}
		if (Dist2(legs[Knee1], legs[Knee1 + 1], legs[Knee2], legs[Knee2 + 1]) < 16)
		{
			accel[Knee1Accel] -= a;
			accel[Knee1Accel + 1] -= b;
			accel[Knee2Accel] += a;
			accel[Knee2Accel + 1] += b;
		}
	}

	STKM_interact(sim, playerp, i, Round(legs[Foot1]), Round(legs[Foot1 + 1]));
	STKM_interact(sim, playerp, i, Round(legs[Foot2]), Round(legs[Foot2 + 1]));
	STKM_interact(sim, playerp, i, Round(legs[Foot1]), Trunc(legs[Foot1 + 1]));
	STKM_interact(sim, playerp, i, Round(legs[Foot2]), Trunc(legs[Foot2 + 1]));

	if (!self.type)
		return 1;
	self.ctype = playerp->element;
	return 0;
}
