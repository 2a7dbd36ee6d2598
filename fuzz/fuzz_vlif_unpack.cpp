// Feeds arbitrary bytes to the VLI decoder, as a server could. Whatever
// decodes must have a size inside the accepted bounds and must survive a
// pack and unpack round trip unchanged.
#include "graphics/Graphics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	// The decoder explains every refusal on standard output; keep the
	// fuzzer's own output readable.
	if (!std::freopen("/dev/null", "w", stdout))
		return 0;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size > 0x7FFFFFFF)
		return 0;
	int w = -1, h = -1;
	pixel *pixels = Graphics::vlif_unpack(data, (int)size, &w, &h);
	if (!pixels)
		return 0;
	if (w < 1 || h < 1 || w > 2048 || h > 2048)
		std::abort();

	int length = 0;
	char *packed = Graphics::vlif_pack(pixels, w, h, &length);
	if (!packed)
		std::abort();
	int w2 = 0, h2 = 0;
	pixel *again = Graphics::vlif_unpack(packed, length, &w2, &h2);
	if (!again || w2 != w || h2 != h || std::memcmp(again, pixels, (size_t)w * h * sizeof(pixel)))
		std::abort();
	std::free(again);
	std::free(packed);
	std::free(pixels);
	return 0;
}
