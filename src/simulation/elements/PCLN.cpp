// PCLN, element 74: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/PCLN.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

#include <algorithm>

Element_PCLN::Element_PCLN()
{
	Identifier = "DEFAULT_PT_PCLN";
	Name = "PCLN";
	Colour = 0x3B3B0A;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.9f;
	Loss = 0.0f;
	Hardness = 1;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PCLN];
	HeatConduct = 251;
	Description = "Powered clone. When activated, duplicates any particles it touches.";
	Properties = Solid | NotDrawnType;

	Update = &Element_PCLN::update;
	Graphics = &Element_PCLN::graphics;
}

void Element_PCLN::pullPower(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	Particle &self = parts[i];
	// 10 is held while on; anything else above 0 is counting down to off.
	if (self.life > 0 && self.life != 10)
		self.life--;
	for (int rx = -2; rx <= 2; rx++)
		for (int ry = -2; ry <= 2; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = sim->pmap[y + ry][x + rx];
			if (!r)
				continue;
			Particle &n = parts[ID(r)];
			if (TYP(r) == PT_SPRK && n.life > 0 && n.life < 4)
			{
				if (n.ctype == PT_PSCN)
					self.life = 10;
				else if (n.ctype == PT_NSCN)
					self.life = 9;
			}
			if (TYP(r) == self.type)
			{
				if (self.life == 10 && n.life > 0 && n.life < 10)
					self.life = 9;
				else if (self.life == 0 && n.life == 10)
					self.life = 10;
			}
		}
}

bool Element_PCLN::canEmit(Simulation *sim, const Particle &clone)
{
	return clone.ctype > 0 && clone.ctype < ElementSlots && sim->elements[clone.ctype].Enabled;
}

bool Element_PCLN::needsCtype(Simulation *sim, const Particle &clone)
{
	return !canEmit(sim, clone) || (clone.ctype == PT_LIFE && clone.tmp >= GOLTypeCount);
}

void Element_PCLN::learnCtype(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	for (int rx = -1; rx <= 1; rx++)
		for (int ry = -1; ry <= 1; ry++)
		{
			if (!rx && !ry)
				continue;
			int r = sim->photons[y + ry][x + rx];
			if (!r)
				r = sim->pmap[y + ry][x + rx];
			if (!r)
				continue;
			int t = TYP(r);
			// Sparks, silicon, figures and other clones are what a clone sits among; never copy them.
			if (t == PT_SPRK || t == PT_PSCN || t == PT_NSCN || t == PT_STKM || t == PT_STKM2 ||
			    t == PT_CLNE || t == PT_BCLN || t == PT_PCLN || t == PT_PBCN)
				continue;
			parts[i].ctype = t;
			if (t == PT_LIFE || t == PT_LAVA)
				parts[i].tmp = parts[ID(r)].ctype;
		}
}

void Element_PCLN::emit(Simulation *sim, int i, int x, int y)
{
	Particle *parts = sim->parts;
	int ctype = parts[i].ctype;
	if (ctype == PT_PHOT)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
			{
				if (!rx && !ry)
					continue;
				int r = sim->create_part(-1, x + rx, y + ry, PT_PHOT);
				if (r < 0)
					continue;
				parts[r].vx = (float)(rx * 3);
				parts[r].vy = (float)(ry * 3);
				// The pass reaches slots above i later this frame; the photon must not move twice.
				if (r > i)
					parts[r].flags |= FLAG_SKIPMOVE;
			}
		return;
	}
	if (ctype == PT_LIFE)
	{
		for (int rx = -1; rx <= 1; rx++)
			for (int ry = -1; ry <= 1; ry++)
				sim->create_part(-1, x + rx, y + ry, PT_LIFE, parts[i].tmp);
		return;
	}
	if (ctype == PT_LIGH && sim->rng() % 30)
		return;
	int nx = x + sim->rng() % 3 - 1;
	int ny = y + sim->rng() % 3 - 1;
	int r = sim->create_part(-1, nx, ny, ctype);
	if (r >= 0 && ctype == PT_LAVA)
	{
		// Lava remembers what it melted from, when that really melts into lava.
		int from = parts[i].tmp;
		if (from > 0 && from < ElementSlots && sim->elements[from].HighTemperatureTransition == PT_LAVA)
			parts[r].ctype = from;
	}
}

int Element_PCLN::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	pullPower(sim, i, x, y);
	if (needsCtype(sim, parts[i]))
		learnCtype(sim, i, x, y);
	if (parts[i].life == 10 && canEmit(sim, parts[i]))
		emit(sim, i, x, y);
	return 0;
}

int Element_PCLN::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	int m = life <= 10 ? 10 * life : 100;
	*colr += m;
	*colg += m;
	return 0;
}
