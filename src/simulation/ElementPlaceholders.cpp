#include "simulation/ElementPlaceholders.h"

#include "simulation/Simulation.h"

namespace ElementPlaceholders
{
// ---- Used by the spark rule ----

void Element_PPIP::flood_trigger(Simulation *sim, int x, int y, int sparkType)
{
	(void)sim;
	(void)x;
	(void)y;
	(void)sparkType;
}
}
