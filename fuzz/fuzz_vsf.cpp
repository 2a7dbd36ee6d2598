// VSF1 (or any) bytes into GameSave, as a downloaded or local save file arrives.
#include <cstddef>
#include <cstdint>

#include "FuzzSaveChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::vector<char> bytes(data, data + size);
	ReadAndCheck(bytes);
	return 0;
}
