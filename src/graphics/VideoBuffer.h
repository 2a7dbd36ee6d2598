// VideoBuffer: an owned image of 0x00RRGGBB words. It carries frame copies
// out of the drawing surface, decoded thumbnails and avatars, rendered save
// thumbnails, tool and wall icons and component textures. Callers read and
// write the three fields directly.
#pragma once
#include "graphics/Pixel.h"

class VideoBuffer
{
public:
	pixel *pixels; // width * height words, row-major; owned (array new)
	int width;
	int height;

	// A width x height image, all black.
	VideoBuffer(int width, int height);
	VideoBuffer(const VideoBuffer &other);
	explicit VideoBuffer(const VideoBuffer *other);
	VideoBuffer(VideoBuffer &&other) noexcept;
	// Copies width * height words; the caller keeps its array.
	VideoBuffer(const pixel *source, int width, int height);
	~VideoBuffer();

	VideoBuffer &operator=(const VideoBuffer &) = delete;
	VideoBuffer &operator=(VideoBuffer &&) = delete;

	// Scales the image. A size of -1 is derived from the other by the current
	// aspect ratio; with fixedRatio the image is fitted inside the box. With
	// resample the filtered resampler is used, otherwise nearest neighbour.
	// Nearest neighbour to a zero width or height gives an empty buffer of that
	// size; the resampler leaves the buffer as it is. Nothing changes either when
	// the current size is below 1 or the resulting one is negative.
	void Resize(int newWidth, int newHeight, bool resample = false, bool fixedRatio = true);
	void Resize(float factor, bool resample = false);

	// Stores the colour scaled by alpha, each channel (c * a) >> 8; pixels
	// outside the buffer are ignored.
	void SetPixel(int x, int y, int r, int g, int b, int a);

	// Glyphs of the built-in font with their top-left corner at (x, y),
	// clipped to the buffer; each returns x + the glyph's width.
	// SetCharacter writes the whole cell over what was there, BlendCharacter
	// blends and AddCharacter adds.
	int SetCharacter(int x, int y, int c, int r, int g, int b, int a);
	int BlendCharacter(int x, int y, int c, int r, int g, int b, int a);
	int AddCharacter(int x, int y, int c, int r, int g, int b, int a);

private:
	template <class Put>
	int WalkGlyph(int x, int y, int c, Put put);
};
