// The brush walk shared by the operations that apply something under a brush (particles,
// decorations, tools).
#pragma once

#include "simulation/Brush.h"
#include "simulation/SimulationConfig.h"

// Calls plot(px, py) for every pixel the brush covers around (x, y) that lies inside the field:
// row by row, top row first or, with bottomUp, bottom row first; left to right in a row.
// Generates the bitmap when the brush has none yet; a brush without a usable bitmap covers
// nothing.
template<class Plot>
void StampBrush(Brush &brush, int x, int y, bool bottomUp, Plot &&plot)
{
	if (!brush.bitmap)
		brush.GenerateBitmap();
	const unsigned char *bitmap = brush.bitmap;
	int width = brush.size.X, height = brush.size.Y;
	if (!bitmap || width < 1 || height < 1)
		return;
	int rx = brush.radius.X, ry = brush.radius.Y;
	for (int row = 0; row < height; row++)
	{
		int j = bottomUp ? height - 1 - row : row;
		int py = y - ry + j;
		if (py < 0 || py >= FieldHeight)
			continue;
		for (int i = 0; i < width; i++)
		{
			int px = x - rx + i;
			if (px < 0 || px >= FieldWidth || !bitmap[j * width + i])
				continue;
			plot(px, py);
		}
	}
}
