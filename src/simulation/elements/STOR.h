// STOR, the particle store: captures one non-solid neighbour, releases it to a PSCN spark.
#pragma once

#include "simulation/Element.h"

class Element_STOR : public Element
{
public:
	Element_STOR();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// Lets the stored particle out next to the store at (x, y): below first, then beside it, then
	// above it. Returns false when nothing usable is stored or no place is free (it stays stored).
	static bool release(Simulation *sim, Particle &stor, int x, int y);
};
