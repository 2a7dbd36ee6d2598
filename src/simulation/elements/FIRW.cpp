// FIRW, element 69: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/FIRW.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/FireworkColours.h"

// Takes a firework through stages kept in tmp, at most one stage per update. A waiting grain that
// touches fire, plasma or THDR gets its speed from launch_direction and a life that times the
// flight. Once that life has run out tmp becomes 2, and the next update draws one palette colour
// and passes it to burst, which turns the firework into embers. Neither helper reads tmp, so FWRK
// can call them whatever its own stages are.
Element_FIRW::Element_FIRW()
{
	Identifier = "DEFAULT_PT_FIRW";
	Name = "FIRW";
	Colour = 0xFFA040;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.2f;
	AirDrag = 0.01f;
	AirLoss = 0.96f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 30;

	Weight = 55;
	Temperature = DefaultTemperatures[PT_FIRW];
	HeatConduct = 70;
	Description = "Fireworks! Colorful, set off by fire.";

	Properties = Zovuzi | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_FIRW::update;
	Graphics = &Element_FIRW::graphics;
}

void Element_FIRW::launch_direction(Simulation *sim, int x, int y, float particleGrav, float &gx, float &gy)
{
	sim->GetGravityField(x, y, particleGrav, 1.0f, gx, gy);
	// The squared length is tested, so a pull weaker than about 0.032 counts as no direction. With
	// FIRW's Gravity of 0.1 the added vector is 0.05 long, more than such a pull can cancel, so
	// update never divides by a zero length.
	if (gx * gx + gy * gy < 0.001f)
	{
		float angle = (sim->rng() % 6284) * 0.001f;
		gx += particleGrav * sinf(angle) * 0.5f;
		gy += particleGrav * cosf(angle) * 0.5f;
	}
}

int Element_FIRW::burst(Simulation *sim, int i, int x, int y, int colour)
{
	Particle *parts = sim->parts;
	// A failed creation still uses up one of the forty.
	for (int k = 0; k < 40; k++)
	{
		int e = sim->create_part(-3, x, y, PT_EMBR);
		if (e == -1)
			continue;
		float speed = (sim->rng() % 60 + 40) * 0.05f;
		float angle = (sim->rng() % 6284) * 0.001f;
		parts[e].vx = 0.5f * parts[i].vx + cosf(angle) * speed;
		parts[e].vy = 0.5f * parts[i].vy + sinf(angle) * speed;
		parts[e].ctype = colour;
		parts[e].tmp = 1;  // a coloured firework spark
		parts[e].life = sim->rng() % 40 + 70;
		parts[e].temp = (float)(sim->rng() % 500 + 5750);
		parts[e].dcolour = parts[i].dcolour;
	}
	sim->pressure[y / CellSize][x / CellSize] += 8.0f;
	// Must come after the loop, which reads this particle's velocity and dcolour for each ember.
	sim->kill_part(i);
	return 1;
}

// tmp: 0 waiting, 1 rising while life counts down, 2 or more bursting.
int Element_FIRW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	if (self.tmp <= 0)
	{
		bool lit = false;
		for (int rx = -1; rx <= 1 && !lit; rx++)
			for (int ry = -1; ry <= 1 && !lit; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				if (!r)
					continue;
				int rt = TYP(r);
				lit = rt == PT_FIRE || rt == PT_THDR || rt == PT_PLSM;
			}
		if (!lit)
			return 0;
		float gx, gy;
		launch_direction(sim, x, y, sim->elements[PT_FIRW].Gravity, gx, gy);
		self.tmp = 1;
		// One draw sets both flight time and speed, so faster fireworks also fly longer: r = 5
		// gives a life of 25 and a speed of 45 * 0.2 = 9.
		int r = sim->rng() % 10;
		self.life = r + 20;
		// A kick of speed (r + 40) / 5 straight against gravity.
		float k = (r + 40) * 0.2f / sqrtf(gx * gx + gy * gy);
		self.vx -= gx * k;
		self.vy -= gy * k;
		return 0;
	}
	if (self.tmp == 1)
	{
		if (self.life <= 0)
			self.tmp = 2;
		else
			self.flags &= ~FLAG_STAGNANT;
		return 0;
	}
	return burst(sim, i, x, y, FireworkColour(sim->rng() % FireworkColourCount));
}

int Element_FIRW::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	if (cpart->tmp > 0)
		*pixel_mode |= PixelMode::Glow;
	return 0;
}
