// LCRY, element 54: its property record, update rule and graphics rule.
#include "simulation/elements/LCRY.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <algorithm>

// Defines a crystal that moves between two resting states, discharged and charged, through two
// transitional ones. The state sits in tmp and the level, 0 to 10 in normal running, in life. Each
// update advances its own level and then pushes touching crystals the same way, so one switched
// crystal carries the change through the body. The level is copied to tmp2, which the graphics
// rule turns into brightness.
Element_LCRY::Element_LCRY()
{
	Identifier = "DEFAULT_PT_LCRY";
	Name = "LCRY";
	Colour = 0x505050;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;

	Advection = 0.0f;
	AirDrag = 0.0f;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Collision = 0.0f;
	Gravity = 0.0f;
	Diffusion = 0.0f;
	HotAir = 0.0f;
	Falldown = 0;

	Flammable = 0;
	Explosive = 0;
	Meltable = 0;
	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_LCRY];
	HeatConduct = 251;
	Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";

	Properties = Solid;

	LowPressure = -257.0f;
	LowPressureTransition = NoTransition;
	HighPressure = 257.0f;
	HighPressureTransition = NoTransition;
	LowTemperature = -1.0f;
	LowTemperatureTransition = NoTransition;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_BGLA;

	Update = &Element_LCRY::update;
	Graphics = &Element_LCRY::graphics;
}

namespace
{
// Charge states kept in tmp.
constexpr int Discharged = 0;
constexpr int Discharging = 1;
constexpr int Charging = 2;
constexpr int Charged = 3;

// Every touching LCRY in state from takes state to, so a charge or discharge runs through the body.
void SpreadState(int x, int y, Particle *parts, int (*pmap)[FieldWidth], int from, int to)
{
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = pmap[y + ry][x + rx];
			if (r && TYP(r) == PT_LCRY && parts[ID(r)].tmp == from)
				parts[ID(r)].tmp = to;
		}
}
}

int Element_LCRY::update(Simulation *, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	switch (self.tmp)
	{
	case Discharging:
		// From 10 the level falls 8, 6, 4, 2, 0 in five updates, and the sixth sets the resting
		// state.
		if (self.life <= 0)
			self.tmp = Discharged;
		else
		{
			self.life = std::max(self.life - 2, 0);
			self.tmp2 = self.life;
		}
		// Only fully charged neighbours are switched, so one still charging is left to finish
		// first.
		SpreadState(x, y, parts, pmap, Charged, Discharging);
		break;
	case Discharged:
		// Resting crystals spread too, which catches neighbours that reach the opposite state
		// later.
		SpreadState(x, y, parts, pmap, Charged, Discharging);
		break;
	case Charging:
		if (self.life >= 10)
			self.tmp = Charged;
		else
		{
			// The cap at 10 also holds for odd levels: 9 goes to 10, not 11.
			self.life = std::min(self.life + 2, 10);
			self.tmp2 = self.life;
		}
		SpreadState(x, y, parts, pmap, Discharged, Charging);
		break;
	case Charged:
		SpreadState(x, y, parts, pmap, Discharged, Charging);
		break;
	default:
		self.tmp = Discharged;
		self.life = 0;
		break;
	}
	return 0;
}

int Element_LCRY::graphics(Renderer *ren, Particle *cpart, int, int, int *pixel_mode, int *, int *colr, int *colg, int *colb, int *, int *, int *, int *)
{
	// The crystal draws its own decoration, darkened by the charge level, so the renderer must not.
	uint32_t deco = cpart->dcolour;
	int decoA = (deco >> 24) & 0xFF, decoR = (deco >> 16) & 0xFF, decoG = (deco >> 8) & 0xFF, decoB = deco & 0xFF;
	bool decorated = ren->decorationsEnabled && decoA;
	// In this mode only nearly opaque, nearly black decorations count; others fall through to the
	// grey.
	if (decorated && ren->blackDecorations)
		decorated = decoR <= 5 && decoG <= 5 && decoB <= 5 && decoA >= 250;
	// Far-negative levels (only the property tool makes them) draw the same without overflowing.
	int level = std::max(cpart->tmp2, -1000);
	if (decorated)
	{
		*colr = decoR;
		*colg = decoG;
		*colb = decoB;
		// Up to level 9 the divisor is at least 1, and from 10 the full colour shows. A red of 200
		// at level 4 becomes 200 / 6 = 33.
		if (level <= 9)
		{
			*colr /= 10 - level;
			*colg /= 10 - level;
			*colb /= 10 - level;
		}
	}
	else
	{
		// Grey runs from 80 at level 0 to 180 at level 10 and is held there.
		int grey = level > 10 ? 180 : level * 10 + 80;
		*colr = *colg = *colb = grey;
	}
	*pixel_mode |= PixelMode::NoDecoration;
	return 0;
}
