// A VSF1 header and a raw BSON body, compressed here: mutating compressed bytes rarely gets
// past bzip2's checksum, so this reaches the document walk and the decoders.
//   input: version byte, width byte, height byte, then the document
#include <bzlib.h>
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 3)
		return 0;
	const char *body = reinterpret_cast<const char *>(data + 3);
	unsigned bodySize = (unsigned)(size - 3);
	std::vector<char> file(12 + bodySize + bodySize / 100 + 1024);
	unsigned compressed = (unsigned)file.size() - 12;
	// Block size 1 keeps each run fast; the reader accepts any block size.
	if (BZ2_bzBuffToBuffCompress(file.data() + 12, &compressed, const_cast<char *>(body), bodySize, 1, 0, 0) != BZ_OK)
		return 0;
	file.resize(12 + compressed);
	const char header[12] = {'V', 'S', 'F', '1', (char)data[0], 4, (char)data[1], (char)data[2],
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
