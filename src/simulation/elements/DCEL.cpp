#include "simulation/elements/DCEL.h"

#include <algorithm>

#include "simulation/ElementCommon.h"

Element_DCEL::Element_DCEL()
{
	Identifier = "DEFAULT_PT_DCEL";
	Name = "DCEL";
	Colour = 0x99CC00;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 251;
	Description = "Decelerator, slows down nearby elements.";

	Update = &Element_DCEL::update;
	Graphics = &Element_DCEL::graphics;
}

namespace
{
constexpr uint32_t Loose = Zovuzi | Liquid | Gas | Energy;
}

int Element_DCEL::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*pmap)[FieldWidth])
{
	Particle &self = parts[i];
	self.tmp = 0;
	// life 1..100 gives factors 0.99..0 (a floating-point share, so small lives still slow);
	// 0 keeps the default.
	float factor = self.life ? 1 - std::min(std::max(self.life, 0), 100) / 100.0f : 0.9090909f;
	static const int around[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
	for (const auto &d : around)
	{
		int r = pmap[y + d[1]][x + d[0]];
		if (!r)
			r = sim->photons[y + d[1]][x + d[0]];
		if (!r || !(sim->elements[TYP(r)].Properties & Loose))
			continue;
		parts[ID(r)].vx *= factor;
		parts[ID(r)].vy *= factor;
		self.tmp = 1;
	}
	return 0;
}

int Element_DCEL::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	if (cpart->tmp)
		*pixel_mode |= PixelMode::Glow;
	return 0;
}
