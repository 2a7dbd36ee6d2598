// The line printer behind Log and LogError, and the sink the core can install.
#include "common/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace
{
// Null selects the standard streams; atomic because SetLogSink may change it while other threads
// are in Write.
std::atomic<LogSink> sink{nullptr};

void Write(LogLevel level, const std::string &line)
{
	// Loaded once, so a concurrent SetLogSink(nullptr) cannot null the pointer between the test
	// and the call.
	if (LogSink installed = sink.load())
	{
		installed(level, line);
		return;
	}
	FILE *stream = level == LogLevel::Error ? stderr : stdout;
	// One write per line, so lines from two threads do not interleave.
	std::string whole = line + "\n";
	fwrite(whole.data(), 1, whole.size(), stream);
	fflush(stream);
}

std::string Format(const char *format, va_list arguments)
{
	// Measuring uses up a va_list, so it works on a copy and leaves arguments fresh for the second
	// vsnprintf.
	va_list measure;
	va_copy(measure, arguments);
	int length = vsnprintf(nullptr, 0, format, measure);
	va_end(measure);
	// A formatting error (negative) and an empty result both give an empty string, which Logf
	// still sends as a line.
	if (length <= 0)
		return std::string();
	// One extra for the terminator: "abc" measures 3 and needs 4.
	std::vector<char> text((size_t)length + 1);
	vsnprintf(text.data(), text.size(), format, arguments);
	return std::string(text.data(), (size_t)length);
}
}

void SetLogSink(LogSink newSink)
{
	sink.store(newSink);
}

void Log(const std::string &line)
{
	Write(LogLevel::Info, line);
}

void LogError(const std::string &line)
{
	Write(LogLevel::Error, line);
}

void Logf(const char *format, ...)
{
	va_list arguments;
	va_start(arguments, format);
	std::string line = Format(format, arguments);
	va_end(arguments);
	Write(LogLevel::Info, line);
}

void LogErrorf(const char *format, ...)
{
	va_list arguments;
	va_start(arguments, format);
	std::string line = Format(format, arguments);
	va_end(arguments);
	Write(LogLevel::Error, line);
}
