// Graphics: the software drawing surface of the whole system, one 629 x 424
// frame of 0x00RRGGBB words into which the interface, the simulation renderer
// and every widget draw. The host creates one at start and hands it to the UI
// engine; the thumbnail renderer owns a second one. One thread uses an
// instance at a time; there is no locking.
//
// The primitives (Primitives.h, shared with the renderer) clip per pixel to the
// frame (the xor family to the 612 x 384 simulation field) and are implemented
// in Raster.h.
// The class also carries the text layout of the built-in font and the static
// image helpers: the colour-ramp builder, the packed VLI codec and the image
// scalers.
//
// In-text codes understood by drawtext:
//   0x01            invert the current colour (and toggle the invert flag)
//   0x08, letter    colour by letter: b g l o r t w (others keep the colour)
//   0x0F, r, g, b   set a colour, saving the current one (0 bytes end the text)
//   0x0E            restore the saved colour
//   '\n'            next line, 12 pixels down, back to the starting x
// Bytes 0x80..0xFF are the pictogram glyphs of the font.
#pragma once
#include "graphics/Icons.h"
#include "graphics/Pixel.h"
#include "graphics/Primitives.h"
#include "graphics/Raster.h"
#include "graphics/VideoBuffer.h"

#include <string>

class Graphics : public Primitives<Graphics>
{
	friend class Primitives<Graphics>;
	pixel *DrawTarget() { return frame; }

public:
	static constexpr int FrameWidth = raster::FrameWidth;
	static constexpr int FrameHeight = raster::FrameHeight;
	static constexpr int FieldWidth = raster::FieldWidth;
	static constexpr int FieldHeight = raster::FieldHeight;

	pixel *frame; // FrameWidth * FrameHeight words, row stride FrameWidth; owned

	Graphics();
	~Graphics();
	Graphics(const Graphics &) = delete;
	Graphics &operator=(const Graphics &) = delete;

	// Frame hooks the engine calls around each frame's drawing; nothing to do
	// for a software surface.
	void Acquire() {}
	void Release() {}
	void Finalise() {}

	void Clear();
	VideoBuffer DumpFrame();

	// The primitives (Primitives.h) draw into frame; this one only the interface uses.
	void draw_rgba_image(const unsigned char *data, int x, int y, float alpha);

	// A ramp of resolution RGB byte triples (entry i at 3i) through the stops,
	// which are sorted by position in place. Needs at least two stops; the
	// result is malloc'd and freed by the caller; null on failure.
	static unsigned char *GenerateGradient(pixel *colours, float *positions, int stops, int resolution);

	// An icon (Icons.h) as its glyph layers from x, y; returns what its last
	// layer's drawchar returns.
	int draw_icon(int x, int y, Icon icon, unsigned char alpha = 255, bool inverted = false);

	// Measuring. A colour code (0x08 pair or 0x0F quadruple) never counts as
	// a glyph; every other byte does, control bytes included, unless noted.
	static int CharWidth(unsigned char c);
	// Sum of the glyph widths, newlines included, minus 1 (-1 when empty).
	static int textwidth(const char *text);
	// The same over the first n glyphs.
	static int textnwidth(const char *text, int n);
	// How many glyphs fit in w pixels, a glyph fitting while its middle does.
	static int textwidthx(const char *text, int w);
	// Widest line and height (10 + 12 per newline); newlines take no width.
	static void textsize(const char *text, int &width, int &height);
	// Pixel position before byte index; returns the line number from 1.
	static int PositionAtCharIndex(const char *text, int index, int &x, int &y);
	// Byte index under the point (x, y).
	static int CharIndexAtPosition(const char *text, int x, int y);
	// Height and position in the text word-wrapped at width.
	static int textwrapheight(const char *text, int width);
	static void textnpos(const char *text, int n, int width, int *x, int *y);

	// Packed VLI images: a header and a bzip2 stream of the red, green and
	// blue planes. vlif_pack returns malloc'd bytes (count in *length) or null;
	// vlif_unpack returns calloc'd pixels (size in *w, *h), or null after
	// printing one line saying why. Both freed by the caller with free.
	static char *vlif_pack(const pixel *pixels, int w, int h, int *length);
	static pixel *vlif_unpack(const void *data, int length, int *w, int *h);
	// A bare bzip2 stream of interleaved RGB bytes; malloc'd pixels or null.
	static pixel *render_packed_rgb(const void *data, int w, int h, int length);

	// Scaling. resample_img filters (Lanczos), resample_img_nn picks nearest
	// pixels; both return array-new pixels (delete[]) or null for a size
	// below 1. rescale_img averages factor x factor blocks, leaving black out;
	// it returns malloc'd pixels and the new size through qw, qh.
	static pixel *resample_img(const pixel *pixels, int sw, int sh, int dw, int dh);
	static pixel *resample_img_nn(const pixel *pixels, int sw, int sh, int dw, int dh);
	static pixel *rescale_img(const pixel *pixels, int sw, int sh, int *qw, int *qh, int factor);
};
