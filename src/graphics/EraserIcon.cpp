// The eraser's menu icon, NONE's icon generator. It paints, so it lives with graphics, which
// installs it for NONE's record at start-up.
#include "simulation/elements/NONE.h"

#include "graphics/VideoBuffer.h"

VideoBuffer *Element_NONE::iconGen(int toolId, int width, int height)
{
	(void)toolId;
	VideoBuffer *icon = new VideoBuffer(width, height);
	// Too narrow for a cross: the icon stays black.
	if (width - 4 < 8)
		return icon;
	const pixel red = 0xFE0000;
	auto put = [icon](int column, int row) {
		if (column >= 0 && column < icon->width && row >= 0 && row < icon->height)
			icon->pixels[row * icon->width + column] = red;
	};
	// Two strokes, each two pixels wide, meeting in the middle of a 26-pixel-wide button.
	for (int k = 9; k - 5 < (width - 4) / 2; k++)
	{
		int row = k - 6;
		put(k, row);
		put(k + 1, row);
		put(25 - k, row);
		put(26 - k, row);
	}
	return icon;
}
