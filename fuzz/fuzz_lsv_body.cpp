// A legacy header and a raw body, compressed here so that mutations reach the section readers.
//   input: magic selector, flags, version, width, height, then the body
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 5)
		return 0;
	bool old = data[0] & 1;
	const char head[8] = {old ? 'f' : 'L', old ? 'u' : 'S', old ? 'C' : 'v', (char)data[1], (char)data[2], 4, (char)data[3], (char)data[4]};
	std::vector<char> file = CompressedSaveFile(head, data + 5, size - 5);
	if (!file.empty())
		ReadAndCheck(file.data(), (int)file.size());
	return 0;
}
