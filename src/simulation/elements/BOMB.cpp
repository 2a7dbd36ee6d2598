// BOMB, element 129: its property record, update rule and graphics rule.
#include "simulation/elements/BOMB.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_BOMB::Element_BOMB()
{
	Identifier = "DEFAULT_PT_BOMB";
	Name = "BOMB";
	Colour = 0xFFF288;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_BOMB];
	HeatConduct = 29;
	Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";

	Properties = Zovuzi | EmberSafe;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 10000.0f;
	HighTemperatureTransition = NoTransition;

	Update = &Element_BOMB::update;
	Graphics = &Element_BOMB::graphics;
}

namespace
{
// What a bomb neither reacts to nor destroys.
bool Indestructible(int t)
{
	return t == PT_CLNE || t == PT_DMND || t == PT_PCLN || t == PT_BCLN || t == PT_VIBR;
}
}

int Element_BOMB::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	bool triggered = false;
	for (int rx = -1; rx <= 1 && !triggered; rx++)
		for (int ry = -1; ry <= 1 && !triggered; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (!Indestructible(rt) && rt != PT_BOMB && rt != PT_EMBR)
				triggered = true;
		}
	if (!triggered)
		return 0;

	// The bomb's own pixel counts as empty for the blast: it gets a flash like the rest, and the
	// bomb is not killed through the map.
	pmap[y][x] = 0;

	// Core: everything destructible within radius 8 becomes a two-frame white flash.
	for (int ry = -8; ry <= 8; ry++)
		for (int rx = -8; rx <= 8; rx++)
		{
			int nx = x + rx, ny = y + ry;
			if (ry * ry / 64.0 + rx * rx / 64.0 > 1.0)
				continue;
			if (nx < 1 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight)
				continue;
			int r = pmap[ny][nx];
			if (Indestructible(TYP(r)))
				continue;
			if (r)
				sim->kill_part(ID(r));
			sim->pressure[ny / CellSize][nx / CellSize] += 0.1f;
			int flash = sim->create_part(-3, nx, ny, PT_EMBR);
			if (flash != -1)
			{
				parts[flash].tmp = 2;
				parts[flash].life = 2;
				parts[flash].temp = MaxTemperature;
			}
		}

	// Ring: flying embers out to radius 9, wherever the core left a pixel empty.
	for (int ry = -9; ry <= 9; ry++)
		for (int rx = -9; rx <= 9; rx++)
		{
			int nx = x + rx, ny = y + ry;
			if (ry * ry / 81.0 + rx * rx / 81.0 > 1.0)
				continue;
			if (nx < 0 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight || pmap[ny][nx])
				continue;
			int ember = sim->create_part(-3, nx, ny, PT_EMBR);
			if (ember != -1)
			{
				parts[ember].tmp = 0;
				parts[ember].life = 50;
				parts[ember].temp = MaxTemperature;
				parts[ember].vx = (float)(sim->rng() % 40 - 20);
				parts[ember].vy = (float)(sim->rng() % 40 - 20);
			}
		}

	sim->kill_part(i);
	return 1;
}

int Element_BOMB::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	*pixel_mode |= PixelMode::Flare;
	return 1;
}
