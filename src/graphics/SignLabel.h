// One sign as the player sees it: its label box, its text in the colour of its kind and the short
// pointer to its anchor. The renderer draws the signs of a frame with it, and the sign window
// draws them over the dimmed game screen while it is open, on whichever surface each holds.
#pragma once

#include <string>

#include "graphics/Raster.h"
#include "simulation/Sign.h"

class Simulation;

template<class Surface>
void DrawSignLabel(Surface &surface, Simulation *sim, sign &label)
{
	std::string text = label.getText(sim);
	char kind = 0;
	bool link = sign::splitsign(label.text.c_str(), &kind) != 0;
	int x, y, w, h;
	label.pos(text, x, y, w, h);
	// A sign from a save may lie anywhere; only a box that reaches the frame is drawn, which also
	// keeps the coordinates below far from the int limits.
	if ((long)x + w + 1 > 0 && x < raster::FrameWidth && (long)y + h > 0 && y < raster::FrameHeight)
	{
		surface.clearrect(x, y, w + 1, h);
		surface.drawrect(x, y, w + 1, h, 192, 192, 192, 255);
		if (!link)
			surface.drawtext(x + 3, y + 3, text, 255, 255, 255, 255);
		else if (kind == 'b')
			surface.drawtext(x + 3, y + 3, text, 211, 211, 40, 255);
		else
			surface.drawtext(x + 3, y + 3, text, 0, 191, 255, 255);
	}

	if (label.ju != sign::None)
	{
		// Justification 0..2 leans the pointer right, straight or left; it points away from the
		// box, which sits above the anchor unless the anchor is near the top.
		const int dx = 1 - (int)label.ju;
		const int dy = label.y > 18 ? -1 : 1;
		for (int k = 0; k < 4; k++)
		{
			// In long: a sign read from a file may sit anywhere.
			long px = (long)label.x + k * dx, py = (long)label.y + k * dy;
			if (px >= 0 && py >= 0 && px < raster::FrameWidth && py < raster::FrameHeight)
				surface.blendpixel((int)px, (int)py, 192, 192, 192, 255);
		}
	}
}
