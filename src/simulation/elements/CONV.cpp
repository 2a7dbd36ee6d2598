// CONV, element 85: its property record and update rule.
#include "simulation/elements/CONV.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/CLNE.h"

Element_CONV::Element_CONV()
{
	Identifier = "DEFAULT_PT_CONV";
	Name = "CONV";
	Colour = 0x0AAB0A;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_CONV];
	HeatConduct = 251;
	Description = "Converter. Converts everything into whatever it first touches.";

	Properties = Solid | TakesDrawnType | NotDrawnType;

	Update = &Element_CONV::update;
}

// Works in one of two modes per update: with a usable target in ctype it converts the 3 x 3
// square, otherwise it learns a target and leaves converting to the next update.
int Element_CONV::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	Particle &self = parts[i];
	// Low bits: the element to convert into; the bits above: its creation value (a life rule).
	const int target = TYP(self.ctype);
	// A plain element number gives 0 here. With life rule 3, ctype is (3 << PmapBits) + PT_LIFE,
	// which splits back into PT_LIFE and 3.
	const int value = self.ctype >> PmapBits;
	const bool unknownLifeRule = target == PT_LIFE && self.ctype >= (GOLTypeCount << PmapBits);
	if (target && target != PT_CONV && sim->elements[target].Enabled && !unknownLifeRule)
	{
		// A tmp that names no enabled element is ignored, and everything convertible is converted.
		const int only = self.tmp;
		const bool restricted = only > 0 && only < ElementSlots && sim->elements[only].Enabled;
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				int px = x + rx, py = y + ry;
				if (px < 0 || px >= FieldWidth || py < 0 || py >= FieldHeight)
					continue;
				int r = sim->photons[py][px];
				// When restricted, a photon of another type must not hide a matching particle
				// beneath it, so the lookup falls back to pmap.
				if (restricted ? TYP(r) != only : !r)
					r = pmap[py][px];
				if (!r)
					continue;
				int t = TYP(r);
				// Skipping the target type keeps finished particles from being created anew on
				// every update.
				if (t == PT_DMND || t == PT_CONV || t == target)
					continue;
				if (restricted && t != only)
					continue;
				// Passing the neighbour's own ID replaces it in its slot.
				sim->create_part(ID(r), px, py, target, value);
			}
		return 0;
	}

	// Every match overwrites ctype, so the last one in scan order is kept.
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			int r = sim->photons[y + ry][x + rx];
			if (!r)
				r = pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			if (t == PT_CONV || Element_CLNE::excludedFromCloning(t))
				continue;
			// Converted particles get a learned life particle's rule.
			self.ctype = t == PT_LIFE ? (int)((unsigned)parts[ID(r)].ctype << PmapBits) + PT_LIFE : t;
		}
	return 0;
}
