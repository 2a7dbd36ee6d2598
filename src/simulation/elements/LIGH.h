// The lightning bolt: a particle that grows a segment of new lightning ahead of itself, forks
// now and then, burns, heats and sparks what it passes, and is gone after a frame or two.
#pragma once

#include "simulation/Element.h"

class Element_LIGH : public Element
{
public:
	Element_LIGH();
	static int update(UPDATE_FUNC_ARGS);
	static int graphics(GRAPHICS_FUNC_ARGS);

	// Lays a segment of element c from (x1, y1) to (x2, y2), both ends included, stopping
	// early where create_LIGH says the bolt ends.
	static void create_line_par(Simulation *sim, int x1, int y1, int x2, int y2, int c, int temp, int life, int tmp, int tmp2);
	// Makes one pixel of a segment; last marks the segment's end, which becomes the next
	// growing tip. Returns true when the segment must stop here.
	static bool create_LIGH(Simulation *sim, int x, int y, int c, int temp, int life, int tmp, int tmp2, bool last);
	// The particle nearest to particle i (city-block distance below maxdist, -1 for the
	// field's diagonal), ignoring energy particles, bolts and particles with life 0; -1 if none.
	static int LIGH_nearest_part(Simulation *sim, int i, int maxdist);
	// A particle of element tp within two pixels of particle i, or -1.
	static int contact_part(Simulation *sim, int i, int tp);
};
