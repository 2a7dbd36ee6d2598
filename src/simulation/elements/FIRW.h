// Fireworks that rise when touched by fire and burst into embers of one colour of the
// firework palette; also the launch and burst steps that FWRK shares.
#pragma once

#include "simulation/Element.h"

class Element_FIRW : public Element
{
public:
	Element_FIRW();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// Shared with FWRK. The gravity to launch against at (x, y), given a random direction
	// where the field is too weak to point anywhere.
	static void launch_direction(Simulation *sim, int x, int y, float particleGrav, float &gx, float &gy);
	// Shared with FWRK. Bursts firework i into 40 embers of colour 0xRRGGBB and removes it;
	// returns 1, as the update rules do after removing their particle.
	static int burst(Simulation *sim, int i, int x, int y, int colour);
};
