// Text formatting shared across the program: URL encoding for server queries, local
// dates for the save screens, cleaning of names and texts read from files, and the
// number <-> text conversions used for addresses, forms and number boxes.
// Stateless; safe on any thread.
#pragma once

#include <istream>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace format
{
// Keeps A-Z, a-z and 0-9 and turns every other byte (taken as unsigned) into "%" and
// two upper-case hexadecimal digits. The text ends at its first zero byte.
std::string URLEncode(std::string text);

// The time (seconds since 1970) in local calendar time, formatted by strftime rules.
// Empty when the time cannot be represented as a calendar date or the result would
// exceed 127 characters.
std::string UnixtimeToDate(long time, std::string format);

// A short local date: "%H:%M:%S" for a time earlier or later today, "%d %B" for
// another day of the current year, "%b %Y" for another year.
std::string UnixtimeToDateMini(long time);

// A cleaned copy of text:
// - stripColour removes the colour codes: 0x08 with the byte after it, 0x0F with the
//   three bytes after it, and 0x0E. Without it the codes and their argument bytes are
//   kept untouched, whatever the other options say. A code cut short by the end of
//   the text takes only the bytes that are there.
// - newlinesToSpaces turns line feeds and carriage returns into blanks; either way
//   the two options below leave them alone.
// - digitsOnly removes every other byte that is not '0'..'9'.
// - printableOnly removes every other byte below 32, 127 and every byte from 0x80 up.
std::string CleanString(std::string text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly);
// How many leading bytes of text CleanString reads to give the first `keep` bytes of its result
// (all of them when the result is shorter): a writer whose reader keeps only that much of a
// cleaned text stores just those bytes.
size_t CleanStringSourceLength(const std::string &text, size_t keep, bool printableOnly, bool stripColour, bool newlinesToSpaces,
                               bool digitsOnly);

// The text a standard stream writes for the value, in the classic locale whatever the
// process locale is: decimal digits without grouping, "-" for negative values;
// floating-point values with at most six significant digits.
template<typename T>
std::string NumberToString(T value)
{
	std::ostringstream stream;
	stream.imbue(std::locale::classic());
	stream << value;
	return stream.str();
}

namespace detail
{
template<typename T>
bool ReadNumber(const std::string& text, T& out, bool whole)
{
	static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value && !std::is_same<T, char>::value &&
	                  !std::is_same<T, signed char>::value && !std::is_same<T, unsigned char>::value,
	              "StringToNumber reads int-like and floating-point numbers");
	std::istringstream stream(text);
	stream.imbue(std::locale::classic());
	if (std::is_unsigned<T>::value)
	{
		// Streams accept "-5" for an unsigned type and wrap it around.
		stream >> std::ws;
		if (stream.peek() == '-')
			return false;
	}
	T value;
	if (!(stream >> value))
		return false;
	if (whole)
	{
		stream >> std::ws;
		if (!stream.eof())
			return false;
	}
	out = value;
	return true;
}
}

// Reads a number from the start of text as a standard stream does: leading blanks
// skipped, an optional sign, reading stops at the first character that cannot
// continue the number ("12abc" gives 12). Gives 0 when no number can be read or it
// does not fit T. Use the two-argument form to tell a 0 from a failure.
template<typename T = int>
T StringToNumber(const std::string& text)
{
	T value{};
	if (!detail::ReadNumber(text, value, false))
		return T();
	return value;
}

// Strict form: true and the number in out when the whole text, apart from blanks
// around it, is one number that fits T. Returns false, with out unchanged, for
// anything else ("", "abc", "12abc", an out-of-range value, "-5" for unsigned T).
template<typename T>
bool StringToNumber(const std::string& text, T& out)
{
	return detail::ReadNumber(text, out, true);
}
}
