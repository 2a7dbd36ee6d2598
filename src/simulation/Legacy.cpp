// The reactions of legacy mode, which has no heat simulation: water boils next to fire and
// lava, ice spreads into water, steam condenses, and a few fuels change under pressure.
#include "simulation/Element.h"

#include "common/Numeric.h"
#include "simulation/Simulation.h"

int Element::legacyUpdate(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	// The rules follow the element the particle had on entry, even after it changes mid-scan.
	const int t = parts[i].type;
	const float pressure = sim->pressure[y / CellSize][x / CellSize];

	switch (t)
	{
	case PT_WATR:
	case PT_DSTW:
	case PT_SLTW:
	case PT_ICEI:
	case PT_SNOW:
	case PT_WTRV:
		break;
	case PT_OIL:
		if (pressure < -6.0f)
			sim->part_change_type(i, x, y, PT_GAS);
		return 0;
	case PT_GAS:
		if (pressure > 6.0f)
			sim->part_change_type(i, x, y, PT_OIL);
		return 0;
	case PT_DESL:
		if (pressure > 12.0f)
		{
			sim->part_change_type(i, x, y, PT_FIRE);
			parts[i].life = sim->rng() % 50 + 120;
		}
		return 0;
	default:
		return 0;
	}

	// The 5 x 5 square around the particle, column by column.
	for (int rx = -2; rx <= 2; rx++)
	{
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
			int rt = TYP(r);
			switch (t)
			{
			case PT_WATR:
			case PT_DSTW:
				if ((rt == PT_FIRE || rt == PT_LAVA) && sim->rng() % 10 < 1)
					sim->part_change_type(i, x, y, PT_WTRV);
				break;
			case PT_SLTW:
				if ((rt == PT_FIRE || rt == PT_LAVA) && sim->rng() % 10 < 1)
				{
					int draw = sim->rng();
					sim->part_change_type(i, x, y, (draw & 3) ? PT_WTRV : PT_SALT);
				}
				break;
			case PT_ICEI:
				if ((rt == PT_WATR || rt == PT_DSTW) && sim->rng() % 1000 < 1)
				{
					sim->part_change_type(i, x, y, PT_ICEI);
					sim->part_change_type(ID(r), nx, ny, PT_ICEI);
				}
				break;
			case PT_SNOW:
				if (rt == PT_WATR || rt == PT_DSTW)
				{
					if (sim->rng() % 1000 < 1)
					{
						sim->part_change_type(i, x, y, PT_ICEI);
						sim->part_change_type(ID(r), nx, ny, PT_ICEI);
					}
					if (sim->rng() % 1000 < 15)
						sim->part_change_type(i, x, y, PT_WATR);
				}
				break;
			case PT_WTRV:
				if (rt == PT_WATR || rt == PT_DSTW || rt == PT_SLTW)
				{
					if (sim->rng() % 1000 < 1)
					{
						sim->part_change_type(i, x, y, PT_WATR);
						sim->part_change_type(ID(r), nx, ny, PT_WATR);
					}
				}
				else if (rt == PT_ICEI || rt == PT_SNOW)
				{
					if (sim->rng() % 1000 < 1)
					{
						sim->part_change_type(i, x, y, PT_WATR);
						if (sim->rng() % 1000 < 1)
							sim->part_change_type(ID(r), nx, ny, PT_WATR);
					}
				}
				break;
			default:
				break;
			}
		}
	}

	if (t == PT_WTRV && pressure > 4.0f)
		sim->part_change_type(i, x, y, PT_DSTW);
	return 0;
}
