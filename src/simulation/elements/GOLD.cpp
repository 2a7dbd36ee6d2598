// GOLD, element 170: its property record, update rule and graphics rule.
#include "simulation/elements/GOLD.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_GOLD::Element_GOLD()
{
	Identifier = "DEFAULT_PT_GOLD";
	Name = "GOLD";
	Colour = 0xDCAD2C;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 1;
	Hardness = 0;
	PhotonReflectWavelengths = 0x3C038100;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_GOLD];
	HeatConduct = 251;
	Description = "Corrosion resistant metal, will reverse corrosion of iron.";

	Properties = Solid | Conductor | NeutronClear | HeatGlow | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1337.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_GOLD::update;
	Graphics = &Element_GOLD::graphics;
}

int Element_GOLD::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// Repairs breaking metal up to four pixels away in a straight line: one draw gives both
	// offsets, and only straight horizontal or vertical ones count.
	for (int tries = 0; tries < 8; tries++)
	{
		int rnd = sim->rng();
		int rx = rnd % 9 - 4;
		int ry = (rnd >> 4) % 9 - 4;
		if ((rx == 0) == (ry == 0))
			continue;
		int r = pmap[y + ry][x + rx];
		if (TYP(r) == PT_BMTL && parts[ID(r)].tmp)
		{
			parts[ID(r)].tmp = 0;
			sim->part_change_type(ID(r), x + rx, y + ry, PT_IRON);
		}
	}

	// Conducts only from sparks exactly four pixels away in a straight line.
	if (!parts[i].life)
	{
		static const int checkX[4] = {-4, 4, 0, 0};
		static const int checkY[4] = {0, 0, -4, 4};
		for (int k = 0; k < 4; k++)
		{
			int r = pmap[y + checkY[k]][x + checkX[k]];
			if (TYP(r) == PT_SPRK && parts[ID(r)].life > 0 && parts[ID(r)].life < 4)
			{
				sim->part_change_type(i, x, y, PT_SPRK);
				parts[i].life = 4;
				parts[i].ctype = PT_GOLD;
				// Further sparks would only set the same values again.
				break;
			}
		}
	}

	int neutron = sim->photons[y][x];
	if (TYP(neutron) == PT_NEUT && sim->rng() % 7 == 0)
		sim->kill_part(ID(neutron));
	return 0;
}

// Glitters: each particle is drawn a little off its colour, differently every frame.
int Element_GOLD::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)pixel_mode; (void)cola;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	int rnd = ren->sim->rng();
	*colr += rnd % 10 - 5;
	*colg += (rnd >> 4) % 10 - 5;
	*colb += (rnd >> 8) % 10 - 5;
	return 0;
}
