// WOOD, element 17: its property record, update rule and graphics rule.
#include "simulation/elements/WOOD.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Describes a flammable solid that turns to fire at high temperature and keeps a visible memory of
// heat. The update stores the peak temperature in tmp, and the graphics rule shades by the higher
// of tmp and the present temperature.
Element_WOOD::Element_WOOD()
{
	Identifier = "DEFAULT_PT_WOOD";
	Name = "WOOD";
	Colour = 0xC0A040;
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Flammable = 20;
	Hardness = 15;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_WOOD];
	HeatConduct = 164;
	Description = "Wood, flammable.";
	Properties = NeutronPierced | Solid;
	HighTemperature = 873.0f;
	HighTemperatureTransition = PT_FIRE;
	Update = &Element_WOOD::update;
	Graphics = &Element_WOOD::graphics;
}

int Element_WOOD::update(UPDATE_FUNC_ARGS)
{
	(void)sim;
	(void)x;
	(void)y;
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	// Peaks up to 450 are not recorded, so wood at 430 darkens only while it is hot.
	if (parts[i].temp > 450 && parts[i].temp > parts[i].tmp)
		parts[i].tmp = SaturatingInt(parts[i].temp);
	return 0;
}

int Element_WOOD::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// Charring stays after the wood cools; cold wood turns bluish.
	float b = cpart->temp > (float)cpart->tmp ? cpart->temp : (float)cpart->tmp;
	if (b > 400)
	{
		// At 700, c is 300 and the colour loses 100 red, 75 green and 15 blue. The caps take the
		// record's 0xC0A040 down to an even 20, 20, 20 rather than below zero.
		float c = b - 400;
		*colr -= (int)restrict_flt(c / 3, 0, 172);
		*colg -= (int)restrict_flt(c * 0.25f, 0, 140);
		*colb -= (int)restrict_flt(c / 20, 0, 44);
	}
	if (b < 273)
	{
		float d = 273 - b;
		*colr -= (int)restrict_flt(d / 5, 0, 40);
		*colg += (int)restrict_flt(d * 0.25f, 0, 40);
		*colb += (int)restrict_flt(d / 1.5f, 0, 150);
	}
	return 0;
}
