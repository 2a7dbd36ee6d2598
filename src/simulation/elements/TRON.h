// TRON: light-cycle heads that move one pixel per frame, steer towards open space and leave a
// fading trail of their own hue behind them.
#pragma once

#include <cstdint>

#include "simulation/Element.h"

class Element_TRON : public Element
{
public:
	Element_TRON();

	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// Free-space score of direction dir for the head at (x, y) with trail length len.
	static int trymovetron(Simulation *sim, int x, int y, int dir, int i, int len);
	// 1 when a head may count the pixel of map entry r as free, reaching it after len steps.
	static int canmovetron(Simulation *sim, int r, int len);
	// Creates the next head at (x, y) going in dir; 1 on success, -1 when creation failed.
	static int new_tronhead(Simulation *sim, int x, int y, int i, int dir);
	// Builds the hue table (once for the whole process; it never changes afterwards).
	static void init_graphics();
	// Entry k of the hue table, 0xRRGGBB.
	static uint32_t tron_colour(int k);
};
