// CBNW, element 82: its property record, update rule and graphics rule.
#include "simulation/elements/CBNW.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/WATR.h"

Element_CBNW::Element_CBNW()
{
	Identifier = "DEFAULT_PT_CBNW";
	Name = "BUBW";
	Colour = 0x2030D0;
	MenuVisible = 1;
	MenuSection = SC_LIQUID;
	Enabled = 1;

	Advection = 0.6f;
	AirDrag = 0.01f;
	AirLoss = 0.98f;
	Loss = 0.95f;
	Collision = 0.0f;
	Gravity = 0.1f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 2;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 20;
	PhotonReflectWavelengths = 0x3FFFFFFF;

	Weight = 30;
	Temperature = DefaultTemperatures[PT_CBNW];
	HeatConduct = 29;
	Description = "Carbonated water. Slowly releases CO2.";

	Properties = Liquid | Conductor | NeutronPierced | LifeCountdown;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;

	Update = &Element_CBNW::update;
	Graphics = &Element_CBNW::graphics;
}

namespace
{
// One bubble of CO2 leaves the water; the gas adds a little pressure.
void Fizz(Simulation *sim, Particle *parts, int i, int x, int y, float pressureRise)
{
	sim->part_change_type(i, x, y, PT_CO2);
	parts[i].ctype = 5;
	sim->pressure[y / CellSize][x / CellSize] += pressureRise;
}
}

int Element_CBNW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	float &cellPressure = sim->pressure[y / CellSize][x / CellSize];
	if (cellPressure <= 3.0f && (cellPressure <= -0.5f || sim->rng() % 4000 == 0))
		Fizz(sim, parts, i, x, y, 0.5f);

	if (parts[i].tmp2 == 20)
	{
		if (sim->rng() % 200 == 0)
			parts[i].tmp2 = sim->rng() % 40;
	}
	else if (parts[i].tmp2 < 20)
		parts[i].tmp2++;
	else
		parts[i].tmp2--;

	if (parts[i].tmp > 0)
	{
		// A pending bubble is released when its timer runs out, three times in four.
		if (parts[i].tmp == 1 && (sim->rng() & 3))
			Fizz(sim, parts, i, x, y, 0.2f);
		parts[i].tmp--;
	}

	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int rt = TYP(r);
			int n = ID(r);
			uint32_t properties = sim->elements[rt].Properties;
			// Grains and rough surfaces are where bubbles form.
			if ((properties & Zovuzi) && parts[i].tmp == 0 && sim->rng() % 83 == 0)
				parts[i].tmp = sim->rng() % 25;
			else if ((properties & Solid) && rt != PT_DMND && rt != PT_GLAS && parts[i].tmp == 0 &&
			         (2.0f - cellPressure) > (float)(sim->rng() % 6667))
				Fizz(sim, parts, i, x, y, 0.2f);

			if (rt == PT_RBDM || rt == PT_LRBD)
			{
				Element_WATR::touchRubidium(sim, i, x, y, 285.15f, 166, true);
			}
			else if (rt == PT_FIRE)
			{
				// Fire lit by water itself (ctype WATR) is left burning.
				if (parts[n].ctype != PT_WATR && Element_WATR::quench(sim, i, n, 50))
					return 1;
			}
			else if (rt == PT_CBNW)
			{
				// Pass the bubble timer on; the order of the slots keeps it counting down as it travels.
				// A save can hold any timer, so the step saturates.
				if (parts[i].tmp == 0 && parts[n].tmp != 0)
					parts[i].tmp = n > i ? SaturatingAdd(parts[n].tmp, -1) : parts[n].tmp;
				else if (parts[i].tmp != 0 && parts[n].tmp == 0)
					parts[n].tmp = n > i ? SaturatingAdd(parts[i].tmp, 1) : parts[i].tmp;
			}
		}
	return 0;
}

int Element_CBNW::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren;
	(void)nx;
	(void)ny;
	(void)pixel_mode;
	(void)cola;
	(void)firea;
	(void)firer;
	(void)fireg;
	(void)fireb;
	int z = HookField(cpart->tmp2) - 20;
	*colr += z;
	*colg += z * 2;
	*colb += z * 8;
	return 0;
}
