// SPRK, element 15: its property record, update rule and graphics rule.
#include "simulation/elements/SPRK.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/ETRD.h"
#include "simulation/elements/FIRE.h"
#include "simulation/elements/NTCT.h"
#include "simulation/elements/PPIP.h"

Element_SPRK::Element_SPRK()
{
	Identifier = "DEFAULT_PT_SPRK";
	Name = "SPRK";
	Colour = 0xFFFF80;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	HotAir = 0.001f;
	Hardness = 1;
	PhotonReflectWavelengths = 0x00000000;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SPRK];
	HeatConduct = 251;
	Description = "Electricity. The basis of all electronics in VLS, travels along wires and other conductive elements.";
	Properties = Solid | LifeCountdown;

	Update = &Element_SPRK::update;
	Graphics = &Element_SPRK::graphics;
}

namespace
{
constexpr double Pi = 3.14159265358979323846;

bool IsConducting(const Simulation *sim, int t)
{
	return sim->elements[t].Properties & Conductor;
}

// Conductors that warm by 10 K each time they are sparked (outside legacy mode).
bool WarmsWhenSparked(int t)
{
	switch (t)
	{
	case PT_METL:
	case PT_BMTL:
	case PT_BRMT:
	case PT_PSCN:
	case PT_NSCN:
	case PT_ETRD:
	case PT_NBLE:
	case PT_IRON:
		return true;
	default:
		return false;
	}
}

// Turns particle n, of element t at (nx, ny), into a fresh spark of itself.
void SparkInPlace(Simulation *sim, Particle *parts, int n, int nx, int ny, int t)
{
	parts[n].life = 4;
	parts[n].ctype = t;
	sim->part_change_type(n, nx, ny, PT_SPRK);
}

// Whether a spark whose source is ct passes current on to neighbour n of element t at (nx, ny).
// Only conducting elements, QRTZ and INST get here; a spark passes current to its own element
// without asking these rules (except for QRTZ and INST).
bool SourceSparks(const Simulation *sim, const Particle *parts, int i, int ct, int n, int t, int nx, int ny)
{
	switch (ct)
	{
	case PT_NTCT:
		// The semiconductors gate on their own temperature, carried by the spark.
		return t == PT_PSCN || (t == PT_NSCN && parts[i].temp > 373.0f);
	case PT_PTCT:
		return t == PT_PSCN || (t == PT_NSCN && parts[i].temp < 373.0f);
	case PT_ETRD:
		switch (t)
		{
		case PT_METL:
		case PT_BMTL:
		case PT_BRMT:
		case PT_PSCN:
		case PT_NSCN:
		case PT_RBDM:
		case PT_LRBD:
			return true;
		default:
			return false;
		}
	case PT_SWCH:
		switch (t)
		{
		case PT_NBLE:
			return !(parts[i].tmp & 1);
		case PT_SLTW:
		case PT_WATR:
		case PT_PSCN:
		case PT_NSCN:
		case PT_NTCT:
		case PT_PTCT:
		case PT_INWR:
		case PT_INST:
		case PT_QRTZ:
			return false;
		default:
			return IsConducting(sim, t);
		}
	case PT_INWR:
		return t == PT_PSCN || t == PT_NSCN;
	case PT_INST:
		return t == PT_NSCN;
	default:
		switch (t)
		{
		case PT_PSCN:
			return ct != PT_NSCN;
		case PT_NBLE:
			return !(parts[i].tmp & 1);
		case PT_NTCT:
			return ct == PT_NSCN || (ct == PT_PSCN && parts[n].temp > 373.0f);
		case PT_PTCT:
			return ct == PT_NSCN || (ct == PT_PSCN && parts[n].temp < 373.0f);
		case PT_INWR:
			return ct == PT_PSCN || ct == PT_NSCN;
		case PT_INST:
			return ct == PT_PSCN;
		case PT_QRTZ:
			if (ct != PT_METL && ct != PT_PSCN && ct != PT_NSCN && ct != PT_QRTZ)
				return false;
			// Quartz conducts only when very cold or under pressure.
			return parts[n].temp < 173.15f || sim->pressure[ny / CellSize][nx / CellSize] > 8.0f;
		default:
			return IsConducting(sim, t);
		}
	}
}

// Moves a pressure value toward 0 by 0.5, landing exactly on 0 from within 0.5 of it.
float RelievePressure(float p)
{
	if (p == 0.0f)
		return p;
	if (std::fabs(p) <= 0.5f)
		return 0.0f;
	return p > 0.0f ? p - 0.5f : p + 0.5f;
}

// Tesla coil: bolts of lightning into the empty pixels around the spark, more often the more
// powerful the coil; each bolt cools the spark and eases the pressure of its cell.
void FireTeslaBolts(Simulation *sim, int i, int x, int y, Particle *parts, int (*pmap)[FieldWidth])
{
	if (parts[i].tmp > 300)
		parts[i].tmp = 300;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			if (pmap[y + ry][x + rx] || parts[i].tmp < 5)
				continue;
			unsigned power = (unsigned)parts[i].tmp;
			if (sim->rng() % (power * power / 20 + 6))
				continue;
			int n = sim->create_part(-1, x + 2 * rx, y + 2 * ry, PT_LIGH, -1);
			if (n == -1)
				continue;
			parts[n].life = sim->rng() % (parts[i].tmp / 15 + 2) + parts[i].tmp / 7;
			if (parts[n].life > 60)
				parts[n].life = 60;
			parts[n].temp = (float)(parts[n].life * parts[i].tmp / 2.5);
			parts[n].tmp2 = 1;
			// Twice the angle in degrees, pointing away from the coil, y up.
			parts[n].tmp = (int)(std::atan2((double)-ry, (double)rx) / Pi * 360);
			parts[i].temp -= parts[i].temp / 5 + 2 * parts[i].tmp;
			float &p = sim->pressure[y / CellSize][x / CellSize];
			p = RelievePressure(p);
		}
}
}

int Element_SPRK::update(UPDATE_FUNC_ARGS)
{
	int ct = parts[i].ctype;

	Element_FIRE::update(UPDATE_FUNC_SUBCALL_ARGS);

	if (parts[i].life <= 0)
	{
		switch (ct)
		{
		case PT_WATR:
		case PT_SLTW:
		case PT_PSCN:
		case PT_NSCN:
		case PT_ETRD:
		case PT_INWR:
			parts[i].temp = 295.15f;
			break;
		default:
			break;
		}
		if (ct > 0 && ct < ElementSlots && sim->elements[ct].Enabled)
		{
			parts[i].life = 4;
			parts[i].ctype = 0;
			// Longer cool-downs keep water and switches from oscillating.
			if (ct == PT_WATR)
				parts[i].life = 64;
			else if (ct == PT_SWCH)
				parts[i].life = 14;
			else if (ct == PT_SLTW)
				parts[i].life = 54;
			sim->part_change_type(i, x, y, ct);
		}
		else
		{
			parts[i].ctype = 0;
			parts[i].life = 4;
			sim->part_change_type(i, x, y, PT_METL);
		}
		return 0;
	}

	switch (ct)
	{
	case PT_NTCT:
	case PT_PTCT:
		Element_NTCT::update(UPDATE_FUNC_SUBCALL_ARGS);
		break;
	case PT_ETRD:
		if (parts[i].life == 1)
		{
			int j = Element_ETRD::nearestSparkablePart(sim, i);
			if (j != -1 && sim->parts_avg(i, j, PT_INSL) != PT_INSL)
			{
				int jx = (int)(parts[j].x + 0.5f), jy = (int)(parts[j].y + 0.5f);
				sim->CreateLine(x, y, jx, jy, PT_PLSM);
				parts[i].life = 20;
				sim->part_change_type(i, x, y, PT_ETRD);
				parts[i].ctype = 0;
				sim->part_change_type(j, jx, jy, PT_SPRK);
				parts[j].life = 9;
				parts[j].ctype = PT_ETRD;
				ct = 0;
			}
		}
		break;
	case PT_NBLE:
		if (parts[i].life == 1 && !(parts[i].tmp & 1))
		{
			// Ionisation: the noble gas flares into plasma that falls back to NBLE.
			parts[i].life = sim->rng() % 150 + 50;
			sim->part_change_type(i, x, y, PT_PLSM);
			parts[i].ctype = PT_NBLE;
			if (parts[i].temp > 5273.15f)
				parts[i].tmp |= 4;
			parts[i].temp = 3500.0f;
			sim->pressure[y / CellSize][x / CellSize] += 1.0f;
		}
		break;
	case PT_IRON:
		// Electrolysis of the water around sparked iron.
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = pmap[y + ry][x + rx];
				int rt = TYP(r);
				if (rt != PT_WATR && rt != PT_DSTW && rt != PT_SLTW)
					continue;
				int chance = sim->rng() % 100;
				if (chance == 0)
					sim->part_change_type(ID(r), x + rx, y + ry, PT_O2);
				else if (chance < 3)
					sim->part_change_type(ID(r), x + rx, y + ry, PT_H2);
			}
		break;
	case PT_TESC:
		FireTeslaBolts(sim, i, x, y, parts, pmap);
		break;
	case PT_TUNG:
		if (parts[i].temp < 3595.0f)
			parts[i].temp += sim->rng() % 20 - 4;
		break;
	case PT_SPRK:
		// A spark of a spark has nothing to return to.
		sim->kill_part(i);
		return 1;
	default:
		break;
	}

	// Spreading. Whether an insulator sits between the spark and a neighbour is looked up only
	// when the neighbour would otherwise be acted on: the look-up has no effects, and most
	// neighbours of a spark are sparks or cooling conductors that nothing happens to.
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int nx = x + rx, ny = y + ry;
			if (nx < 0 || nx >= FieldWidth || ny < 0 || ny >= FieldHeight)
				continue;
			int r = pmap[ny][nx];
			if (!r)
				continue;
			int n = ID(r), t = TYP(r);
			auto insulated = [&] { return sim->parts_avg(n, i, PT_INSL) == PT_INSL; };
			// Earlier neighbours may have changed the spark, so its life is read for each one.
			int life = parts[i].life;

			switch (t)
			{
			case PT_SPRK:
				if (life > 3)
					continue;
				if ((parts[n].ctype == PT_NTCT || parts[n].ctype == PT_PTCT) && ct == PT_METL)
				{
					if (insulated())
						continue;
					parts[n].temp = 473.0f;
				}
				if (parts[n].ctype == PT_SWCH && ct == PT_NSCN && !insulated())
				{
					sim->part_change_type(n, nx, ny, PT_SWCH);
					parts[n].life = 9;
					parts[n].ctype = 0;
				}
				continue;
			case PT_NTCT:
			case PT_PTCT:
				if (ct == PT_METL && life <= 3)
				{
					// Metal heats the thermal semiconductors instead of sparking them.
					if (!insulated())
						parts[n].temp = 473.0f;
					continue;
				}
				break;
			case PT_INWR:
				if (ct == PT_METL && life <= 3)
				{
					if (insulated())
						continue;
					parts[n].temp = 473.0f;
				}
				break;
			case PT_LCRY:
				if (std::abs(rx) <= 1 && std::abs(ry) <= 1 && life <= 3)
				{
					if (ct == PT_NSCN && parts[n].tmp == 3)
						parts[n].tmp = 1;
					else if (ct == PT_PSCN && parts[n].tmp == 0)
						parts[n].tmp = 2;
				}
				continue;
			case PT_SWCH:
				if (life > 3)
					continue;
				if (ct == PT_NSCN)
				{
					if (!insulated())
					{
						parts[n].life = 9;
						parts[n].ctype = 0;
					}
				}
				else if (ct == PT_PSCN && parts[n].life <= 9 && !insulated())
					parts[n].life = 10;
				continue;
			case PT_HSWC:
			case PT_PUMP:
			case PT_PBCN:
			case PT_GPMP:
				if (life > 3)
					continue;
				if (ct == PT_NSCN && parts[n].life >= 10)
					parts[n].life = 9;
				else if (ct == PT_PSCN)
					parts[n].life = 10;
				continue;
			case PT_EMP:
				if (parts[n].life == 0 && life >= 1 && life <= 3)
				{
					sim->empTriggerCount++;
					sim->empFlash = std::min(sim->empFlash + 3, 40);
					parts[n].life = 220;
				}
				continue;
			case PT_PPIP:
				if (life == 3 && (ct == PT_PSCN || ct == PT_NSCN || ct == PT_INST) && !insulated())
					Element_PPIP::flood_trigger(sim, nx, ny, ct);
				continue;
			default:
				break;
			}

			if (!IsConducting(sim, t) && t != PT_QRTZ && t != PT_INST)
				continue;
			// The corners of the 5x5 square are out of reach, except for current from a switch.
			if (ct != PT_SWCH && std::abs(rx) + std::abs(ry) >= 4)
				continue;
			// Every way of passing current on needs a neighbour that has cooled down, and a spark
			// that is active (or an arc's far end at life 5).
			if (parts[n].life != 0)
				continue;
			if (life > 3 && !(ct == PT_ETRD && life == 5))
				continue;
			bool sameConductor = t == ct && t != PT_QRTZ && t != PT_INST;
			if (!sameConductor && !SourceSparks(sim, parts, i, ct, n, t, nx, ny))
				continue;
			if (insulated())
				continue;

			if (t == PT_WATR || t == PT_SLTW)
			{
				// Water takes current late in a spark's life and holds it longer.
				if (life <= 2)
				{
					parts[n].ctype = t;
					sim->part_change_type(n, nx, ny, PT_SPRK);
					parts[n].life = t == PT_WATR ? 6 : 5;
				}
				continue;
			}
			if (t == PT_INST)
			{
				if (life <= 3)
					sim->FloodINST(nx, ny, PT_SPRK, PT_INST);
				continue;
			}
			if (life <= 3)
			{
				SparkInPlace(sim, parts, n, nx, ny, t);
				if (!sim->legacyEnable && WarmsWhenSparked(t) && parts[n].temp + 10.0f < 673.0f)
					parts[n].temp += 10.0f;
			}
			else
			{
				// An arc's far end passes its charge on and is an electrode again at once.
				sim->part_change_type(i, x, y, PT_ETRD);
				parts[i].life = 20;
				parts[i].ctype = 0;
				SparkInPlace(sim, parts, n, nx, ny, t);
			}
		}
	return 0;
}

int Element_SPRK::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)cpart; (void)nx; (void)ny; (void)cola;
	*firea = 60;
	*firer = *colr / 2;
	*fireg = *colg / 2;
	*fireb = *colb / 2;
	*pixel_mode |= PixelMode::FireSpark;
	return 1;
}
