#include "common/Format.h"

#include <ctime>

namespace
{
const char HexDigits[] = "0123456789ABCDEF";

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
	if (then.tm_year != now.tm_year)
		return UnixtimeToDate(time, "%b %Y");
	if (then.tm_mon == now.tm_mon && then.tm_mday == now.tm_mday)
		return UnixtimeToDate(time, "%H:%M:%S");
	return UnixtimeToDate(time, "%d %B");
}

std::string CleanString(std::string text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly)
{
	std::string cleaned;
	cleaned.reserve(text.size());
	size_t length = text.size();
	size_t i = 0;
	while (i < length)
	{
		// Bytes compare as signed, so everything from 0x80 up counts as below 32.
		signed char c = (signed char)text[i];
		if (c == 8 || c == 15)
		{
			// A colour code and its argument bytes, cut short at the end of the text.
			size_t codeLength = c == 8 ? 2 : 4;
			if (codeLength > length - i)
				codeLength = length - i;
			if (!stripColour)
				cleaned.append(text, i, codeLength);
			i += codeLength;
			continue;
		}
		i++;
		if (c == 14)
		{
			if (!stripColour)
				cleaned += (char)c;
			continue;
		}
		if (c == '\n' || c == '\r')
		{
			cleaned += newlinesToSpaces ? ' ' : (char)c;
			continue;
		}
		if (digitsOnly && !(c >= '0' && c <= '9'))
			continue;
		if (printableOnly && (c < 32 || c == 127))
			continue;
		cleaned += (char)c;
	}
	return cleaned;
}
}
