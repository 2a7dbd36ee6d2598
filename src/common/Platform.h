// What the program asks of the operating system: sleeping, a millisecond clock,
// opening a web address in the user's browser or a folder in the file manager, and its own executable path.
// Used by the download and request workers, the interface engine and text boxes,
// and every place that opens a link.
#pragma once

#include <cstdint>
#include <string>

namespace Platform
{
// The host's program that opens an address in the user's browser, found on PATH.
#ifdef __APPLE__
constexpr const char* OpenerProgram = "open";
#else
constexpr const char* OpenerProgram = "xdg-open";
#endif

// Suspends the calling thread for ms milliseconds and returns nanosleep's result:
// 0 after the full sleep, -1 when a signal ended it early or ms is negative.
int Millisleep(long ms);

// Wall-clock milliseconds (seconds * 1000 + microseconds / 1000), modulo 2^32. Only
// differences between readings mean anything; subtract as unsigned across the wrap.
uint32_t GetTime();

// Opens a web address in the user's browser. Addresses come from saves and servers, so
// only "http://" and "https://" addresses (scheme in any case, something after it)
// without control bytes are handed on. The opener gets the address as its one
// argument, without a shell, and runs on its own; it is reaped when it exits.
// Returns true when the opener was started; callers may ignore the result.
bool OpenURI(std::string uri);

// Opens a folder in the host's file manager through the same opener, the path as its one
// argument. Returns true when the opener was started; false for an empty path.
bool OpenFolder(std::string path);

// A malloc'd copy of the absolute, resolved path of the running program (the caller
// frees it), or null when it cannot be determined.
char* ExecutableName();
}
