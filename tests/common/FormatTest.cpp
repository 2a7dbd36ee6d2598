#include <climits>
#include <cstdlib>
#include <ctime>
#include <locale>
#include <string>

#include <gtest/gtest.h>

#include "common/Format.h"

namespace
{
using namespace std::string_literals;

TEST(FormatTest, URLEncodeKeepsLettersAndDigitsOnly)
{
	struct Case
	{
		std::string text, expected;
	} cases[] = {
		{ "Hello world!", "Hello%20world%21" },
		{ "", "" },
		{ "\xE9", "%E9" },
		{ "AZaz09", "AZaz09" },
		{ "-_.~", "%2D%5F%2E%7E" },
		{ "\x01\x7F\xFF", "%01%7F%FF" },
		{ "tag:sand&water", "tag%3Asand%26water" },
		{ "a\0b"s, "a" }, // ends at the first zero byte
	};
	for (const Case& c : cases)
		EXPECT_EQ(format::URLEncode(c.text), c.expected);
}

class DateTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const char* tz = std::getenv("TZ");
		hadTz = tz != nullptr;
		if (tz)
			oldTz = tz;
		setenv("TZ", "UTC", 1);
		tzset();
	}

	void TearDown() override
	{
		if (hadTz)
			setenv("TZ", oldTz.c_str(), 1);
		else
			unsetenv("TZ");
		tzset();
	}

	bool hadTz = false;
	std::string oldTz;
};

TEST_F(DateTest, UnixtimeToDateFormatsLocalTime)
{
	struct Case
	{
		long time;
		std::string format, expected;
	} cases[] = {
		{ 0, "%Y-%m-%d %H:%M:%S", "1970-01-01 00:00:00" },
		{ 1234567890, "%d %b %Y", "13 Feb 2009" },
		{ 1234567890, "%H:%M:%S", "23:31:30" },
		{ -86400, "%Y-%m-%d", "1969-12-31" },
		{ 951782400, "%d %B %Y", "29 February 2000" },
		{ 0, "", "" },
		{ 0, std::string(127, 'x'), std::string(127, 'x') }, // the longest result kept
		{ 0, std::string(128, 'x'), "" },                    // too long: empty
		// Beyond any calendar year an int can hold: empty, not a crash.
		{ LONG_MAX, "%Y", "" },
		{ LONG_MIN, "%Y", "" },
	};
	for (const Case& c : cases)
		EXPECT_EQ(format::UnixtimeToDate(c.time, c.format), c.expected) << c.time << " " << c.format;
}

TEST_F(DateTest, UnixtimeToDateMiniPicksTheFormatByDistanceFromNow)
{
	EXPECT_EQ(format::UnixtimeToDateMini(0), "Jan 1970");
	EXPECT_EQ(format::UnixtimeToDateMini(1234567890), "Feb 2009");
	EXPECT_EQ(format::UnixtimeToDateMini(LONG_MAX), "");

	time_t now = std::time(nullptr);
	struct tm today;
	gmtime_r(&now, &today);
	std::string mini = format::UnixtimeToDateMini((long)now);
	time_t after = std::time(nullptr);
	struct tm later;
	gmtime_r(&after, &later);
	if (later.tm_yday == today.tm_yday) // not across midnight while testing
	{
		EXPECT_EQ(mini, format::UnixtimeToDate((long)now, "%H:%M:%S"));
	}

	// Another day of this year: noon of 1 January, or of 2 January when that is today.
	struct tm other = {};
	other.tm_year = today.tm_year;
	other.tm_mon = 0;
	other.tm_mday = today.tm_yday == 0 ? 2 : 1;
	other.tm_hour = 12;
	time_t otherDay = timegm(&other);
	EXPECT_EQ(format::UnixtimeToDateMini((long)otherDay), today.tm_yday == 0 ? "02 January" : "01 January");
}

TEST(FormatTest, CleanStringOptions)
{
	struct Case
	{
		std::string text;
		bool printable, strip, newlines, digits;
		std::string expected;
	} cases[] = {
		{ "plain text", false, false, false, false, "plain text" },
		// Printable only: tabs and bytes from 0x80 up go, line feeds stay.
		{ "a\tb\x80\xE9\xFF" "c\nd\x7F", true, false, false, false, "abc\nd" },
		{ "a\nb\rc", true, false, true, false, "a b c" },
		{ "a\nb", false, false, true, false, "a b" },
		{ "12a3", false, false, false, true, "123" },
		{ "1\n2", false, false, false, true, "1\n2" }, // line feeds are not judged as digits
		// Colour codes stripped with their argument bytes.
		{ "\x08waxy\x0E\x0F\x01\x02\x03z", false, true, false, false, "axyz" },
		// Kept untouched without stripColour, even when the other filters are on.
		{ "\x08wA\x0F\xFF\x01\x80" "1\x0E", true, false, false, true, "\x08w\x0F\xFF\x01\x80" "1\x0E" },
		// The argument bytes of a kept code are skipped, not converted.
		{ "\x0F\n\n\nx\n", false, false, true, false, "\x0F\n\n\nx " },
		// Codes cut short by the end of the text.
		{ "ab\x08", false, true, false, false, "ab" },
		{ "ab\x0F", false, true, false, false, "ab" },
		{ "ab\x0F\x01\x02", false, true, false, false, "ab" },
		{ "ab\x08", true, false, false, false, "ab\x08" },
		{ "ab\x0F\x01\x02", true, false, false, false, "ab\x0F\x01\x02" },
		{ "\x0F", false, false, false, false, "\x0F" },
		{ "", true, true, true, true, "" },
		// What the save readers ask for on sign texts.
		{ "\x0F\xFF\x00\x00Hot\tzone\n\xB0"s, true, true, true, false, "Hotzone " },
	};
	for (const Case& c : cases)
		EXPECT_EQ(format::CleanString(c.text, c.printable, c.strip, c.newlines, c.digits), c.expected)
		    << ::testing::PrintToString(c.text);
}

TEST(FormatTest, NumberToStringWritesPlainDecimalText)
{
	EXPECT_EQ(format::NumberToString(0), "0");
	EXPECT_EQ(format::NumberToString(1234567), "1234567");
	EXPECT_EQ(format::NumberToString(-5), "-5");
	EXPECT_EQ(format::NumberToString(INT_MIN), "-2147483648");
	EXPECT_EQ(format::NumberToString<float>(2.5f), "2.5");
	EXPECT_EQ(format::NumberToString<float>(3.0f), "3");
	EXPECT_EQ(format::NumberToString<float>(1.0f / 3), "0.333333");
	EXPECT_EQ(format::NumberToString<float>(1234567.0f), "1.23457e+06");
}

// A locale that groups thousands, as a frontend's global locale might.
struct GroupingPunct : std::numpunct<char>
{
	char do_thousands_sep() const override { return ','; }
	std::string do_grouping() const override { return "\3"; }
	char do_decimal_point() const override { return ';'; }
};

TEST(FormatTest, ConversionsIgnoreTheGlobalLocale)
{
	std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
	std::string text = format::NumberToString(1234567);
	std::string decimal = format::NumberToString<float>(2.5f);
	int number = format::StringToNumber<int>("1234567");
	float fraction = format::StringToNumber<float>("2.5");
	std::locale::global(previous);
	EXPECT_EQ(text, "1234567");
	EXPECT_EQ(decimal, "2.5");
	EXPECT_EQ(number, 1234567);
	EXPECT_EQ(fraction, 2.5f);
}

TEST(FormatTest, StringToNumberReadsTheStartOfTheText)
{
	struct Case
	{
		std::string text;
		int expected;
	} cases[] = {
		{ "42", 42 }, { "  -17", -17 }, { "+8", 8 }, { "12abc", 12 }, { "7 8", 7 },
		{ "abc", 0 }, { "", 0 },        { "-", 0 },  { " ", 0 },
		{ "2147483647", 2147483647 },   { "-2147483648", INT_MIN },
		{ "2147483648", 0 }, // does not fit an int
		{ "-99999999999", 0 },
	};
	for (const Case& c : cases)
		EXPECT_EQ(format::StringToNumber<int>(c.text), c.expected) << '"' << c.text << '"';
	EXPECT_EQ(format::StringToNumber("31"), 31); // int unless asked otherwise
	EXPECT_EQ(format::StringToNumber<float>("2.5x"), 2.5f);
	EXPECT_EQ(format::StringToNumber<float>("x"), 0.0f);
	EXPECT_EQ(format::StringToNumber<unsigned>("-5"), 0u);
}

TEST(FormatTest, StrictStringToNumberReportsTextThatIsNotANumber)
{
	struct Case
	{
		std::string text;
		bool ok;
		int expected;
	} cases[] = {
		{ "42", true, 42 },    { " -17 ", true, -17 }, { "+0", true, 0 },
		{ "12abc", false, 0 }, { "abc", false, 0 },    { "", false, 0 },
		{ "  ", false, 0 },    { "1 2", false, 0 },    { "2147483648", false, 0 },
	};
	for (const Case& c : cases)
	{
		int value = -999;
		EXPECT_EQ(format::StringToNumber(c.text, value), c.ok) << '"' << c.text << '"';
		EXPECT_EQ(value, c.ok ? c.expected : -999) << '"' << c.text << '"';
	}

	float f = -1;
	EXPECT_TRUE(format::StringToNumber("1e3", f));
	EXPECT_EQ(f, 1000.0f);
	EXPECT_FALSE(format::StringToNumber("1e99", f)); // beyond float
	EXPECT_EQ(f, 1000.0f);
	unsigned u = 9;
	EXPECT_FALSE(format::StringToNumber("-5", u));
	EXPECT_EQ(u, 9u);
	EXPECT_TRUE(format::StringToNumber("4294967295", u));
	EXPECT_EQ(u, 4294967295u);
}
}
