#include "common/File.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

char* file_load(const char* path, int* size)
{
	if (!path)
		return nullptr;
	FILE* f = std::fopen(path, "rb");
	if (!f)
		return nullptr;
	if (size)
		*size = 0;
	// A directory opens too on some systems and reports a meaningless length, so the
	// length is taken only from a regular file.
	struct stat info;
	if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 || info.st_size > INT_MAX)
	{
		std::fclose(f);
		return nullptr;
	}
	int length = (int)info.st_size;
	if (size)
		*size = length;
	char* buffer = static_cast<char*>(std::malloc((size_t)length));
	if (buffer && std::fread(buffer, (size_t)length, 1, f) != 1)
	{
		std::free(buffer);
		buffer = nullptr;
	}
	std::fclose(f);
	return buffer;
}
