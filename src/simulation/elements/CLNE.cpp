// CLNE, element 9: its property record, update rule and helpers.
#include "simulation/elements/CLNE.h"

#include "simulation/ElementCommon.h"

Element_CLNE::Element_CLNE()
{
	Identifier = "DEFAULT_PT_CLNE";
	Name = "CLNE";
	Colour = 0xFFD010;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_CLNE];
	HeatConduct = 251;
	Description = "Clone. Duplicates any particles it touches.";

	Properties = Solid | TakesDrawnType | NotDrawnType;

	Update = &Element_CLNE::update;
}

bool Element_CLNE::excludedFromCloning(int t)
{
	return t == PT_CLNE || t == PT_STKM || t == PT_PCLN || t == PT_BCLN || t == PT_STKM2 || t == PT_PBCN;
}

void Element_CLNE::cloneStep(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	Particle &self = parts[i];
	const int ctype = self.ctype;
	if (ctype > 0 && ctype < ElementSlots && sim->elements[ctype].Enabled)
	{
		// Lightning comes out now and then only.
		if (ctype == PT_LIGH && sim->rng() % 30)
			return;
		if (ctype != PT_LIFE)
		{
			int px = x + sim->rng() % 3 - 1;
			int py = y + sim->rng() % 3 - 1;
			int r = sim->create_part(-1, px, py, ctype);
			// Lava remembers what it was molten from.
			if (r >= 0 && ctype == PT_LAVA && self.tmp > 0 && self.tmp < ElementSlots &&
			    sim->elements[self.tmp].HighTemperatureTransition == PT_LAVA)
				parts[r].ctype = self.tmp;
			return;
		}
		if (self.tmp < GOLTypeCount)
		{
			int px = x + sim->rng() % 3 - 1;
			int py = y + sim->rng() % 3 - 1;
			sim->create_part(-1, px, py, PT_LIFE, self.tmp);
			return;
		}
		// An unknown life rule: learn again.
	}

	// Learning: photons first at each pixel; the last match in scan order wins.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = sim->photons[y + ry][x + rx];
			if (!r)
				r = sim->pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			if (excludedFromCloning(t))
				continue;
			self.ctype = t;
			if (t == PT_LIFE || t == PT_LAVA)
				self.tmp = parts[ID(r)].ctype;
		}
}

int Element_CLNE::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)parts;
	(void)pmap;
	cloneStep(sim, i, x, y);
	return 0;
}
