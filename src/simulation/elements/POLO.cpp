// POLO, element 182: its property record, update rule and graphics rule.
#include "simulation/elements/POLO.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_POLO::Element_POLO()
{
	Identifier = "DEFAULT_PT_POLO";
	Name = "POLO";
	Colour = 0x506030;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Advection = 0.4f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.4f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Meltable = 1;
	Hardness = 0;
	PhotonReflectWavelengths = 0x000FF200;

	Weight = 90;
	Temperature = DefaultTemperatures[PT_POLO];
	HeatConduct = 251;
	Description = "Polonium, highly radioactive. Decays into NEUT and heats up.";

	Properties = Zovuzi | NeutronClear | HurtsFigures | Radioactive | LifeCountdown;

	HighTemperature = 526.95f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_POLO::update;
	Graphics = &Element_POLO::graphics;
}

int Element_POLO::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours; (void)pmap;
	// The energy particle sharing the pixel, as it was before this update added any.
	const int q = sim->photons[y][x];
	const int qi = ID(q);

	// Emission: only after the pause of the last one (life) and while not spent (tmp).
	if (parts[i].tmp <= 4 && parts[i].life == 0)
	{
		int spontaneous = sim->rng() % 10000;
		if (spontaneous == 0 && parts[i].tmp == 0)
		{
			int s = sim->create_part(-3, x, y, PT_NEUT);
			if (s >= 0)
			{
				parts[i].life = 15;
				parts[i].tmp++;
				parts[i].temp = parts[s].temp = (parts[i].temp + parts[s].temp + 600.0f) * 0.5f;
			}
		}
		if (q)
		{
			int struck = sim->rng() % 100;
			if (struck == 0)
			{
				// Struck by radiation: another neutron, carrying on with the striker's velocity.
				int s = sim->create_part(-3, x, y, PT_NEUT);
				if (s >= 0)
				{
					parts[i].temp = parts[qi].temp = (parts[i].temp + 2.0f * parts[qi].temp + 600.0f) / 3.0f;
					parts[i].life = 15;
					parts[i].tmp++;
					parts[s].temp = parts[i].temp;
					parts[s].vx = parts[qi].vx;
					parts[s].vy = parts[qi].vy;
				}
			}
		}
	}

	if (parts[i].tmp2 >= 10)
	{
		// Ten protons absorbed make plutonium.
		sim->part_change_type(i, x, y, PT_PLUT);
		parts[i].temp = (parts[i].temp + 600.0f) * 0.5f;
		return 1;
	}
	if (q && TYP(q) == PT_PROT)
	{
		parts[i].tmp2++;
		sim->kill_part(qi);
	}
	if (parts[i].temp < 388.15f)
		parts[i].temp += 0.2f;
	return 0;
}

int Element_POLO::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	if (cpart->tmp < 5)
		*pixel_mode |= PixelMode::Glow;
	else
	{
		// Spent polonium is grey.
		*colr = *colg = *colb = 112;
	}
	return 0;
}
