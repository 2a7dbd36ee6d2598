// The element population overlay: a bar per enabled element over a key line in its colour.
#include "game/DebugInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "simulation/Simulation.h"
#include "ui/Engine.h"

void ElementPopulationDebug::Draw()
{
	Graphics *g = Singleton<ui::Engine>::Ref().g;
	int enabled = 0, largest = 255;
	for (int t = 0; t < ElementSlots; t++)
		if (sim->elements[t].Enabled)
		{
			enabled++;
			largest = std::max(largest, sim->elementCount[t]);
		}
	// The scale follows the largest population slowly.
	maxAverage = largest * 0.015f + maxAverage * 0.985f;
	std::string top = std::to_string((int)maxAverage), middle = std::to_string((int)(maxAverage * 0.5f));

	g->fillrect(5, 111, enabled + Graphics::textwidth(top.c_str()) + 20, 268, 0, 0, 0, 180);
	int x = 10;
	for (int t = 0; t < ElementSlots; t++)
	{
		if (!sim->elements[t].Enabled)
			continue;
		uint32_t colour = sim->elements[t].Colour;
		int r = colour >> 16 & 0xFF, gr = colour >> 8 & 0xFF, b = colour & 0xFF;
		g->draw_line(x, 377, x, 376, r, gr, b, 255);
		if (int count = sim->elementCount[t])
		{
			int h = (int)(255.0f / maxAverage * count - 0.5f);
			if (h < 257)
				g->draw_line(x, 371 - h, x, 372 - h, 255, 255, 255, 180);
			else
			{
				// Off the scale: three dots at the top.
				g->blendpixel(x, 115, r, gr, b, 255);
				g->blendpixel(x, 113, r, gr, b, 255);
				g->blendpixel(x, 111, r, gr, b, 255);
				h = 256;
			}
			g->draw_line(x, 374 - h, x, 374, r, gr, b, 255);
		}
		x++;
	}
	g->drawtext(15 + enabled, 369, "0", 255, 255, 255, 255);
	g->drawtext(15 + enabled, 242, middle, 255, 255, 255, 255);
	g->drawtext(15 + enabled, 114, top, 255, 255, 255, 255);
}
