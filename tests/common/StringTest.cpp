#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/String.h"

namespace
{
// A string appended to a buffer of the stated size, and whether it fitted.
struct AppendCase
{
	const char* start;
	const char* add;
	size_t size;
	bool fits;
	const char* expected;
};

template <size_t N>
void ExpectAppends(bool (*append)(char*, size_t, const char*), const AppendCase (&cases)[N])
{
	for (const AppendCase& c : cases)
	{
		std::vector<char> buffer(c.size + 4, '#'); // guard bytes after the stated size
		std::strcpy(buffer.data(), c.start);
		EXPECT_EQ(append(buffer.data(), c.size, c.add), c.fits) << c.start << " + " << c.add;
		EXPECT_STREQ(buffer.data(), c.expected);
		for (size_t i = c.size; i < buffer.size(); i++)
			EXPECT_EQ(buffer[i], '#') << "wrote past the buffer";
	}
}

TEST(StringTest, MembwandRepeatsTheMaskOverTheDestination)
{
	struct Case
	{
		std::vector<unsigned char> dest, mask, expected;
	} cases[] = {
		// A 4-byte mask over 10 bytes: bytes 0..3, 0..3, 0..1 of the mask.
		{ std::vector<unsigned char>(10, 0xFF), { 0x01, 0x02, 0x04, 0x08 },
		  { 0x01, 0x02, 0x04, 0x08, 0x01, 0x02, 0x04, 0x08, 0x01, 0x02 } },
		{ { 0xF0, 0x0F, 0xAA }, { 0x3C }, { 0x30, 0x0C, 0x28 } },
		// A mask longer than the destination: only its first bytes are used.
		{ { 0xFF, 0xFF }, { 0x12, 0x34, 0x56 }, { 0x12, 0x34 } },
		// No mask bytes: nothing to apply.
		{ { 0xFF, 0x7F }, {}, { 0xFF, 0x7F } },
		{ {}, { 0x00 }, {} },
	};
	for (Case& c : cases)
	{
		membwand(c.dest.data(), c.mask.data(), c.dest.size(), c.mask.size());
		EXPECT_EQ(c.dest, c.expected);
	}
}

TEST(StringTest, MystrdupCopies)
{
	char* copy = mystrdup("sand");
	ASSERT_NE(copy, nullptr);
	EXPECT_STREQ(copy, "sand");
	std::free(copy);
	copy = mystrdup("");
	ASSERT_NE(copy, nullptr);
	EXPECT_STREQ(copy, "");
	std::free(copy);
	EXPECT_EQ(mystrdup(nullptr), nullptr);
}

TEST(StringTest, StrappendAppendsOnlyWhenItFits)
{
	const AppendCase cases[] = {
		{ "abc", "def", 16, true, "abcdef" },
		{ "abc", "def", 7, true, "abcdef" },   // exactly room for the terminator
		{ "abc", "def", 6, false, "abc" },     // one short: unchanged
		{ "", "", 1, true, "" },
		{ "abc", "", 4, true, "abc" },
		{ "", "x", 1, false, "" },
	};
	ExpectAppends(strappend, cases);
}

TEST(StringTest, StrappendRefusesAnUnterminatedDestination)
{
	char buffer[4] = { 'a', 'b', 'c', 'd' };
	EXPECT_FALSE(strappend(buffer, sizeof(buffer), "x"));
	EXPECT_EQ(std::memcmp(buffer, "abcd", 4), 0);
}

TEST(StringTest, StrcaturlEncodesEveryByteButLettersAndDigits)
{
	const AppendCase cases[] = {
		{ "", "a b/1", 10, true, "a%20b%2F1" },         // nine bytes and the terminator
		{ "", "a b/1", 9, false, "" },
		{ "q=", "AZaz09", 16, true, "q=AZaz09" },
		{ "", "-_.~", 13, true, "%2D%5F%2E%7E" },
		{ "", "\x01\xE9\xFF", 10, true, "%01%E9%FF" },
	};
	ExpectAppends(strcaturl, cases);
}

TEST(StringTest, StrlistHoldsCopiesAndFindsExactMatches)
{
	strlist* list = nullptr;
	EXPECT_EQ(strlist_find(&list, "a"), 0);

	char word[] = "stamp";
	EXPECT_EQ(strlist_add(&list, word), 1);
	word[0] = 'S'; // the list keeps its own copy
	EXPECT_EQ(strlist_add(&list, nullptr), 1);
	EXPECT_EQ(strlist_add(&list, "save"), 1);

	ASSERT_NE(list, nullptr);
	EXPECT_STREQ(list->str, "save"); // newest first
	EXPECT_EQ(list->next->str, nullptr);
	EXPECT_STREQ(list->next->next->str, "stamp");
	EXPECT_EQ(list->next->next->next, nullptr);

	EXPECT_EQ(strlist_find(&list, "stamp"), 1);
	EXPECT_EQ(strlist_find(&list, "save"), 1);
	EXPECT_EQ(strlist_find(&list, "Stamp"), 0);
	EXPECT_EQ(strlist_find(&list, "stam"), 0);
	EXPECT_EQ(strlist_find(&list, ""), 0);
	EXPECT_EQ(strlist_find(&list, nullptr), 0);

	strlist_free(&list);
	EXPECT_EQ(list, nullptr);
	strlist_free(&list); // an empty list stays empty
	EXPECT_EQ(list, nullptr);
}
}
