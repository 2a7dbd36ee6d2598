// The one way library code prints a line for the user or the developer: a save that failed to
// parse, an image that failed to decode, a setting that was ignored. By default Log writes to
// standard output and LogError to standard error, one line each; the core hands the lines to
// the frontend's log instead with SetLogSink.
#pragma once

#include <string>

enum class LogLevel
{
	Info,   // standard output by default
	Error,  // standard error by default
};

// Receives every line without its line break; may be called from any thread.
typedef void (*LogSink)(LogLevel level, const std::string &line);

// Sends the lines to sink from now on; null goes back to standard output and error.
void SetLogSink(LogSink sink);

void Log(const std::string &line);
void LogError(const std::string &line);

// As Log and LogError, with the line made by printf formatting.
void Logf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void LogErrorf(const char *format, ...) __attribute__((format(printf, 1, 2)));
