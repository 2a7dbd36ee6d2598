// The low-level file steps behind Client's files, preferences and stamps: reading a small
// file that something outside the program may have put in the save directory, writing every
// byte to a descriptor, replacing a file through a temporary beside it, and clearing away
// the temporaries that an interrupted write left behind. Safe on any thread.
#pragma once

#include <dirent.h>

#include <cstddef>
#include <string>

// The most that the preferences file and the stamp index may hold. Real ones hold a few
// kilobytes (the index 10 bytes a stamp); anything larger was not written by this program.
constexpr size_t SmallFileLimit = 1024 * 1024;

enum class SmallFile
{
	Missing,  // cannot be opened (absent, or not readable)
	Read,     // content holds the whole file
	Refused,  // not a regular file (a pipe, a folder, a device) or over the limit; reason says which
};

// Reads the whole file at path without ever waiting for a writer: a pipe or device is refused,
// not read, and so is a file of more than limit bytes.
SmallFile ReadSmallFile(const std::string& path, size_t limit, std::string& content, std::string& reason);

// Writes every byte, retrying short and interrupted writes; false on any failure.
bool WriteAll(int fd, const void* bytes, size_t size);

// Replaces the file at path by the bytes: they go into a temporary file in the same folder,
// created with mode, which is flushed to the disk and renamed over path only when complete, so
// the old file stays whole unless the new one is. Without a temporaryName the temporary gets a
// short name of its own (see IsWriteTemporary), so any name that is valid for the file is valid
// for the write; a given temporaryName is reused from write to write and always gets the mode.
bool ReplaceFile(const std::string& path, const void* bytes, size_t size, unsigned mode,
                 const char* temporaryName = nullptr);

// True for the names ReplaceFile gives its temporaries: ".vellisand-<pid>-<n>.tmp".
bool IsWriteTemporary(const std::string& name, long* pid = nullptr);

// Deletes the entry of a folder being listed when it is the temporary of a write whose process
// has ended (a crash or a kill in the middle of the write); those of running processes, this
// one included, stay. Folder scans call it on each name they read.
void RemoveIfStaleTemporary(DIR* folder, const char* name);
