// FIRE, element 4: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/FIRE.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/WallType.h"

Element_FIRE::Element_FIRE()
{
	Identifier = "DEFAULT_PT_FIRE";
	Name = "FIRE";
	Colour = 0xFF1000;
	MenuVisible = 1;
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;

	Advection = 0.9f;
	AirDrag = 0.04f;
	AirLoss = 0.97f;
	Loss = 0.2f;
	Collision = 0.0f;
	Gravity = -0.1f;
	Diffusion = 0.0f;
	HotAir = 0.001f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 2;
	Temperature = DefaultTemperatures[PT_FIRE];
	HeatConduct = 88;
	Description = "Ignites flammable materials. Heats air.";

	Properties = Gas | LifeCountdown | DiesAtZeroLife;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 2773.0f;
	HighTemperatureTransition = PT_PLSM;

	Update = &Element_FIRE::update;
	Graphics = &Element_FIRE::graphics;
}

int Element_FIRE::update(UPDATE_FUNC_ARGS)
{
	(void)otherNeighbours;
	// The caller's element decides every rule below, even after burn-out has changed the particle.
	const int t = parts[i].type;

	if ((t == PT_FIRE || t == PT_PLSM) && parts[i].life <= 1)
	{
		if (t == PT_PLSM && parts[i].ctype == PT_NBLE)
		{
			// Ionised noble gas falls back into the gas it came from.
			sim->part_change_type(i, x, y, PT_NBLE);
			parts[i].life = 0;
		}
		else if ((parts[i].tmp & 3) == 3)
		{
			// A flame fed by both hydrogen and oxygen leaves water behind.
			sim->part_change_type(i, x, y, PT_DSTW);
			parts[i].life = 0;
			parts[i].ctype = PT_FIRE;
		}
		else if (t == PT_FIRE && parts[i].temp < 625.0f)
		{
			sim->part_change_type(i, x, y, PT_SMKE);
			parts[i].life = sim->rng() % 20 + 250;
		}
	}

	// No bounds tests: every particle that runs this step lies at least four pixels inside the
	// field, so the 5x5 square stays on the map.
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

			if (rt == PT_THRM && (t == PT_FIRE || t == PT_PLSM || t == PT_LAVA))
			{
				int v = sim->rng() % 500;
				sim->part_change_type(n, x + rx, y + ry, PT_LAVA);
				if (v == 0)
				{
					parts[n].ctype = PT_BMTL;
					parts[n].temp = 3500.0f;
					sim->pressure[(y + ry) / CellSize][(x + rx) / CellSize] += 50.0f;
				}
				else
				{
					parts[n].life = 400;
					parts[n].ctype = PT_THRM;
					parts[n].temp = 3500.0f;
					parts[n].tmp = 20;
				}
				continue;
			}

			if (rt == PT_COAL || rt == PT_BCOL)
			{
				if (t == PT_FIRE || t == PT_PLSM)
				{
					// Hastens coal into its own burning countdown.
					if (parts[n].life > 100 && sim->rng() % 500 == 0)
						parts[n].life = 99;
				}
				else if (t == PT_LAVA)
				{
					// Molten iron takes up the carbon and becomes steel.
					if (parts[i].ctype == PT_IRON && sim->rng() % 500 == 0)
					{
						parts[i].ctype = PT_METL;
						sim->kill_part(n);
					}
				}
			}
			else if (t == PT_LAVA)
			{
				if (rt == PT_LAVA && parts[i].ctype == PT_QRTZ)
				{
					float p = std::max(10.0f * sim->pressure[y / CellSize][x / CellSize], 0.0f);
					if (parts[n].ctype == PT_CLST && parts[i].temp >= sim->elements[PT_CRMC].HighTemperature + p + 50.0f)
					{
						parts[i].ctype = PT_CRMC;
						parts[n].ctype = PT_CRMC;
					}
				}
				else if (rt == PT_HEAC && parts[i].ctype == PT_HEAC)
				{
					if (parts[n].temp > sim->elements[PT_HEAC].HighTemperature && sim->rng() % 200)
					{
						sim->part_change_type(n, x + rx, y + ry, PT_LAVA);
						parts[n].ctype = PT_HEAC;
					}
				}
			}

			// Ignition. Only a neighbour with open space beside the flame, or an explosive one, can
			// catch; the chance is drawn only for those that are flammable at all.
			const Element &burning = sim->elements[rt];
			if (!(freeNeighbours > 0 || burning.Explosive))
				continue;
			int flammable = burning.Flammable;
			if (!flammable)
				continue;
			if (!(sim->rng() % 1000 < (long long)flammable + SaturatingInt(10.0f * sim->pressure[(y + ry) / CellSize][(x + rx) / CellSize])))
				continue;
			if (t == PT_SPRK && (rt == PT_RBDM || rt == PT_LRBD || rt == PT_INSL))
				continue;
			if (t == PT_PHOT && rt == PT_INSL)
				continue;
			if (rt == PT_SPNG && parts[n].life != 0)
				continue;
			sim->part_change_type(n, x + rx, y + ry, PT_FIRE);
			parts[n].temp = restrict_flt(sim->elements[PT_FIRE].Temperature + (flammable / 2), MinTemperature, MaxTemperature);
			parts[n].life = sim->rng() % 80 + 180;
			parts[n].ctype = 0;
			parts[n].tmp = 0;
			if (burning.Explosive)
				sim->pressure[y / CellSize][x / CellSize] += 0.25f;
		}

	if (t != PT_SPRK && sim->legacyEnable)
		updateLegacy(UPDATE_FUNC_SUBCALL_ARGS);
	return 0;
}

int Element_FIRE::updateLegacy(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	const int t = parts[i].type;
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
			int cx = (x + rx) / CellSize, cy = (y + ry) / CellSize;

			// Walls shield what lies under them; the streamline wall is only a marker.
			int wall = sim->wallMap[cy][cx];
			if (wall && wall != WL_STREAM)
				continue;

			int lpv = SaturatingInt(sim->pressure[cy][cx]);
			if (lpv < 1)
				lpv = 1;

			int meltable = sim->elements[rt].Meltable;
			if (meltable && !(t == PT_SPRK && (rt == PT_RBDM || rt == PT_LRBD)))
			{
				// Flames are too cool for metals, salt and the circuit materials; only lava melts them.
				if ((t == PT_PLSM || t == PT_FIRE) &&
				    (rt == PT_METL || rt == PT_SALT || rt == PT_BMTL || rt == PT_BRMT || rt == PT_PSCN ||
				     rt == PT_NSCN || rt == PT_NTCT || rt == PT_PTCT || rt == PT_ETRD || rt == PT_INWR ||
				     rt == PT_IRON))
					continue;
				if (sim->rng() % 1000 < (long long)lpv * meltable)
				{
					if (t == PT_LAVA && parts[i].life <= 0)
					{
						// Spent lava cools into stone on what it would have melted.
						parts[i].life = 0;
						parts[i].ctype = 0;
						sim->part_change_type(i, x, y, PT_STNE);
						return 1;
					}
					if (rt == PT_BRMT)
						parts[n].ctype = PT_BMTL;
					else if (rt == PT_SAND)
						parts[n].ctype = PT_GLAS;
					else
						parts[n].ctype = rt;
					sim->part_change_type(n, x + rx, y + ry, PT_LAVA);
					parts[n].life = sim->rng() % 120 + 240;
				}
			}

			if (rt == PT_WATR || rt == PT_DSTW || rt == PT_SLTW)
			{
				if (t == PT_LAVA)
				{
					sim->kill_part(n);
					parts[i].life = 0;
					parts[i].ctype = 0;
					sim->part_change_type(i, x, y, PT_STNE);
				}
				else if (t == PT_FIRE)
				{
					sim->kill_part(n);
					sim->kill_part(i);
					return 1;
				}
			}
			else if (rt == PT_ICEI || rt == PT_SNOW)
			{
				if (t == PT_LAVA)
				{
					sim->part_change_type(n, x + rx, y + ry, PT_WATR);
					parts[i].life = 0;
					sim->part_change_type(i, x, y, PT_STNE);
				}
				else if (t == PT_FIRE)
				{
					sim->part_change_type(n, x + rx, y + ry, PT_WATR);
					sim->kill_part(i);
					return 1;
				}
			}
		}
	return 0;
}

void Element_FIRE::gradientColour(const unsigned char *gradient, const Particle *cpart, int *colr, int *colg, int *colb,
	int *firea, int *firer, int *fireg, int *fireb)
{
	// Byte offset of the entry.
	int k = (int)restrict_flt(3.0f * restrict_flt((float)cpart->life, 0.0f, 200.0f), 0.0f, 597.0f);
	*colr = gradient[k];
	*colg = gradient[k + 1];
	*colb = gradient[k + 2];
	*firea = 255;
	*firer = *colr;
	*fireg = *colg;
	*fireb = *colb;
}

int Element_FIRE::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx;
	(void)ny;
	(void)cola;
	gradientColour(ren->flameGradient, cpart, colr, colg, colb, firea, firer, fireg, fireb);
	// Only the fire glow, no flat point.
	*pixel_mode = PixelMode::FireAdd;
	return 0;
}
