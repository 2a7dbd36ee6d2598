// CLST, element 155: its property record, update rule and graphics rule.
#include "simulation/elements/CLST.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_CLST::Element_CLST()
{
	Identifier = "DEFAULT_PT_CLST";
	Name = "CLST";
	Colour = 0xE4A4A4;
	MenuVisible = 1;
	MenuSection = SC_ZOVUZI;
	Enabled = 1;

	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.2f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 1;

	Flammable = 0;
	Explosive = 0;
	Meltable = 2;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 55;
	Temperature = DefaultTemperatures[PT_CLST];
	HeatConduct = 70;
	Description = "Clay dust. Produces paste when mixed with water.";

	Properties = Zovuzi;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1256.0f;
	HighTemperatureTransition = PT_LAVA;

	Update = &Element_CLST::update;
	Graphics = &Element_CLST::graphics;
}

int Element_CLST::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			if (rt == PT_WATR)
			{
				if (sim->rng() % 1500 == 0)
				{
					sim->create_part(i, x, y, PT_PSTS);
					sim->kill_part(ID(r));
				}
			}
			else if (rt == PT_NITR)
			{
				sim->create_part(i, x, y, PT_BANG);
				sim->create_part(ID(r), x + rx, y + ry, PT_BANG);
			}
			else if (rt == PT_CLST)
			{
				// Clay clumps towards clay, the more strongly the colder it is.
				float temp = parts[i].temp;
				float pull;
				if (temp < 195.0f)
					pull = 0.05f;
				else if (temp < 295.0f)
					pull = 0.015f;
				else if (temp < 350.0f)
					pull = 0.01f;
				else
					pull = 0.005f;
				parts[i].vx += rx * pull;
				parts[i].vy += ry * pull;
			}
		}
	return 0;
}

// tmp: a fixed shade 0..6 chosen when the particle is made.
int Element_CLST::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)pixel_mode; (void)cola;
	(void)firea; (void)firer; (void)fireg; (void)fireb;
	// A larger shade from a save or the property tool only pushes the colour further past the
	// renderer's 0..255 clamp; limiting it changes nothing drawn and keeps the product in range.
	int shade = cpart->tmp;
	if (shade < -100)
		shade = -100;
	else if (shade > 100)
		shade = 100;
	int shift = shade * 16 - 80;
	*colr += shift;
	*colg += shift;
	*colb += shift;
	return 0;
}
