// DSTW, element 25: its property record and update rule.
#include "simulation/elements/DSTW.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/WATR.h"

// Sets up a liquid whose update looks at its eight neighbours and reacts to each by type. Fire,
// salt and rubidium go to helpers shared with Element_WATR, while contact with WATR or SLTW can
// change this particle's own type by chance. Freezing and boiling come from the record's
// temperature transitions.
Element_DSTW::Element_DSTW()
{
	Identifier = "DEFAULT_PT_DSTW";
	Name = "DSTW";
	Colour = 0x1020C0;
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
	Temperature = DefaultTemperatures[PT_DSTW];
	HeatConduct = 23;
	Description = "Distilled water, does not conduct electricity.";

	Properties = Liquid | NeutronClear;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;

	Update = &Element_DSTW::update;
}

int Element_DSTW::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)parts;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int n = ID(r);
			switch (TYP(r))
			{
			case PT_WATR:
				// The chance is drawn per neighbour, so eight WATR pixels give about 7.7% per
				// update, not 1%.
				if (sim->rng() % 100 == 0)
					sim->part_change_type(i, x, y, PT_WATR);
				break;
			case PT_FIRE:
				// Unlike WATR, distilled water puts out every fire, its own ones too.
				if (Element_WATR::quench(sim, i, n, 30))
					return 1;
				break;
			case PT_SALT:
				Element_WATR::dissolveSalt(sim, i, x, y, n, x + rx, y + ry);
				break;
			case PT_SLTW:
				// The second draw happens only if the first fails, so one neighbour causes at most
				// one change; WATR is about twenty times likelier than SLTW.
				if (sim->rng() % 2000 == 0)
					sim->part_change_type(i, x, y, PT_SLTW);
				else if (sim->rng() % 100 == 0)
					sim->part_change_type(i, x, y, PT_WATR);
				break;
			case PT_RBDM:
			case PT_LRBD:
				Element_WATR::touchRubidium(sim, i, x, y, 12.0f, 100, false);
				break;
			default:
				break;
			}
		}
	return 0;
}
