/*
 * Keeps an owned copy of the caller's pixels and shrinks it in place by one scale for both sides.
 * Pixels and size are replaced together, so a non-empty vector holds size.X * size.Y entries.
 */
#include "client/Thumbnail.h"

#include <algorithm>

#include "graphics/Graphics.h"

Thumbnail::Thumbnail(int id, int date, const unsigned int *source, ui::Point size) :
	id(id), date(date), size(size)
{
	if (source && size.X > 0 && size.Y > 0)
		pixels.assign(source, source + (size_t)size.X * size.Y);
}

void Thumbnail::Resize(int width, int height)
{
	Resize(ui::Point{width, height});
}

void Thumbnail::Resize(ui::Point newSize)
{
	int width = size.X, height = size.Y;
	if (pixels.empty() || width <= 0 || height <= 0 || (newSize.X == -1 && newSize.Y == -1))
		return;
	float scaleY = newSize.Y < height ? (float)newSize.Y / height : 1.0f;
	float scaleX = newSize.X < width ? (float)newSize.X / width : 1.0f;
	// A side of -1 got a negative scale above; it has to be replaced before the comparisons below.
	if (newSize.X == -1)
		scaleX = scaleY;
	if (newSize.Y == -1)
		scaleY = scaleX;
	if (scaleX >= 1 && scaleY >= 1)
		return;
	// The smaller scale fits both sides: 200x100 into 50x50 gives min(0.25, 0.5), hence 50x25.
	float scale = std::min(scaleX, scaleY);
	if (scale <= 0)
		return;
	// A sliver still keeps one pixel per side.
	int newWidth = std::max(1, (int)(width * scale));
	int newHeight = std::max(1, (int)(height * scale));
	pixel *scaled = Graphics::resample_img(pixels.data(), width, height, newWidth, newHeight);
	if (!scaled)
		return;
	pixels.assign(scaled, scaled + (size_t)newWidth * newHeight);
	delete[] scaled;
	size = ui::Point{newWidth, newHeight};
}
