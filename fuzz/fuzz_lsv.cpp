// Legacy LSv bytes into GameSave: the magic is forced so that every input reaches the reader.
//   input: a magic selector byte, then the file from its fourth byte on
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	if (size < 1)
		return 0;
	std::vector<char> bytes;
	if (data[0] & 1)
		bytes = {'f', 'u', 'C'};
	else
		bytes = {'L', 'S', 'v'};
	bytes.insert(bytes.end(), data + 1, data + size);
	ReadAndCheck(bytes);
	return 0;
}
