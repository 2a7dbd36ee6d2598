// TUNG, element 171: its property record, update rule and graphics rule.
#include "simulation/elements/TUNG.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_TUNG::Element_TUNG()
{
	Identifier = "DEFAULT_PT_TUNG";
	Name = "TUNG";
	Colour = 0x505050;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Meltable = 1;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_TUNG];
	HeatConduct = 251;
	Description = "Tungsten. Brittle metal with a very high melting point.";
	Properties = Solid | Conductor | LifeCountdown;
	// No transition: the update melts tungsten itself from this temperature on.
	HighTemperature = 3695.0f;

	Update = &Element_TUNG::update;
	Graphics = &Element_TUNG::graphics;
}

int Element_TUNG::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	const float meltingPoint = sim->elements[PT_TUNG].HighTemperature;
	bool explode = false;
	if (parts[i].temp > 2400.0f)
	{
		// Hot tungsten burns up in oxygen, even below its melting point.
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
				if ((rx || ry) && TYP(pmap[y + ry][x + rx]) == PT_O2)
					explode = true;
	}
	bool go = explode;
	if (parts[i].temp > meltingPoint)
	{
		int melt = sim->rng() % 20;  // drawn even when the oxygen already decided
		go = explode || melt == 0;
	}
	if (go)
	{
		if (sim->rng() % 50 == 0)
		{
			sim->pressure[y / CellSize][x / CellSize] += 50.0f;
			if (explode)
				parts[i].temp = restrict_flt(meltingPoint + sim->rng() % 600 + 200, MinTemperature, MaxTemperature);
			parts[i].vx += sim->rng() % 100 - 50;
			parts[i].vy += sim->rng() % 100 - 50;
			return 1;
		}
		if (sim->rng() % 100 == 0)
		{
			sim->part_change_type(i, x, y, PT_FIRE);
			parts[i].life = sim->rng() % 500;
			return 1;
		}
		sim->part_change_type(i, x, y, PT_LAVA);
		parts[i].ctype = PT_TUNG;
		return 1;
	}
	// Brittle: a sudden pressure change between two frames shatters it.
	parts[i].pavg[0] = parts[i].pavg[1];
	parts[i].pavg[1] = sim->pressure[y / CellSize][x / CellSize];
	float change = parts[i].pavg[1] - parts[i].pavg[0];
	if (change > 0.5f || change < -0.5f)
	{
		sim->part_change_type(i, x, y, PT_BRMT);
		parts[i].ctype = PT_TUNG;
		return 1;
	}
	return 0;
}

int Element_TUNG::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)nx; (void)ny; (void)cola;
	const double pi = 3.14159265358979323846;
	const double meltingPoint = ren->sim->elements[PT_TUNG].HighTemperature;
	// Glows from 1500 K below the melting point, brightest at it.
	double d = ((cpart->temp - (meltingPoint - 1500)) / 1500) * pi - pi / 2;
	if (d > -pi / 2)
	{
		if (d > pi / 2)
			d = pi / 2;
		double s = std::sin(d) + 1;
		*firer = (int)(s * 258);
		*fireg = (int)(s * 156);
		*fireb = (int)(s * 112);
		*firea = 30;
		*colr += *firer;
		*colg += *fireg;
		*colb += *fireb;
		*pixel_mode |= PixelMode::FireAdd;
	}
	return 0;
}
