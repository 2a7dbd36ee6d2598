// Images from outside, as the static content server could send them: packed RGB with any claimed
// size, and VLI files decoded, then scaled by both scalers, fitted into a box as a thumbnail is,
// and shrunk by block averaging. Every image that comes out has exactly as many pixels as its
// size says (each is read, so a short array shows), and a size of at least 1 x 1 except where
// nearest neighbour is asked for a zero side.
//   input: claimed width and height of the packed RGB (signed 16-bit each), target width and
//   height (each taken modulo 1025), a factor byte, then the image bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "graphics/Graphics.h"
#include "graphics/VideoBuffer.h"

namespace
{
constexpr size_t ControlBytes = 9;
constexpr int MaxTarget = 1024;
// Where the pixel reads go, so that they are not left out.
volatile pixel imageSink;

int16_t Signed16(const uint8_t *at)
{
	return (int16_t)(uint16_t)(at[0] | (at[1] << 8));
}

// Reads every pixel, so an array shorter than the size shows; a size below `least` aborts.
void CheckImage(const pixel *pixels, int w, int h, int least = 1)
{
	if ((!pixels && (long long)w * h) || w < least || h < least)
	{
		fprintf(stderr, "an image of %d x %d\n", w, h);
		abort();
	}
	pixel sum = 0;
	for (long long i = 0; i < (long long)w * h; i++)
		sum += pixels[i];
	imageSink = sum;
}

[[noreturn]] void WrongSize(const char *how, const VideoBuffer &image, int targetW, int targetH)
{
	fprintf(stderr, "%s to %d x %d gave %d x %d\n", how, targetW, targetH, image.width, image.height);
	abort();
}

void Scale(const VideoBuffer &source, int targetW, int targetH, int factor)
{
	const bool box = targetW >= 1 && targetH >= 1;
	// Nearest neighbour gives exactly the size asked for, an empty image for a zero side.
	VideoBuffer nearest(source);
	nearest.Resize(targetW, targetH, false, false);
	CheckImage(nearest.pixels, nearest.width, nearest.height, 0);
	if (nearest.width != targetW || nearest.height != targetH)
		WrongSize("nearest neighbour", nearest, targetW, targetH);
	// The filter gives the size asked for, and keeps the image when a side would be 0.
	VideoBuffer filtered(source);
	filtered.Resize(targetW, targetH, true, false);
	CheckImage(filtered.pixels, filtered.width, filtered.height);
	if (box ? filtered.width != targetW || filtered.height != targetH
	        : filtered.width != source.width || filtered.height != source.height)
		WrongSize("the filter", filtered, targetW, targetH);
	// A thumbnail is fitted inside its box with its proportions, never below 1 x 1.
	VideoBuffer thumbnail(source);
	thumbnail.Resize(targetW, targetH, true, true);
	CheckImage(thumbnail.pixels, thumbnail.width, thumbnail.height);
	const bool kept = thumbnail.width == source.width && thumbnail.height == source.height;
	if (!kept && (thumbnail.width > targetW || thumbnail.height > targetH || (thumbnail.width != targetW && thumbnail.height != targetH)))
		WrongSize("a thumbnail", thumbnail, targetW, targetH);

	if (box)
	{
		std::unique_ptr<pixel[]> scaled(Graphics::resample_img(source.pixels, source.width, source.height, targetW, targetH));
		std::unique_ptr<pixel[]> picked(Graphics::resample_img_nn(source.pixels, source.width, source.height, targetW, targetH));
		if (!scaled || !picked)
			abort();
		CheckImage(scaled.get(), targetW, targetH);
		CheckImage(picked.get(), targetW, targetH);
	}
	int qw = 0, qh = 0;
	pixel *shrunk = Graphics::rescale_img(source.pixels, source.width, source.height, &qw, &qh, factor);
	CheckImage(shrunk, qw, qh);
	if (qw != (source.width + factor - 1) / factor || qh != (source.height + factor - 1) / factor)
		abort();
	std::free(shrunk);
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// The decoders explain every refusal on standard output.
	if (!std::freopen("/dev/null", "w", stdout))
		return 0;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < ControlBytes || size - ControlBytes > 0x7FFFFFFF)
		return 0;
	const int claimedW = Signed16(data), claimedH = Signed16(data + 2);
	const int targetW = (int)((data[4] | (data[5] << 8)) % (MaxTarget + 1));
	const int targetH = (int)((data[6] | (data[7] << 8)) % (MaxTarget + 1));
	const int factor = data[8] % 8 + 1;
	const uint8_t *image = data + ControlBytes;
	const int length = (int)(size - ControlBytes);

	if (pixel *packed = Graphics::render_packed_rgb(image, claimedW, claimedH, length))
	{
		CheckImage(packed, claimedW, claimedH);
		VideoBuffer buffer(packed, claimedW, claimedH);
		std::free(packed);
		Scale(buffer, targetW, targetH, factor);
	}

	int w = -1, h = -1;
	if (pixel *decoded = Graphics::vlif_unpack(image, length, &w, &h))
	{
		CheckImage(decoded, w, h);
		VideoBuffer buffer(decoded, w, h);
		std::free(decoded);
		Scale(buffer, targetW, targetH, factor);
	}
	return 0;
}
