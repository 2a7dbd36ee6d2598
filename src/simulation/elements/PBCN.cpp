// PBCN, element 153: its property record, update rule and graphics rule.
#include "simulation/elements/PBCN.h"

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"
#include "simulation/elements/PCLN.h"
#include "simulation/elements/PUMP.h"

#include <algorithm>

Element_PBCN::Element_PBCN()
{
	Identifier = "DEFAULT_PT_PBCN";
	Name = "PBCN";
	Colour = 0x3B1D0A;
	MenuVisible = 1;
	MenuSection = SC_POWERED;
	Enabled = 1;
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	Weight = 100;
	Temperature = DefaultTemperatures[PT_PBCN];
	HeatConduct = 251;
	Description = "Powered breakable clone.";
	Properties = Solid | NotDrawnType;

	Update = &Element_PBCN::update;
	Graphics = &Element_PBCN::graphics;
}

int Element_PBCN::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	Particle &self = parts[i];
	int cx = x / CellSize, cy = y / CellSize;
	// Under pressure the clone breaks loose: it drifts with the air for 80..119 frames, then goes.
	if (!self.tmp2 && sim->pressure[cy][cx] > 4.0f)
		self.tmp2 = sim->rng() % 40 + 80;
	if (self.tmp2)
	{
		self.vx += 0.1f * sim->velocityX[cy][cx];
		self.vy += 0.1f * sim->velocityY[cy][cx];
		self.tmp2 = SaturatingAdd(self.tmp2, -1);
		if (!self.tmp2)
		{
			sim->kill_part(i);
			return 1;
		}
	}
	if (Element_PCLN::needsCtype(sim, self))
		Element_PCLN::learnCtype(sim, i, x, y);
	if (self.life != 10)
	{
		if (self.life > 0)
			self.life--;
		return 0;
	}
	Element_PUMP::pushPowerAround(sim, i, x, y);
	// Still emits this frame even if a neighbour switching off has just turned it off.
	if (Element_PCLN::canEmit(sim, self))
		Element_PCLN::emit(sim, i, x, y);
	return 0;
}

int Element_PBCN::graphics(Renderer *, Particle *cpart, int, int, int *, int *, int *colr, int *colg, int *, int *, int *, int *, int *)
{
	// Far-negative values (only the property tool makes them) draw the same without overflowing.
	int life = std::max(cpart->life, -1000);
	int m = life <= 10 ? 10 * life : 100;
	*colr += m;
	*colg += m / 2;
	return 0;
}
