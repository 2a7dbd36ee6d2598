// The solid fuse: lit by sparks or heat, it smoulders for forty frames and ends as plasma;
// pressure makes it crumble into FSEP.
#pragma once

#include "simulation/Element.h"

class Element_FUSE : public Element
{
public:
	Element_FUSE();
	static int update(UPDATE_FUNC_ARGS);

	// The burn FUSE and FSEP share, for particle i at (x, y): at life 0 or below it turns into
	// plasma (true: the particle is gone); below 40 its life falls by one and, one time in
	// plasmaOdds, it throws plasma at a random neighbouring pixel.
	static bool burn(Simulation *sim, int i, int x, int y, int plasmaOdds);
};
