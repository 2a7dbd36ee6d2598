// A VSF1 header and a raw BSON body, compressed here so that mutations reach the document walk
// and the decoders.
//   input: version byte, width byte, height byte, then the document
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 3)
		return 0;
	const char head[8] = {'V', 'S', 'F', '1', (char)data[0], 4, (char)data[1], (char)data[2]};
	std::vector<char> file = CompressedSaveFile(head, data + 3, size - 3);
	if (!file.empty())
		ReadAndCheck(file.data(), (int)file.size());
	return 0;
}
