// Thumbnail: a small owned picture of a save, tagged with the save's id and date. It resamples
// with graphics, so it is built with the network client's library, above graphics.
#pragma once

#include <vector>

#include "common/Point.h"

class Thumbnail
{
public:
	int id;
	int date;
	std::vector<unsigned int> pixels;  // 0x00RRGGBB, row-major; empty for a thumbnail without pixels
	ui::Point size;  // width in X, height in Y

	// Copies size.X x size.Y pixels; a null pixels pointer gives a thumbnail without pixels.
	Thumbnail(int id, int date, const unsigned int *pixels, ui::Point size);
	Thumbnail(const Thumbnail &thumbnail) = default;
	Thumbnail &operator=(const Thumbnail &) = default;

	// Shrinks the picture, keeping its proportions, to fit inside the size; -1 for one side
	// means "whatever the other side's scale gives". Never enlarges.
	void Resize(ui::Point newSize);
	void Resize(int width, int height);
};
