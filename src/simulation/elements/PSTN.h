// PSTN, the piston: a line of base particles (life 0) and an arm (life 1). A PSCN spark near a
// base grows the arm and pushes what lies in front of it; a spark of any other conductor pulls
// the arm back. Lines of FRME across the direction of motion move together as one block.
#pragma once

#include "simulation/Element.h"

class Element_PSTN : public Element
{
public:
	Element_PSTN();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// The number of particles a move by amount would shift along the line from (stackX, stackY);
	// fills the world's pistonTempParts with the pixels walked.
	static int CanMoveStack(Simulation *sim, int stackX, int stackY, int directionX, int directionY, int maxSize, int amount, bool retract, int block);
	// Pushes (retract false: returns the distance gained) or pulls (returns amount) the line
	// from (stackX, stackY); at callDepth 0 a FRME there brings its whole frame line along.
	static int MoveStack(Simulation *sim, int stackX, int stackY, int directionX, int directionY, int maxSize, int amount, bool retract, int block, bool sticky, int callDepth);
};
