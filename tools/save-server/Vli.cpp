// Builds the save server's stand-in thumbnails and avatars as packed VLI files.
#include "Vli.h"

#include <bzlib.h>

#include <vector>

#include "Md5.h"

namespace saveserver
{
// Nothing here is random: the same seed and size give the same pixels, so a picture stays stable
// between requests.
std::string GeneratedVli(const std::string& seed, int width, int height)
{
	std::string digest = Md5Hex(seed);
	// Two hex digits make one channel, 0 to 255: a digest starting "ff8000" gives red 255, green
	// 128, blue 0.
	auto channel = [&digest](int index) { return std::stoi(digest.substr(index * 2, 2), nullptr, 16); };
	int red = channel(0), green = channel(1), blue = channel(2);
	size_t plane = size_t(width) * size_t(height);
	std::vector<char> planes(plane * 3);
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
		{
			// Diagonal stripes, so that a picture shows its size and orientation.
			bool stripe = ((x + y) / 8) % 2 == 0;
			size_t at = size_t(y) * size_t(width) + size_t(x);
			planes[at] = char(stripe ? red : red / 2);
			planes[plane + at] = char(stripe ? green : green / 2);
			planes[2 * plane + at] = char(stripe ? blue : blue / 2);
		}
	// bzip2 asks for room of the input size plus 1% and 600 bytes, as data that packs badly can
	// grow.
	unsigned int capacity = unsigned(planes.size() + planes.size() / 100 + 600);
	std::string packed(8 + capacity, '\0');
	packed[0] = 'V';
	packed[1] = 'L';
	packed[2] = 'i';
	packed[3] = 1;
	// Low byte first: a width of 300 is stored as 44, 1.
	packed[4] = char(width & 0xFF);
	packed[5] = char(width >> 8);
	packed[6] = char(height & 0xFF);
	packed[7] = char(height >> 8);
	if (BZ2_bzBuffToBuffCompress(&packed[8], &capacity, planes.data(), unsigned(planes.size()), 9, 0, 0) != BZ_OK)
		return "";
	// The compressor has replaced capacity with the packed length, so this cuts the unused tail.
	packed.resize(8 + capacity);
	return packed;
}
}
