// PRTI, portal in: swallows loose particles beside it into the world's portal store, by
// channel (from its temperature) and by the side they entered from. PRTO releases them.
#pragma once

#include "simulation/Element.h"

class Element_PRTI : public Element
{
public:
	Element_PRTI();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// The portal channel of a temperature: (int)((temp - 73.15) / 100 + 1) held within 0..100.
	static int channelOf(float temp);
	// The orbiting sparks both portals show: a portal that was idle this frame clears its
	// orbit record (life and ctype); an active one seeds an empty record and moves each of the
	// four sparks by step.
	static void orbit(Simulation *sim, Particle &self, bool active, void (*step)(RandomGenerator &rng, int &distance, int &angle));
};
