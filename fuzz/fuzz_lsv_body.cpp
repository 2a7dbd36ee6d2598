// A legacy header and a raw body, compressed here so that mutations reach the section readers.
//   input: magic selector, flags, version, width, height, then the body
#include <bzlib.h>
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 5)
		return 0;
	const char *body = reinterpret_cast<const char *>(data + 5);
	unsigned bodySize = (unsigned)(size - 5);
	std::vector<char> file(12 + bodySize + bodySize / 100 + 1024);
	unsigned compressed = (unsigned)file.size() - 12;
	if (BZ2_bzBuffToBuffCompress(file.data() + 12, &compressed, const_cast<char *>(body), bodySize, 1, 0, 0) != BZ_OK)
		return 0;
	file.resize(12 + compressed);
	bool old = data[0] & 1;
	const char header[12] = {old ? 'f' : 'L', old ? 'u' : 'S', old ? 'C' : 'v', (char)data[1], (char)data[2], 4, (char)data[3], (char)data[4],
	                         (char)(bodySize & 0xFF), (char)((bodySize >> 8) & 0xFF), (char)((bodySize >> 16) & 0xFF), (char)(bodySize >> 24)};
	std::copy(header, header + 12, file.begin());
	try
	{
		GameSave save(file.data(), (int)file.size());
		CheckLoadedSave(save);
	}
	catch (const ParseException &)
	{
	}
	return 0;
}
