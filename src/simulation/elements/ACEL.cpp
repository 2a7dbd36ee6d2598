// ACEL, element 137: its property record, update rule, graphics rule and helpers.
#include "simulation/elements/ACEL.h"

#include <algorithm>

#include "simulation/ElementCommon.h"
#include "simulation/ElementGraphics.h"

// Multiplies the velocity of loose particles directly beside the accelerator. The update rule
// turns the particle's life into a factor and hands it to the shared step, which records in tmp
// whether anything was scaled. The graphics rule reads that tmp to decide on the glow.
Element_ACEL::Element_ACEL()
{
	Identifier = "DEFAULT_PT_ACEL";
	Name = "ACEL";
	Colour = 0x0099CC;
	MenuVisible = 1;
	MenuSection = SC_FORCE;
	Enabled = 1;

	AirLoss = 0.9f;
	Loss = 0.0f;

	Hardness = 1;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_ACEL];
	HeatConduct = 251;
	Description = "Accelerator, speeds up nearby elements.";

	Update = &Element_ACEL::update;
	Graphics = &Element_ACEL::graphics;
}

namespace
{
constexpr uint32_t Loose = Zovuzi | Liquid | Gas | Energy;
}

int Element_ACEL::update(Simulation *sim, int i, int x, int y, int, int, Particle *parts, int (*)[FieldWidth])
{
	// A negative life passes the zero test but is clamped to 0, giving factor 1: velocities stay
	// as they are, though tmp is still set.
	int life = parts[i].life;
	// life 1..1000 gives factors 1.01..11; 0 keeps the default.
	float factor = life ? std::min(std::max(life, 0), 1000) / 100.0f + 1 : 1.1f;
	scaleNeighbours(sim, i, x, y, factor);
	return 0;
}

void Element_ACEL::scaleNeighbours(Simulation *sim, int i, int x, int y, float factor)
{
	Particle *parts = sim->parts;
	Particle &self = parts[i];
	// Cleared on each call, so the glow reflects this step only.
	self.tmp = 0;
	static const int around[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
	for (const auto &d : around)
	{
		int r = sim->pmap[y + d[1]][x + d[0]];
		// Photons count only where the map is empty.
		if (!r)
			r = sim->photons[y + d[1]][x + d[0]];
		if (!r || !(sim->elements[TYP(r)].Properties & Loose))
			continue;
		// The factor compounds while a particle stays beside it: two steps at 1.1 give 1.21.
		parts[ID(r)].vx *= factor;
		parts[ID(r)].vy *= factor;
		self.tmp = 1;
	}
}

int Element_ACEL::graphics(Renderer *, Particle *cpart, int, int, int *pixel_mode, int *, int *, int *, int *, int *, int *, int *, int *)
{
	if (cpart->tmp)
		*pixel_mode |= PixelMode::Glow;
	return 0;
}
