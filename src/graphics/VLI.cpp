// The packed VLI image format of thumbnails and avatars:
//   offset 0  "VLi"
//          3  format version, 1 (not examined when reading)
//          4  width, 16-bit little-endian
//          6  height, 16-bit little-endian
//          8  bzip2 stream (block size 9) of exactly 3 * w * h bytes: the red
//             plane, then the green plane, then the blue plane, row-major.
// Files come from a server, so the decoder trusts nothing in them: the size
// is bounded before anything is allocated and the stream must hold exactly
// the planes the header promises.
#include "graphics/Graphics.h"

#include "common/Log.h"
#include "graphics/ImageFormat.h"

#include <bzlib.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int HeaderSize = 8;
constexpr int MaxDecodedSide = 2048;
constexpr int MaxEncodedSide = 0xFFFF; // the header's 16-bit fields

bool DecodableSize(long long w, long long h)
{
	return w >= 1 && h >= 1 && w <= MaxDecodedSide && h <= MaxDecodedSide;
}

}

char *Graphics::vlif_pack(const pixel *pixels, int w, int h, int *length)
{
	if (!pixels || !length || w < 1 || h < 1 || w > MaxEncodedSide || h > MaxEncodedSide)
		return nullptr;
	unsigned long long planeSize = (unsigned long long)w * h;
	unsigned long long rawSize = 3 * planeSize;
	// bzip2's documented worst case: the input plus 1% plus 600 bytes.
	unsigned long long room = rawSize + rawSize / 100 + 600;
	if (HeaderSize + room > 0x7FFFFFFFULL)
		return nullptr;

	auto *planes = (char *)std::malloc(rawSize);
	auto *out = (char *)std::malloc(HeaderSize + room);
	if (!planes || !out)
	{
		std::free(planes);
		std::free(out);
		return nullptr;
	}
	for (unsigned long long i = 0; i < planeSize; i++)
	{
		planes[i] = (char)PixR(pixels[i]);
		planes[planeSize + i] = (char)PixG(pixels[i]);
		planes[2 * planeSize + i] = (char)PixB(pixels[i]);
	}

	out[0] = 'V';
	out[1] = 'L';
	out[2] = 'i';
	out[3] = 1;
	out[4] = (char)(w & 0xFF);
	out[5] = (char)(w >> 8);
	out[6] = (char)(h & 0xFF);
	out[7] = (char)(h >> 8);
	unsigned int compressedSize = (unsigned int)room;
	int result = BZ2_bzBuffToBuffCompress(out + HeaderSize, &compressedSize, planes, (unsigned int)rawSize, 9, 0, 0);
	std::free(planes);
	if (result != BZ_OK)
	{
		std::free(out);
		return nullptr;
	}
	*length = HeaderSize + (int)compressedSize;
	return out;
}

pixel *Graphics::vlif_unpack(const void *data, int length, int *w, int *h)
{
	const auto *bytes = (const unsigned char *)data;
	if (!bytes || length <= 15)
	{
		Log("Image empty");
		return nullptr;
	}
	if (std::memcmp(bytes, "VLi", 3))
	{
		Log("Image header invalid");
		return nullptr;
	}
	int width = bytes[4] | (bytes[5] << 8);
	int height = bytes[6] | (bytes[7] << 8);
	if (!DecodableSize(width, height))
	{
		Logf("Image size invalid, %d x %d", width, height);
		return nullptr;
	}
	unsigned long long planeSize = (unsigned long long)width * height;
	unsigned int expected = (unsigned int)(3 * planeSize);

	auto *planes = (unsigned char *)std::malloc(expected);
	if (!planes)
	{
		Logf("Decompression failure, %d", BZ_MEM_ERROR);
		return nullptr;
	}
	unsigned int decoded = expected;
	int result = BZ2_bzBuffToBuffDecompress((char *)planes, &decoded, (char *)bytes + HeaderSize,
		(unsigned int)(length - HeaderSize), 0, 0);
	if (result != BZ_OK)
	{
		Logf("Decompression failure, %d", result);
		std::free(planes);
		return nullptr;
	}
	if (decoded != expected)
	{
		Logf("Result buffer size mismatch, %d != %d", (int)decoded, (int)expected);
		std::free(planes);
		return nullptr;
	}

	auto *pixels = (pixel *)std::calloc(planeSize, sizeof(pixel));
	if (!pixels)
	{
		std::free(planes);
		return nullptr;
	}
	for (unsigned long long i = 0; i < planeSize; i++)
		pixels[i] = PixRGB(planes[i], planes[planeSize + i], planes[2 * planeSize + i]);
	std::free(planes);
	if (w)
		*w = width;
	if (h)
		*h = height;
	return pixels;
}

// Interleaved RGB without a header; the same size bound, and a stream that
// ends early is a failure rather than an image with undefined pixels.
pixel *Graphics::render_packed_rgb(const void *data, int w, int h, int length)
{
	if (!data || length < 1 || !DecodableSize(w, h))
		return nullptr;
	unsigned long long count = (unsigned long long)w * h;
	unsigned int expected = (unsigned int)(3 * count);
	auto *rgb = (unsigned char *)std::malloc(expected);
	auto *pixels = (pixel *)std::malloc(count * sizeof(pixel));
	if (!rgb || !pixels)
	{
		std::free(rgb);
		std::free(pixels);
		return nullptr;
	}
	unsigned int decoded = expected;
	int result = BZ2_bzBuffToBuffDecompress((char *)rgb, &decoded, (char *)data, (unsigned int)length, 0, 0);
	if (result != BZ_OK || decoded != expected)
	{
		if (result != BZ_OK)
			Logf("Decompression failure, %d", result);
		else
			Logf("Result buffer size mismatch, %d != %d", (int)decoded, (int)expected);
		std::free(rgb);
		std::free(pixels);
		return nullptr;
	}
	for (unsigned long long i = 0; i < count; i++)
		pixels[i] = PixRGB(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
	std::free(rgb);
	return pixels;
}

std::vector<char> format::VideoBufferToVLI(const VideoBuffer &image)
{
	int length = 0;
	char *packed = Graphics::vlif_pack(image.pixels, image.width, image.height, &length);
	if (!packed)
		return {};
	std::vector<char> out(packed, packed + length);
	std::free(packed);
	return out;
}

VideoBuffer *format::VLIToVideoBuffer(std::vector<char> &data)
{
	int w = 0, h = 0;
	pixel *pixels = Graphics::vlif_unpack(data.data(), (int)std::min<size_t>(data.size(), 0x7FFFFFFF), &w, &h);
	if (!pixels)
		return nullptr;
	auto *image = new VideoBuffer(pixels, w, h);
	std::free(pixels);
	return image;
}
