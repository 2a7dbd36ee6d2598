/*
 * Checks the BSON codec from both sides: documents made with the append functions are compared
 * byte for byte, and buffers laid out by hand are walked to see where the iterator stops. Int32,
 * Cat and Doc build those buffers, including wrong lengths and unknown types, while Finished
 * closes a written document and returns its bytes. Keys reduces a walk to the top-level keys it
 * reached, so a walk that ends early shows as a shorter list. Tests of error messages install
 * RecordError through a BsonErrorScope and read the shared lastError, which they clear first.
 */
#include "client/bson/BSON.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

std::string lastError;
void RecordError(const char *message)
{
	lastError = message;
}

// Copies the bytes before bson_destroy, because bson_data points into the document's own buffer.
// The caller must not use b afterwards.
Bytes Finished(bson &b)
{
	EXPECT_EQ(bson_finish(&b), BSON_OK);
	Bytes out(bson_data(&b), bson_data(&b) + bson_size(&b));
	bson_destroy(&b);
	return out;
}

// Walks a raw buffer (with a guard zero after it, as the save reader keeps one) and lists the
// keys of its top-level elements.
std::vector<std::string> Keys(Bytes buffer)
{
	// Taken before the guard zero is added, so the guard lies outside the bound given to the
	// iterator.
	size_t size = buffer.size();
	buffer.push_back(0);
	bson b;
	bson_init_data_size(&b, reinterpret_cast<char *>(buffer.data()), (int)size);
	bson_iterator it;
	bson_iterator_init(&it, &b);
	std::vector<std::string> keys;
	// BSON_EOO is zero and ends the loop, both at a proper end and at an element the iterator
	// refuses.
	while (bson_iterator_next(&it))
		keys.push_back(bson_iterator_key(&it));
	return keys;
}

// Little-endian, as BSON stores its numbers: 1000 becomes E8 03 00 00 and -3 becomes FD FF FF FF.
Bytes Int32(int v)
{
	return {(unsigned char)v, (unsigned char)(v >> 8), (unsigned char)(v >> 16), (unsigned char)(v >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
	Bytes out;
	for (const Bytes &p : parts)
		out.insert(out.end(), p.begin(), p.end());
	return out;
}

// A document from raw element bytes, with its length and closing zero.
Bytes Doc(const Bytes &elements)
{
	// The 5 is the four length bytes plus the closing zero, so the length counts itself. One int
	// with a one-letter key has 7 bytes and gives 12.
	return Cat({Int32((int)elements.size() + 5), elements, {0}});
}
}

TEST(BSONTest, EmptyDocumentIsFiveBytes)
{
	bson b;
	ASSERT_EQ(bson_init(&b), BSON_OK);
	EXPECT_EQ(Finished(b), (Bytes{5, 0, 0, 0, 0}));
}

TEST(BSONTest, AppendAfterFinishFailsAndLeavesTheDocument)
{
	bson b;
	bson_init(&b);
	bson_append_int(&b, "a", 1);
	ASSERT_EQ(bson_finish(&b), BSON_OK);
	// Kept to show that the refused append changes neither the contents nor the size.
	Bytes before(bson_data(&b), bson_data(&b) + bson_size(&b));
	EXPECT_EQ(bson_append_int(&b, "b", 2), BSON_ERROR);
	EXPECT_TRUE(b.errorFlags & BSON_ALREADY_FINISHED);
	EXPECT_EQ(Bytes(bson_data(&b), bson_data(&b) + bson_size(&b)), before);
	bson_destroy(&b);
}

TEST(BSONTest, KeyWithDotIsFlaggedButWritten)
{
	bson b;
	bson_init(&b);
	// A dot only sets a flag: the append succeeds, and Finished below still expects bson_finish to
	// succeed. Text that is not UTF-8, in the next test, makes both fail.
	EXPECT_EQ(bson_append_int(&b, "a.b", 7), BSON_OK);
	EXPECT_TRUE(b.errorFlags & BSON_FIELD_HAS_DOT);
	EXPECT_EQ(Keys(Finished(b)), (std::vector<std::string>{"a.b"}));
}

TEST(BSONTest, StringThatIsNotUtf8IsRefusedAndFailsTheDocument)
{
	bson b;
	bson_init(&b);
	EXPECT_EQ(bson_append_string(&b, "s", "\xC0"), BSON_ERROR);
	EXPECT_TRUE(b.errorFlags & BSON_NOT_UTF8);
	EXPECT_EQ(bson_finish(&b), BSON_ERROR);
	bson_destroy(&b);
}

TEST(BSONTest, KeyThatIsNotUtf8ReachesTheHandler)
{
	BsonErrorScope scope(RecordError);
	lastError.clear();
	bson b;
	bson_init(&b);
	EXPECT_EQ(bson_append_int(&b, "\xFF", 1), BSON_ERROR);
	EXPECT_EQ(lastError, "BSON error.");
	bson_destroy(&b);
}

TEST(BSONTest, FirstElementThatDoesNotFitGrowsTheBuffer)
{
	bson b;
	bson_init(&b);
	EXPECT_EQ(b.capacity, 128);
	std::string text(150, 'x');
	ASSERT_EQ(bson_append_string(&b, "k", text.c_str()), BSON_OK);
	// Type byte, "k" with its zero, the length field, and 150 characters with their zero: 158
	// bytes. The buffer grows to one and a half times the old capacity plus the element, (128 +
	// 158) * 1.5 = 429.
	int elementSize = 1 + 2 + 4 + 151;
	EXPECT_EQ(b.capacity, (int)((128 + elementSize) * 1.5));
	bson_destroy(&b);
}

TEST(BSONTest, NestedDocumentsCarryTheirLengths)
{
	bson b;
	bson_init(&b);
	bson_append_start_object(&b, "o");
	bson_append_int(&b, "i", 5);
	bson_append_start_array(&b, "a");
	bson_append_bool(&b, "t", 1);
	bson_append_finish_array(&b);
	bson_append_finish_object(&b);
	Bytes doc = Finished(b);
	// o: type, "o\0", length 4 + i (1+2+4) + a (1+2+4+ (1+2+1) +1) + 1.
	Bytes expected = Doc(Cat({{3, 'o', 0}, Int32(24), {16, 'i', 0}, Int32(5), {4, 'a', 0}, Int32(9), {8, 't', 0, 1, 0}, {0}}));
	// The array holds 4 length bytes, the 4-byte bool and a zero, which makes 9. The object holds
	// 4 + 7 + 12 + 1 = 24, where 12 is the array with its type and key. The last zero in the
	// bool's group closes the array, the separate one the object.
	EXPECT_EQ(doc, expected);
}

TEST(BSONTest, BinaryOfTheOldSubtypeCarriesASecondLength)
{
	bson b;
	bson_init(&b);
	bson_append_binary(&b, "b", BSON_BIN_BINARY_OLD, "xyz", 3);
	Bytes doc = Finished(b);
	// The outer length 7 covers the second length field and the three data bytes. The accessors
	// below must hide that inner field and report 3 bytes starting at "xyz".
	EXPECT_EQ(doc, Doc(Cat({{5, 'b', 0}, Int32(7), {2}, Int32(3), {'x', 'y', 'z'}})));
	doc.push_back(0);
	bson r;
	bson_init_data_size(&r, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it;
	bson_iterator_init(&it, &r);
	ASSERT_EQ(bson_iterator_next(&it), BSON_BINDATA);
	EXPECT_EQ(bson_iterator_bin_len(&it), 3);
	EXPECT_EQ(std::string(bson_iterator_bin_data(&it), 3), "xyz");
}

TEST(BSONTest, WalkStopsAtTheBoundEvenIfBytesFollow)
{
	// One int element, then garbage that would be another element; the bound is after the int.
	Bytes buffer = Cat({Int32(99), {16, 'a', 0}, Int32(1), {16, 'b', 0}, Int32(2)});
	bson b;
	// The bound of 11 is the length field plus one int element. It must win over the document's
	// own claim of 99 bytes, and the second int, though well formed, stays unread.
	bson_init_data_size(&b, reinterpret_cast<char *>(buffer.data()), 4 + 7);
	bson_iterator it;
	bson_iterator_init(&it, &b);
	EXPECT_EQ(bson_iterator_next(&it), BSON_INT);
	EXPECT_EQ(bson_iterator_next(&it), BSON_EOO);
	// Asking again after the end must not move the iterator on into the bytes behind it.
	EXPECT_EQ(bson_iterator_next(&it), BSON_EOO);
}

TEST(BSONTest, UnknownTypeReachesTheHandler)
{
	BsonErrorScope scope(RecordError);
	lastError.clear();
	Keys(Doc(Cat({{16, 'a', 0}, Int32(1), {0x13, 'b', 0}, Int32(0)})));
	// 0x13 is 19 in decimal. The 255 below shows that the type byte is reported unsigned; as a
	// signed char it would read -1.
	EXPECT_EQ(lastError, "unknown type: 19");
	lastError.clear();
	Keys(Doc(Cat({{0xFF, 'm', 0}})));
	EXPECT_EQ(lastError, "unknown type: 255");
}

TEST(BSONTest, WalkWithoutHandlerEndsAtAnUnknownType)
{
	BsonErrorScope scope(nullptr);
	// The int "c" is well formed, but the size of an unknown element cannot be told, so nothing
	// behind it can be found.
	EXPECT_EQ(Keys(Doc(Cat({{16, 'a', 0}, Int32(1), {0x7F, 'b', 0}, {16, 'c', 0}, Int32(3)}))), (std::vector<std::string>{"a"}));
}

TEST(BSONTest, MalformedElementsEndTheWalk)
{
	struct Case
	{
		const char *what;
		Bytes document;
		std::vector<std::string> keys;
	};
	// Each case lists the keys reached before the bad element. The string of length 2 counts 'h'
	// and 'i', leaving no room for its zero, and a sub-document of 2 bytes is shorter than the
	// smallest one of 5. The two cases built without Doc have a true length of 9: one key runs to
	// the bound without a zero, and one int has two of its four bytes. The guard zero that Keys
	// adds must not make that key look finished.
	const Case cases[] = {
		{"string length past the end", Doc(Cat({{16, 'a', 0}, Int32(1), {2, 's', 0}, Int32(100), {'h', 0}})), {"a"}},
		{"negative string length", Doc(Cat({{2, 's', 0}, Int32(-3), {'h', 0}})), {}},
		{"string not ending in zero", Doc(Cat({{2, 's', 0}, Int32(2), {'h', 'i'}})), {}},
		{"negative binary length", Doc(Cat({{5, 'b', 0}, Int32(-1), {0x80}})), {}},
		{"sub-document past the end", Doc(Cat({{3, 'o', 0}, Int32(1000), {0}})), {}},
		{"sub-document too short", Doc(Cat({{3, 'o', 0}, Int32(2), {0}})), {}},
		{"key without end", Cat({Int32(9), {16, 'a', 'b', 'c', 'd'}}), {}},
		{"int cut short", Cat({Int32(9), {16, 'a', 0, 1, 2}}), {}},
		{"zero type ends", Doc(Cat({{16, 'a', 0}, Int32(1), {0}, {16, 'b', 0}, Int32(2)})), {"a"}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Keys(c.document), c.keys) << c.what;
}

TEST(BSONTest, SubIteratorIsBoundedByItsDocument)
{
	// The inner document says 12 bytes: one int of 7 bytes, its zero, then the outer int.
	Bytes doc = Doc(Cat({{3, 'o', 0}, Int32(12), {16, 'x', 0}, Int32(1), {0}, {16, 'y', 0}, Int32(2)}));
	doc.push_back(0);
	bson b;
	bson_init_data_size(&b, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it, sub;
	bson_iterator_init(&it, &b);
	ASSERT_EQ(bson_iterator_next(&it), BSON_OBJECT);
	bson_iterator_subiterator(&it, &sub);
	ASSERT_EQ(bson_iterator_next(&sub), BSON_INT);
	EXPECT_STREQ(bson_iterator_key(&sub), "x");
	EXPECT_EQ(bson_iterator_next(&sub), BSON_EOO);
	// The outer iterator steps over the whole inner document by its length, however far sub has
	// walked.
	ASSERT_EQ(bson_iterator_next(&it), BSON_INT);
	EXPECT_STREQ(bson_iterator_key(&it), "y");

	// An element inside that runs past the inner document's end is not read.
	Bytes lying = Doc(Cat({{3, 'o', 0}, Int32(8), {16, 'x', 0}, Int32(1), {0}}));
	lying.push_back(0);
	// The inner length 8 leaves 4 bytes after its length field, too few for the 7-byte int,
	// although the outer document does contain all of it.
	bson_init_data_size(&b, reinterpret_cast<char *>(lying.data()), (int)lying.size() - 1);
	bson_iterator_init(&it, &b);
	ASSERT_EQ(bson_iterator_next(&it), BSON_OBJECT);
	bson_iterator_subiterator(&it, &sub);
	EXPECT_EQ(bson_iterator_next(&sub), BSON_EOO);
}

TEST(BSONTest, SubIteratorOfAScalarIsEmpty)
{
	bson b;
	bson_init(&b);
	bson_append_int(&b, "i", 3);
	Bytes doc = Finished(b);
	doc.push_back(0);
	bson r;
	bson_init_data_size(&r, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it, sub;
	bson_iterator_init(&it, &r);
	bson_iterator_next(&it);
	bson_iterator_subiterator(&it, &sub);
	// The four value bytes of the int must not be taken for a document length.
	EXPECT_EQ(bson_iterator_next(&sub), BSON_EOO);
}

TEST(BSONTest, AccessorsConvertBetweenNumberKinds)
{
	bson b;
	bson_init(&b);
	bson_append_long(&b, "big", 4294967297LL);
	bson_append_double(&b, "d", -7.9);
	bson_append_double(&b, "huge", 1e300);
	bson_append_int(&b, "i", -2);
	bson_append_bool(&b, "t", 5);
	bson_append_null(&b, "n");
	bson_append_string(&b, "s", "text");
	Bytes doc = Finished(b);
	doc.push_back(0);
	bson r;
	bson_init_data_size(&r, reinterpret_cast<char *>(doc.data()), (int)doc.size() - 1);
	bson_iterator it;

	ASSERT_EQ(bson_find(&it, &r, "big"), BSON_LONG);
	// 4294967297 is 2^32 + 1, so reading it as an int keeps the low 32 bits, which are 1.
	EXPECT_EQ(bson_iterator_int(&it), 1);
	EXPECT_EQ(bson_iterator_long(&it), 4294967297LL);
	ASSERT_EQ(bson_find(&it, &r, "d"), BSON_DOUBLE);
	// Doubles are cut towards zero, so -7.9 gives -7 and not -8.
	EXPECT_EQ(bson_iterator_int(&it), -7);
	EXPECT_EQ(bson_iterator_long(&it), -7);
	ASSERT_EQ(bson_find(&it, &r, "huge"), BSON_DOUBLE);
	// A double beyond the int range is held at the largest int instead of wrapping as the long
	// above does.
	EXPECT_EQ(bson_iterator_int(&it), 2147483647);
	ASSERT_EQ(bson_find(&it, &r, "i"), BSON_INT);
	EXPECT_EQ(bson_iterator_long(&it), -2);
	EXPECT_EQ(bson_iterator_bool(&it), 1);
	ASSERT_EQ(bson_find(&it, &r, "t"), BSON_BOOL);
	// The 5 that was appended comes back as 1.
	EXPECT_EQ(bson_iterator_bool(&it), 1);
	ASSERT_EQ(bson_find(&it, &r, "n"), BSON_NULL);
	EXPECT_EQ(bson_iterator_bool(&it), 0);
	ASSERT_EQ(bson_find(&it, &r, "s"), BSON_STRING);
	EXPECT_STREQ(bson_iterator_string(&it), "text");
	// A string counts as true but has no number: the int accessor gives 0 and does not parse the
	// text.
	EXPECT_EQ(bson_iterator_bool(&it), 1);
	EXPECT_EQ(bson_iterator_int(&it), 0);
}

TEST(BSONTest, Utf8CheckFollowsTheWellFormedTable)
{
	struct Case
	{
		const char *text;
		bool valid;
	};
	const Case cases[] = {
		{"plain", true},
		{"\xC3\xA9", true},           // e acute
		{"\xE2\x82\xAC", true},       // euro sign
		{"\xF0\x9F\x98\x80", true},   // a four-byte sequence
		{"\xED\xA0\x80", true},       // an encoded surrogate passes
		{"\xC0\x80", false},          // overlong
		{"\xC1\xBF", false},
		{"\x80", false},              // lone continuation
		{"\xE0\x80\x80", false},      // overlong three-byte
		{"\xF0\x80\x80\x80", false},  // overlong four-byte
		{"\xF4\x90\x80\x80", false},  // above U+10FFFF
		{"\xF5\x80\x80\x80", false},
		{"\xF8\x88\x80\x80\x80", false},  // five bytes
		{"\xE2\x82", false},          // cut short
		{"\xC3\x28", false},          // bad continuation
	};
	for (const Case &c : cases)
	{
		bson b;
		// No document is written, so a zeroed struct is enough and there is no buffer to destroy.
		memset(&b, 0, sizeof(b));
		EXPECT_EQ(bson_check_string(&b, c.text, (int)strlen(c.text)) == BSON_OK, c.valid) << c.text;
	}
}

TEST(BSONTest, MakeValidUtf8ReplacesOnlyTheBadBytes)
{
	// The literal is split because 'b' is a hex digit and would otherwise be read as part of the
	// escape. EF BF BD is U+FFFD, the replacement character.
	EXPECT_EQ(bson_make_valid_utf8("a\x80" "b"), "a\xEF\xBF\xBD" "b");
	EXPECT_EQ(bson_make_valid_utf8("\xC3\xA9\xC0"), "\xC3\xA9\xEF\xBF\xBD");
	EXPECT_EQ(bson_make_valid_utf8("fine"), "fine");
	bson b;
	memset(&b, 0, sizeof(b));
	// Two bytes that cannot start a sequence, then a three-byte sequence cut short by the blank.
	// The result only has to pass the codec's own check.
	std::string cleaned = bson_make_valid_utf8("\xFF\xFE\xE2\x82 x");
	EXPECT_EQ(bson_check_string(&b, cleaned.c_str(), (int)cleaned.size()), BSON_OK);
}

TEST(BSONTest, ErrorHandlerBelongsToItsThreadAndScope)
{
	BsonErrorScope outer(RecordError);
	{
		BsonErrorScope inner(nullptr);
		// The setter returns the handler it replaces: here the null of the inner scope, not the
		// outer RecordError.
		EXPECT_EQ(set_bson_err_handler(nullptr), nullptr);
	}
	// Starts as something other than null, so that the null checked below must come from the other
	// thread.
	bson_err_handler seenOnOtherThread = RecordError;
	std::thread other([&] { seenOnOtherThread = set_bson_err_handler(nullptr); });
	other.join();
	EXPECT_EQ(seenOnOtherThread, nullptr);
	// The end of the inner scope has put RecordError back, and the call on the other thread has
	// not disturbed it.
	EXPECT_EQ(set_bson_err_handler(RecordError), RecordError);
}
