// SWCH, element 56: its property record, update rule and graphics rule.
#include "simulation/elements/SWCH.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

Element_SWCH::Element_SWCH()
{
	Identifier = "DEFAULT_PT_SWCH";
	Name = "SWCH";
	Colour = 0x103B11;
	MenuVisible = 1;
	MenuSection = SC_ELEC;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_SWCH];
	HeatConduct = 251;
	Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
	Properties = Solid;

	Update = &Element_SWCH::update;
	Graphics = &Element_SWCH::graphics;
}

bool isRedBRAY(UPDATE_FUNC_ARGS, int px, int py)
{
	(void)sim; (void)i; (void)x; (void)y; (void)freeNeighbours; (void)otherNeighbours;
	int r = pmap[py][px];
	return TYP(r) == PT_BRAY && parts[ID(r)].tmp == 2;
}

int Element_SWCH::update(UPDATE_FUNC_ARGS)
{
	// life: 0 off, 1..9 off and recovering, 10 on, 11..14 on and settling.
	if (parts[i].life > 0 && parts[i].life != 10)
		parts[i].life--;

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
			int n = ID(r);
			// An insulator on the midpoint cuts the link; looked up only where it would matter.
			auto insulated = [&] { return sim->parts_avg(i, n, PT_INSL) == PT_INSL; };
			switch (TYP(r))
			{
			case PT_SPRK:
				// Silicon sparks only switch; any other current passes through an on switch.
				if (parts[i].life == 10 && parts[n].life >= 1 && parts[n].ctype != PT_PSCN && parts[n].ctype != PT_NSCN &&
					!insulated())
				{
					sim->part_change_type(i, x, y, PT_SPRK);
					parts[i].life = 4;
					parts[i].ctype = PT_SWCH;
				}
				break;
			case PT_SWCH:
				if (parts[i].life >= 10 && parts[n].life > 0 && parts[n].life < 10)
				{
					if (!insulated())
						parts[i].life = 9;  // off spreads through a block of switches
				}
				else if (parts[i].life == 0 && parts[n].life >= 10 && !insulated())
					parts[i].life = parts[n].life;  // on spreads to idle switches only
				break;
			default:
				break;
			}
		}

	// Two red rays crossing at the switch toggle it.
	if (!pmap[y - 1][x - 1] && !pmap[y - 1][x + 1] &&
		(isRedBRAY(UPDATE_FUNC_SUBCALL_ARGS, x, y - 1) || isRedBRAY(UPDATE_FUNC_SUBCALL_ARGS, x, y + 1)) &&
		(isRedBRAY(UPDATE_FUNC_SUBCALL_ARGS, x + 1, y) || isRedBRAY(UPDATE_FUNC_SUBCALL_ARGS, x - 1, y)))
	{
		if (parts[i].life == 10)
			parts[i].life = 9;
		else if (parts[i].life <= 5)
			parts[i].life = 14;
	}
	return 0;
}

int Element_SWCH::graphics(GRAPHICS_FUNC_ARGS)
{
	(void)ren; (void)nx; (void)ny; (void)cola; (void)firea; (void)firer; (void)fireg; (void)fireb;
	if (cpart->life >= 10)
	{
		*colr = 17;
		*colg = 217;
		*colb = 24;
		*pixel_mode |= PixelMode::Glow;
	}
	return 0;
}
