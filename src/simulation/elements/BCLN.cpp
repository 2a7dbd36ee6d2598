// BCLN, element 93: its property record and update rule.
#include "simulation/elements/BCLN.h"

#include "simulation/ElementCommon.h"
#include "simulation/elements/CLNE.h"

// Sets up a cloner that pressure can break, and runs its step. Once the air cell over the particle
// exceeds pressure 4, life is set to a random 80 to 119, and from then on the cell's air velocity
// is added to the particle's own. Cloning is passed to CLNE's step on every call, breaking or not.
Element_BCLN::Element_BCLN()
{
	Identifier = "DEFAULT_PT_BCLN";
	Name = "BCLN";
	Colour = 0xFFD040;
	MenuVisible = 1;
	MenuSection = SC_SPECIAL;
	Enabled = 1;

	AirLoss = 0.97f;
	Loss = 0.5f;

	Hardness = 12;

	Weight = 100;
	Temperature = DefaultTemperatures[PT_BCLN];
	HeatConduct = 251;
	Description = "Breakable Clone.";

	Properties = Solid | LifeCountdown | DiesWhenCountdownEnds | TakesDrawnType | NotDrawnType;

	Update = &Element_BCLN::update;
}

int Element_BCLN::update(UPDATE_FUNC_ARGS)
{
	(void)freeNeighbours;
	(void)otherNeighbours;
	(void)pmap;
	Particle &self = parts[i];
	const int cx = x / CellSize, cy = y / CellSize;
	// The frame's life countdown removes a broken cloner when this reaches 0.
	if (!self.life && sim->pressure[cy][cx] > 4.0f)
		self.life = sim->rng() % 40 + 80;
	// Tested after life may have been set, so the drift starts in the same step as the break.
	if (self.life)
	{
		self.vx += 0.1f * sim->velocityX[cy][cx];
		self.vy += 0.1f * sim->velocityY[cy][cx];
	}
	Element_CLNE::cloneStep(sim, i, x, y);
	return 0;
}
