/*
 * Turns text and times into other text without keeping any state between calls. Both date
 * functions go through one checked conversion to local calendar fields before strftime runs.
 * Cleaning is a single walk that either builds the result or merely counts it, so CleanString and
 * CleanStringSourceLength cannot disagree about which source bytes yield which output.
 */
#include "common/Format.h"

#include <ctime>

namespace
{
const char HexDigits[] = "0123456789ABCDEF";

// Fails when time does not survive the trip through time_t, as can happen where time_t is narrower
// than long.
bool LocalTime(long time, struct tm& out)
{
	time_t t = (time_t)time;
	if ((long)t != time)
		return false;
	return localtime_r(&t, &out) != nullptr;
}
}

namespace format
{
std::string URLEncode(std::string text)
{
	std::string encoded;
	encoded.reserve(text.size());
	for (char ch : text)
	{
		// Unsigned keeps the table index within 0..15: byte 0xE9 gives digits 14 and 9, so "%E9",
		// where a negative char would index before the table.
		unsigned char c = (unsigned char)ch;
		if (!c)
			break;
		if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
			encoded += (char)c;
		else
		{
			encoded += '%';
			encoded += HexDigits[c >> 4];
			encoded += HexDigits[c & 15];
		}
	}
	return encoded;
}

std::string UnixtimeToDate(long time, std::string format)
{
	struct tm local;
	if (!LocalTime(time, local))
		return "";
	char buffer[128];
	// strftime gives 0 when the result does not fit, and the buffer is then unspecified.
	size_t length = strftime(buffer, sizeof(buffer), format.c_str(), &local);
	return std::string(buffer, length);
}

std::string UnixtimeToDateMini(long time)
{
	struct tm then, now;
	if (!LocalTime(time, then) || !LocalTime((long)std::time(nullptr), now))
		return "";
	// The year is compared first, so the month and day test below cannot take the same date in
	// another year for today.
	if (then.tm_year != now.tm_year)
		return UnixtimeToDate(time, "%b %Y");
	if (then.tm_mon == now.tm_mon && then.tm_mday == now.tm_mday)
		return UnixtimeToDate(time, "%H:%M:%S");
	return UnixtimeToDate(time, "%d %B");
}

namespace
{
// CleanString's walk, stopping once `keep` bytes are out; returns how many bytes of text it read.
size_t Clean(const std::string &text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly, size_t keep,
             std::string *cleaned)
{
	size_t length = text.size();
	size_t produced = 0;
	size_t i = 0;
	auto put = [&](const std::string &from, size_t at, size_t count) {
		if (cleaned)
			cleaned->append(from, at, count);
		produced += count;
	};
	auto putChar = [&](char c) {
		if (cleaned)
			*cleaned += c;
		produced++;
	};
	// A colour code goes out whole, so produced may pass keep: with keep 3, "ab" and a kept
	// four-byte code give 6.
	while (i < length && produced < keep)
	{
		// Bytes compare as signed, so everything from 0x80 up counts as below 32.
		signed char c = (signed char)text[i];
		// Tested before the filters so that argument bytes are skipped with their code; an
		// argument of 10 would otherwise count as a line feed.
		if (c == 8 || c == 15)
		{
			// A colour code and its argument bytes, cut short at the end of the text.
			size_t codeLength = c == 8 ? 2 : 4;
			if (codeLength > length - i)
				codeLength = length - i;
			if (!stripColour)
				put(text, i, codeLength);
			i += codeLength;
			continue;
		}
		i++;
		if (c == 14)
		{
			if (!stripColour)
				putChar((char)c);
			continue;
		}
		if (c == '\n' || c == '\r')
		{
			putChar(newlinesToSpaces ? ' ' : (char)c);
			continue;
		}
		if (digitsOnly && !(c >= '0' && c <= '9'))
			continue;
		if (printableOnly && (c < 32 || c == 127))
			continue;
		putChar((char)c);
	}
	return i;
}
}

std::string CleanString(std::string text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly)
{
	std::string cleaned;
	cleaned.reserve(text.size());
	Clean(text, printableOnly, stripColour, newlinesToSpaces, digitsOnly, std::string::npos, &cleaned);
	return cleaned;
}

size_t CleanStringSourceLength(const std::string &text, size_t keep, bool printableOnly, bool stripColour, bool newlinesToSpaces,
                               bool digitsOnly)
{
	// Without an output string the walk only counts, and it stops before any removed bytes that
	// follow the last one needed.
	return Clean(text, printableOnly, stripColour, newlinesToSpaces, digitsOnly, keep, nullptr);
}
}
