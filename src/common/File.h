// Whole-file reading for the older C-style code.
#pragma once

// Reads the whole regular file at path (binary). Returns a malloc'd buffer of *size
// bytes holding its contents (the caller frees it), or null when the file cannot be
// opened, is not a regular file, is empty, is too large for an int size, memory is
// short, or it cannot be read in one piece. Whenever the file could be opened, *size
// is set to its length (0 when it is not a regular file or too large); otherwise it
// is left alone. size may be null.
char* file_load(const char* path, int* size);
