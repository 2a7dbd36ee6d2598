// NEUT, element 18: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/NEUT.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/FIRE.h"

Element_NEUT::Element_NEUT()
{
	Identifier = "DEFAULT_PT_NEUT";
	Name = "NEUT";
	Colour = 0x20E0FF;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Collision = -0.99f;
	Diffusion = 0.01f;
	HotAir = 0.002f;

	Hardness = 0;

	Weight = -1;
	Temperature = DefaultTemperatures[PT_NEUT];
	HeatConduct = 60;
	Description = "Neutrons. Interact with matter in odd ways.";

	Properties = Energy | LifeCountdown | DiesWhenCountdownEnds;

	Update = &Element_NEUT::update;
	Graphics = &Element_NEUT::graphics;
}

int Element_NEUT::update(UPDATE_FUNC_ARGS)
{
	// The pressure read once, before any reaction of this update changes it.
	// Rules with any field can push the pressure far out until the air step limits it again.
	const long long pressureFactor = SaturatingInt(sim->pressure[y / CellSize][x / CellSize]);

	// No bounds tests: a particle never stands within the four-pixel border. The neutron's own
	// pixel counts too: it is usually inside the matter it reacts with.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			const int n = ID(r);
			const int nx = x + rx, ny = y + ry;
			// A change keeps the neighbour's other fields; a creation gives it the new element's
			// start values.
			auto change = [&](int t) { sim->part_change_type(n, nx, ny, t); };
			auto create = [&](int t) { sim->create_part(n, nx, ny, t); };
			switch (TYP(r))
			{
			case PT_WATR:
			{
				int roll = sim->rng() % 20;
				if (roll <= 2)
					change(PT_DSTW);
				// Water moderates the neutron whether or not it changed.
				parts[i].vx = (float)(parts[i].vx * 0.995);
				parts[i].vy = (float)(parts[i].vy * 0.995);
				break;
			}
			case PT_ICEI:
			case PT_SNOW:
				parts[i].vx = (float)(parts[i].vx * 0.995);
				parts[i].vy = (float)(parts[i].vy * 0.995);
				break;
			case PT_PLUT:
			{
				int roll = sim->rng() % 1000;
				if (pressureFactor + 3 <= roll)
					break;
				int branch = sim->rng() % 3;
				if (branch != 0)
				{
					// The plutonium splits off another neutron that carries this one's momentum.
					create(PT_NEUT);
					parts[n].vx = 0.25f * parts[n].vx + parts[i].vx;
					parts[n].vy = 0.25f * parts[n].vy + parts[i].vy;
				}
				else
				{
					int product = sim->rng() % 3;
					create(product == 0 ? PT_URAN : PT_LAVA);
					parts[n].temp = MaxTemperature;
					if (parts[n].type == PT_LAVA)
					{
						parts[n].tmp = 100;
						parts[n].ctype = PT_PLUT;
					}
				}
				sim->pressure[y / CellSize][x / CellSize] += 10.0f;
				Element_FIRE::update(UPDATE_FUNC_SUBCALL_ARGS);
				break;
			}
			case PT_DEUT:
			{
				int roll = sim->rng() % 1000;
				if (pressureFactor + 4 + parts[n].life / 100 > roll)
				{
					const int compression = parts[n].life;
					float temp = restrict_flt(parts[n].temp + compression * 500.0f, MinTemperature, MaxTemperature);
					DeutExplosion(sim, compression, nx, ny, temp, PT_NEUT);
					sim->kill_part(n);
				}
				break;
			}
			case PT_GUNP:
			{
				int roll = sim->rng() % 200;
				if (roll <= 2)
					change(PT_DUST);
				break;
			}
			case PT_DYST:
			{
				int roll = sim->rng() % 200;
				if (roll <= 2)
					change(PT_YEST);
				break;
			}
			case PT_YEST:
				change(PT_DYST);
				break;
			case PT_PLEX:
			{
				int roll = sim->rng() % 200;
				if (roll <= 2)
					change(PT_GOO);
				break;
			}
			case PT_NITR:
			{
				int roll = sim->rng() % 200;
				if (roll <= 2)
					change(PT_DESL);
				break;
			}
			case PT_PLNT:
			case PT_COAL:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					create(PT_WOOD);
				break;
			}
			case PT_DESL:
			case PT_OIL:
			{
				int roll = sim->rng() % 200;
				if (roll <= 2)
					change(PT_GAS);
				break;
			}
			case PT_DUST:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					change(PT_FWRK);
				break;
			}
			case PT_FWRK:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					parts[n].ctype = PT_DUST;
				break;
			}
			case PT_ACID:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					create(PT_ISOZ);
				break;
			}
			case PT_TTAN:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
				{
					// Titanium absorbs neutrons.
					sim->kill_part(i);
					return 1;
				}
				break;
			}
			case PT_EXOT:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					parts[n].life = 1500;
				break;
			}
			case PT_RFRG:
			{
				int roll = sim->rng();
				create((roll & 1) ? PT_GAS : PT_CAUS);
				break;
			}
			case PT_BCOL:
			{
				int roll = sim->rng() % 20;
				if (roll == 0)
					create(PT_SAWD);
				break;
			}
			default:
				break;
			}
		}
	return 0;
}

int Element_NEUT::DeutExplosion(Simulation *sim, int n, int x, int y, float temp, int t)
{
	int count = releaseDeuterium(sim, n, x, y, temp, t);
	sim->pressure[y / CellSize][x / CellSize] += 6.0f * count;
	return 0;
}

int Element_NEUT::releaseDeuterium(Simulation *sim, int n, int x, int y, float temp, int t)
{
	// One particle per 50 units of compression, at least one and at most 340.
	int count = n < 50 ? 1 : (int)std::min((unsigned)n / 50, 340u);
	for (int c = 0; c < count; c++)
	{
		int np = sim->create_part(-3, x, y, t);
		if (np < 0)
		{
			if (sim->freeListHead < 0)
				break;
			continue;
		}
		sim->parts[np].temp = temp;
	}
	return count;
}

int Element_NEUT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	*firea = 120;
	*firer = 10;
	*fireg = 80;
	*fireb = 120;
	*pixel_mode |= PixelMode::FireAdd;
	return 1;
}
