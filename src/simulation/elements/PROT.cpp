// PROT, element 173: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PROT.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/NEUT.h"

Element_PROT::Element_PROT()
{
	Identifier = "DEFAULT_PT_PROT";
	Name = "PROT";
	Colour = 0x990000;
	MenuVisible = 1;
	MenuSection = SC_NUCLEAR;
	Enabled = 1;

	Collision = -0.99f;

	Hardness = 0;

	Weight = -1;
	Temperature = DefaultTemperatures[PT_PROT];
	HeatConduct = 61;
	Description = "Protons. Transfer heat to materials, and removes sparks.";

	Properties = Energy;

	Update = &Element_PROT::update;
	Graphics = &Element_PROT::graphics;
}

namespace
{
// What a proton carrying collision energy e turns into.
int FusionProduct(int e)
{
	if (e > 500000)
		return PT_SING;
	if (e > 700)
		return PT_PLUT;
	if (e > 420)
		return PT_URAN;
	if (e > 310)
		return PT_POLO;
	if (e > 250)
		return PT_PLSM;
	if (e > 100)
		return PT_O2;
	if (e > 50)
		return PT_CO2;
	return PT_NBLE;
}
}

int Element_PROT::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours; (void)otherNeighbours;
	float &cellPressure = sim->pressure[y / CellSize][x / CellSize];
	cellPressure -= 0.003f;
	const float pressureNow = cellPressure;

	const int under = pmap[y][x];
	const int ut = TYP(under);
	const int u = ID(under);
	bool shareHeat = true;
	switch (ut)
	{
	case PT_NONE:
		// In empty space the proton runs down; inside matter it keeps its life.
		shareHeat = false;
		if (parts[i].life)
		{
			parts[i].life = SaturatingAdd(parts[i].life, -1);
			if (!parts[i].life)
			{
				sim->kill_part(i);
				return 1;
			}
		}
		break;
	case PT_SPRK:
	{
		// Protons take sparks away: the conductor returns to what it was, briefly unsparkable.
		int c = parts[u].ctype;
		if (c > 0 && c < ElementSlots && sim->elements[c].Enabled)
		{
			sim->part_change_type(u, x, y, c);
			parts[u].life = SaturatingAdd(parts[u].life, 44);
			parts[u].ctype = 0;
		}
		break;
	}
	case PT_LCRY:
		if (parts[u].life >= 6)
		{
			int roll = sim->rng() % 10;
			if (roll == 0)
			{
				sim->part_change_type(i, x, y, PT_PHOT);
				parts[i].life = SaturatingAdd(parts[i].life, parts[i].life);
				parts[i].ctype = 0x3FFFFFFF;
			}
		}
		break;
	case PT_DEUT:
	{
		shareHeat = false;
		int roll = sim->rng() % 200;
		if (4LL - SaturatingInt(pressureNow) + parts[u].life / 100 > roll)
		{
			const int compression = parts[u].life;
			float temp = restrict_flt(parts[u].temp + compression * 500.0f, MinTemperature, MaxTemperature);
			DeutImplosion(sim, compression, x, y, temp, PT_PROT);
			sim->kill_part(u);
		}
		break;
	}
	case PT_WIFI:
	{
		// The proton's temperature tunes the wireless channel up or down.
		shareHeat = false;
		const float t = parts[i].temp;
		float step = 0.0f;
		if (t < 173.15f)
			step = -1000.0f;
		else if (t < 273.15f)
			step = -100.0f;
		else if (t > 473.15f)
			step = 1000.0f;
		else if (t > 373.15f)
			step = 100.0f;
		parts[u].temp = restrict_flt(parts[u].temp + step, MinTemperature, MaxTemperature);
		break;
	}
	case PT_EXOT:
		parts[u].ctype = PT_PROT;
		break;
	default:
	{
		const Element &e = sim->elements[ut];
		if (parts[i].temp > 773.15f && (e.Flammable || ut == PT_BANG || e.Explosive))
		{
			sim->create_part(u, x, y, PT_FIRE);
			parts[u].temp += restrict_flt(5.0f * e.Flammable, MinTemperature, MaxTemperature);
			cellPressure += 1.0f;
		}
		else if ((e.Properties & Conductor) && parts[u].life <= 4)
		{
			// Keeps the conductor from taking a spark for a while.
			parts[u].life += 40;
		}
		break;
	}
	}

	if (shareHeat)
	{
		// Moves the matter's temperature a quarter of the way to the proton's; the proton keeps its own.
		parts[u].temp = restrict_flt(parts[u].temp + (parts[u].temp - parts[i].temp) * -0.25f, MinTemperature, MaxTemperature);
	}

	if (parts[i].tmp)
	{
		// Collision energy collected: the proton becomes matter next to where it is.
		const int product = FusionProduct(parts[i].tmp);
		int ox = sim->rng() % 3 - 1;
		int oy = sim->rng() % 3 - 1;
		int np = sim->create_part(-1, x + ox, y + oy, product);
		if (np >= 0)
			parts[np].temp = restrict_flt(parts[i].tmp * 100.0f, MinTemperature, MaxTemperature);
		sim->kill_part(i);
		return 1;
	}

	const int q = sim->photons[y][x];
	if (ID(q) == i || TYP(q) != PT_PROT)
		return 0;
	const int other = ID(q);
	// Only a head-on meeting (directions within about a degree of opposite) fuses.
	float vxA = parts[i].vx, vyA = parts[i].vy;
	float vxB = parts[other].vx, vyB = parts[other].vy;
	float a = atan2f(-vyA, vxA) - atan2f(-vyB, vxB);
	if (a < 0)
		a += 6.28319f;
	if (!(a > 3.12659f && a < 3.15659f))
		return 0;
	float energy = (vxA * vxA + vyA * vyA) + (vxB * vxB + vyB * vyB);
	if (!(energy > 10.0f))
		return 0;
	parts[other].tmp = SaturatingAdd(parts[other].tmp, SaturatingInt(energy));
	sim->kill_part(i);
	return 1;
}

int Element_PROT::DeutImplosion(Simulation *sim, int n, int x, int y, float temp, int t)
{
	int count = Element_NEUT::releaseDeuterium(sim, n, x, y, temp, t);
	sim->pressure[y / CellSize][x / CellSize] -= 6.0f * count;
	return 0;
}

int Element_PROT::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola; (void)colr; (void)colg; (void)colb;
	*firea = 7;
	*firer = 250;
	*fireg = 170;
	*fireb = 170;
	*pixel_mode |= PixelMode::FireBlend;
	return 1;
}
