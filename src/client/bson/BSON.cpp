/*
 * Writes BSON into a malloc'ed buffer and reads it back through bounded cursors. When building,
 * each append reserves room for the whole element, writes type and key, then the value; a
 * sub-document's length stays 0 until its close patches it, and bson_finish does the same for the
 * whole document. When reading, an element is measured once as the cursor reaches it, and the
 * accessors rely on that check. Initialise first, close sub-documents innermost first, and finish
 * before handing out the bytes. Error bits collect in the bson, while messages go to the thread's
 * handler.
 */
#include "client/bson/BSON.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// One per thread, so installing a handler here does not affect a walk or append running on another
// thread.
thread_local bson_err_handler errorHandler = nullptr;

// Continuation bytes that follow a first byte (0 for 0x00..0xBF).
const unsigned char trailingBytesForUTF8[256] = {
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
	1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
	2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5,
};

void ReportError(const char *message)
{
	if (errorHandler)
		errorHandler(message);
}

// A well-formed sequence of the given length at source; surrogates are let through.
bool IsLegalUTF8(const unsigned char *source, int length)
{
	unsigned char a;
	// Starts one past the sequence; the cases fall through, checking the bytes from the last back
	// to the first.
	const unsigned char *srcptr = source + length;
	switch (length)
	{
	default:
		return false;
	case 4:
		if ((a = (*--srcptr)) < 0x80 || a > 0xBF)
			return false;
		[[fallthrough]];
	case 3:
		if ((a = (*--srcptr)) < 0x80 || a > 0xBF)
			return false;
		[[fallthrough]];
	case 2:
		if ((a = (*--srcptr)) > 0xBF)
			return false;
		// The range of the second byte depends on the first: E0 and F0 exclude overlong forms, and
		// F4 excludes code points above U+10FFFF. ED has no case of its own, which is what lets
		// surrogates through.
		switch (*source)
		{
		case 0xE0:
			if (a < 0xA0)
				return false;
			break;
		case 0xF0:
			if (a < 0x90)
				return false;
			break;
		case 0xF4:
			if (a > 0x8F)
				return false;
			break;
		default:
			if (a < 0x80)
				return false;
		}
		[[fallthrough]];
	case 1:
		// Reached by every length through the fallthrough. It rejects a continuation byte standing
		// first, and C0 and C1, which could only start overlong forms: C0 80 passes the
		// second-byte test and fails here.
		if (*source >= 0x80 && *source < 0xC2)
			return false;
	}
	return *source <= 0xF4;
}

// Length of the well-formed sequence at s (with remaining bytes left), or 0 when it is not one.
int ValidSequenceLength(const unsigned char *s, int remaining)
{
	// A stray continuation byte gets length 1 from the table and is then refused by IsLegalUTF8.
	// The length is compared first, so a sequence cut off by the end of the text is never read
	// past it.
	int length = trailingBytesForUTF8[*s] + 1;
	if (length > remaining || !IsLegalUTF8(s, length))
		return 0;
	return length;
}

// Dots and a leading dollar only set flags and the scan goes on; malformed UTF-8 is the one
// finding that returns BSON_ERROR. NUL counts as a valid one-byte sequence, so string values may
// contain it.
int bson_validate_string(bson *b, const unsigned char *string, int length, char checkDot, char checkDollar, char)
{
	if (length <= 0)
		return BSON_OK;
	if (checkDollar && string[0] == '$')
		b->errorFlags |= BSON_FIELD_INIT_DOLLAR;
	int position = 0;
	while (position < length)
	{
		if (checkDot && string[position] == '.')
			b->errorFlags |= BSON_FIELD_HAS_DOT;
		int sequence = ValidSequenceLength(string + position, length - position);
		if (!sequence)
		{
			b->errorFlags |= BSON_NOT_UTF8;
			return BSON_ERROR;
		}
		position += sequence;
	}
	return BSON_OK;
}

// Grows the buffer so that `needed` more bytes fit after the cursor.
int bson_ensure_space(bson *b, long long needed)
{
	if (!b->data)
		return BSON_ERROR;
	// Kept as an offset because realloc may move the block and leave the old cursor dangling.
	long long used = b->cursor - b->data;
	if (needed < 0 || used + needed > INT_MAX)
	{
		b->errorFlags = BSON_SIZE_OVERFLOW;
		return BSON_ERROR;
	}
	if (b->capacity >= used + needed)
		return BSON_OK;
	// Growing by half of the sum keeps reallocations rare: capacity 128 with 20 more bytes needed
	// gives 148 x 1.5 = 222.
	long long sum = (long long)b->capacity + needed;
	long long grown = (long long)(sum * 1.5);
	if (grown > INT_MAX)
	{
		if (sum == INT_MAX)
		{
			b->errorFlags = BSON_SIZE_OVERFLOW;
			return BSON_ERROR;
		}
		// The capped size is still enough, since used + needed was checked against INT_MAX above.
		grown = INT_MAX;
	}
	char *data = static_cast<char *>(realloc(b->data, (size_t)grown));
	// After a failed realloc the old block is still valid and still held by b->data, so
	// bson_destroy can free it.
	if (!data)
	{
		ReportError("realloc() failed");
		return BSON_ERROR;
	}
	b->cursor = data + used;
	b->data = data;
	b->capacity = (int)grown;
	return BSON_OK;
}

// Room for one closing byte: grows by (capacity + 1) x 1.5 when the buffer is full.
int bson_ensure_closing_space(bson *b)
{
	if (!b->data)
		return BSON_ERROR;
	long long used = b->cursor - b->data;
	if (used < b->capacity)
		return BSON_OK;
	return bson_ensure_space(b, 1);
}

// Stores the low byte first whatever the host's byte order, and needs no alignment at the target.
// The value 300 becomes 2C 01 00 00.
void WriteInt32(char *at, int32_t value)
{
	uint32_t u = (uint32_t)value;
	at[0] = (char)(u & 0xFF);
	at[1] = (char)((u >> 8) & 0xFF);
	at[2] = (char)((u >> 16) & 0xFF);
	at[3] = (char)((u >> 24) & 0xFF);
}

void WriteInt64(char *at, int64_t value)
{
	uint64_t u = (uint64_t)value;
	for (int k = 0; k < 8; k++)
		at[k] = (char)((u >> (8 * k)) & 0xFF);
}

int32_t ReadInt32(const char *at)
{
	// Read as unsigned bytes: a plain char of 0x80 or more could be sign-extended and spoil the
	// higher bits.
	const unsigned char *p = reinterpret_cast<const unsigned char *>(at);
	return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

int64_t ReadInt64(const char *at)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(at);
	uint64_t u = 0;
	for (int k = 7; k >= 0; k--)
		u = (u << 8) | p[k];
	return (int64_t)u;
}

double ReadDouble(const char *at)
{
	uint64_t bits = (uint64_t)ReadInt64(at);
	double value;
	// The bits are copied rather than reached through a cast pointer, which would break the
	// aliasing rules.
	memcpy(&value, &bits, sizeof(value));
	return value;
}

// Double to integer truncating toward zero, saturating instead of overflowing.
long long TruncateToLong(double value)
{
	if (std::isnan(value))
		return 0;
	// This literal rounds to 2^63 as a double, one above LLONG_MAX, so the test must be >=;
	// casting 2^63 itself would be undefined.
	if (value >= 9223372036854775807.0)
		return LLONG_MAX;
	if (value <= -9223372036854775808.0)
		return LLONG_MIN;
	return (long long)value;
}

// Begins every element. dataSize is the room the value will take, reserved here together with type
// byte, key and closing NUL, so callers write the value without further checks. On failure the
// cursor has not moved and no partial element is left behind.
int bson_append_estart(bson *b, int type, const char *name, long long dataSize)
{
	if (b->finished)
	{
		b->errorFlags |= BSON_ALREADY_FINISHED;
		return BSON_ERROR;
	}
	size_t nameLength = strlen(name);
	if (nameLength > INT_MAX / 2)
	{
		b->errorFlags = BSON_SIZE_OVERFLOW;
		return BSON_ERROR;
	}
	if (bson_ensure_space(b, 1 + (long long)nameLength + 1 + dataSize) == BSON_ERROR)
		return BSON_ERROR;
	// Checked before the first byte is written. A key with a dot or leading dollar is still
	// appended and merely flagged.
	if (bson_check_field_name(b, name, (int)nameLength) == BSON_ERROR)
	{
		ReportError("BSON error.");
		return BSON_ERROR;
	}
	*b->cursor++ = (char)type;
	memcpy(b->cursor, name, nameLength + 1);
	b->cursor += nameLength + 1;
	return BSON_OK;
}

int bson_append_start_document(bson *b, int type, const char *name)
{
	if (b->depth >= BSON_MAX_NESTING)
	{
		b->errorFlags |= BSON_NESTING_OVERFLOW;
		return BSON_ERROR;
	}
	// The 5 covers the length field and the closing zero. Children may use up that last byte, so
	// closing checks for space again.
	if (bson_append_estart(b, type, name, 5) == BSON_ERROR)
		return BSON_ERROR;
	// An offset, not a pointer, because later appends may reallocate the buffer. The length
	// written here is a placeholder.
	b->openStack[b->depth++] = (int)(b->cursor - b->data);
	WriteInt32(b->cursor, 0);
	b->cursor += 4;
	return BSON_OK;
}

int bson_append_finish_document(bson *b)
{
	if (b->finished)
	{
		b->errorFlags |= BSON_ALREADY_FINISHED;
		return BSON_ERROR;
	}
	if (b->depth <= 0)
	{
		b->errorFlags |= BSON_NESTING_OVERFLOW;
		return BSON_ERROR;
	}
	if (bson_ensure_closing_space(b) == BSON_ERROR)
		return BSON_ERROR;
	*b->cursor++ = 0;
	// The length counts its own four bytes and the closing zero: a sub-document with one int named
	// "a" takes 4 + (1 + 2 + 4) + 1 = 12. Popping the stack returns to the enclosing sub-document.
	char *start = b->data + b->openStack[--b->depth];
	WriteInt32(start, (int32_t)(b->cursor - start));
	return BSON_OK;
}

// Size of the element at p (type byte, key and value) when all of it lies before end and
// its lengths are sound; -1 otherwise. An unknown type is reported to the handler.
long long ElementSize(const char *p, const char *end)
{
	if (p >= end)
		return -1;
	unsigned char type = (unsigned char)*p;
	const char *key = p + 1;
	if (key >= end)
		return -1;
	// The key's NUL must lie before end; this is what allows bson_iterator_value to use plain
	// strlen later.
	const char *keyEnd = static_cast<const char *>(memchr(key, 0, (size_t)(end - key)));
	if (!keyEnd)
		return -1;
	const char *value = keyEnd + 1;
	// Sizes are computed in long long so that a stored length near INT_MAX plus its header cannot
	// overflow before it is compared.
	long long available = end - value;
	long long size;
	switch (type)
	{
	case BSON_DOUBLE:
	case BSON_DATE:
	case BSON_TIMESTAMP:
	case BSON_LONG:
		size = 8;
		break;
	case BSON_INT:
		size = 4;
		break;
	case BSON_BOOL:
		size = 1;
		break;
	case BSON_UNDEFINED:
	case BSON_NULL:
		size = 0;
		break;
	case BSON_OID:
		size = 12;
		break;
	case BSON_STRING:
	case BSON_CODE:
	case BSON_SYMBOL:
	case BSON_DBREF:
	{
		if (available < 4)
			return -1;
		long long length = ReadInt32(value);
		if (length < 1)
			return -1;
		// The stored length includes the closing NUL, so 1 is the minimum, for an empty text.
		// Requiring that NUL lets bson_iterator_string return a plain C string. BSON_DBREF has 12
		// more bytes after its text.
		size = 4 + length + (type == BSON_DBREF ? 12 : 0);
		if (size > available || value[4 + length - 1] != 0)
			return -1;
		break;
	}
	case BSON_OBJECT:
	case BSON_ARRAY:
	{
		if (available < 4)
			return -1;
		// Counts itself and the closing zero, hence at least 5. The elements inside are not looked
		// at here; they are checked when a sub-iterator reaches them.
		size = ReadInt32(value);
		if (size < 5)
			return -1;
		break;
	}
	case BSON_CODEWSCOPE:
	{
		if (available < 4)
			return -1;
		size = ReadInt32(value);
		if (size < 4)
			return -1;
		break;
	}
	case BSON_BINDATA:
	{
		if (available < 4)
			return -1;
		long long length = ReadInt32(value);
		if (length < 0)
			return -1;
		// Four length bytes and the subtype byte precede the data.
		size = 5 + length;
		break;
	}
	case BSON_REGEX:
	{
		const char *pattern = static_cast<const char *>(memchr(value, 0, (size_t)available));
		if (!pattern)
			return -1;
		const char *options = static_cast<const char *>(memchr(pattern + 1, 0, (size_t)(end - pattern - 1)));
		if (!options)
			return -1;
		size = options + 1 - value;
		break;
	}
	default:
	{
		char message[32];
		snprintf(message, sizeof(message), "unknown type: %d", type);
		ReportError(message);
		return -1;
	}
	}
	// The common bound check, which also covers the fixed-size types and the lengths only tested
	// for a minimum above.
	if (size > available)
		return -1;
	return (value - p) + size;
}

// Makes the element at the cursor current: ends the walk when it is the end of the document
// or when it does not lie wholly inside the bound.
bson_type Settle(bson_iterator *i)
{
	if (i->cursor >= i->end)
		return BSON_EOO;
	bson_type type = (bson_type)(unsigned char)*i->cursor;
	if (type == BSON_EOO)
		return BSON_EOO;
	if (ElementSize(i->cursor, i->end) < 0)
	{
		// Moving to the end makes the stop permanent: type, key and value then all report that
		// there is no element.
		i->cursor = i->end;
		return BSON_EOO;
	}
	return type;
}

bool HasElement(const bson_iterator *i)
{
	return i->cursor < i->end && *i->cursor != 0;
}
}

bson_err_handler set_bson_err_handler(bson_err_handler handler)
{
	bson_err_handler previous = errorHandler;
	errorHandler = handler;
	return previous;
}

int bson_init_size(bson *b, int size)
{
	memset(b, 0, sizeof(*b));
	// An empty document already takes 5 bytes: the length field and the closing zero.
	if (size < 5)
		size = 5;
	b->data = static_cast<char *>(malloc((size_t)size));
	if (!b->data)
	{
		// With finished set, later appends stop in bson_append_estart before they touch the null
		// buffer.
		b->finished = 1;
		ReportError("malloc() failed");
		return BSON_ERROR;
	}
	WriteInt32(b->data, 0);
	b->capacity = size;
	b->cursor = b->data + 4;
	return BSON_OK;
}

int bson_init(bson *b)
{
	return bson_init_size(b, 128);
}

int bson_append_int(bson *b, const char *name, int value)
{
	if (bson_append_estart(b, BSON_INT, name, 4) == BSON_ERROR)
		return BSON_ERROR;
	WriteInt32(b->cursor, value);
	b->cursor += 4;
	return BSON_OK;
}

int bson_append_long(bson *b, const char *name, long long value)
{
	if (bson_append_estart(b, BSON_LONG, name, 8) == BSON_ERROR)
		return BSON_ERROR;
	WriteInt64(b->cursor, value);
	b->cursor += 8;
	return BSON_OK;
}

int bson_append_double(bson *b, const char *name, double value)
{
	if (bson_append_estart(b, BSON_DOUBLE, name, 8) == BSON_ERROR)
		return BSON_ERROR;
	uint64_t bits;
	// Carries the double's exact bits, so NaN and negative zero survive a round trip through
	// ReadDouble.
	memcpy(&bits, &value, sizeof(bits));
	WriteInt64(b->cursor, (int64_t)bits);
	b->cursor += 8;
	return BSON_OK;
}

int bson_append_bool(bson *b, const char *name, int value)
{
	if (bson_append_estart(b, BSON_BOOL, name, 1) == BSON_ERROR)
		return BSON_ERROR;
	*b->cursor++ = value ? 1 : 0;
	return BSON_OK;
}

int bson_append_null(bson *b, const char *name)
{
	return bson_append_estart(b, BSON_NULL, name, 0);
}

int bson_append_string_n(bson *b, const char *name, const char *value, int length)
{
	if (length < 0)
		return BSON_ERROR;
	// Text is checked before anything is written, so a refused value adds no element. It does
	// leave BSON_NOT_UTF8 set, and that makes bson_finish fail too.
	if (bson_check_string(b, value, length) == BSON_ERROR)
		return BSON_ERROR;
	if (bson_append_estart(b, BSON_STRING, name, 4 + (long long)length + 1) == BSON_ERROR)
		return BSON_ERROR;
	// The stored length includes the NUL added below: "abc" is stored as 4.
	WriteInt32(b->cursor, length + 1);
	b->cursor += 4;
	memcpy(b->cursor, value, (size_t)length);
	b->cursor += length;
	*b->cursor++ = 0;
	return BSON_OK;
}

int bson_append_string(bson *b, const char *name, const char *value)
{
	size_t length = strlen(value);
	if (length > INT_MAX / 2)
	{
		b->errorFlags = BSON_SIZE_OVERFLOW;
		return BSON_ERROR;
	}
	return bson_append_string_n(b, name, value, (int)length);
}

int bson_append_binary(bson *b, const char *name, char subtype, const char *bytes, int length)
{
	if (length < 0)
		return BSON_ERROR;
	if (subtype == BSON_BIN_BINARY_OLD)
	{
		if (bson_append_estart(b, BSON_BINDATA, name, 4 + 1 + 4 + (long long)length) == BSON_ERROR)
			return BSON_ERROR;
		// The old subtype repeats the length inside the data, so the outer one is 4 larger: 10
		// bytes are stored as 14, the subtype, then 10.
		WriteInt32(b->cursor, length + 4);
		b->cursor += 4;
		*b->cursor++ = subtype;
		WriteInt32(b->cursor, length);
		b->cursor += 4;
	}
	else
	{
		if (bson_append_estart(b, BSON_BINDATA, name, 4 + 1 + (long long)length) == BSON_ERROR)
			return BSON_ERROR;
		WriteInt32(b->cursor, length);
		b->cursor += 4;
		*b->cursor++ = subtype;
	}
	// Allows a null pointer for an empty blob, which memcpy does not.
	if (length)
		memcpy(b->cursor, bytes, (size_t)length);
	b->cursor += length;
	return BSON_OK;
}

int bson_append_start_object(bson *b, const char *name)
{
	return bson_append_start_document(b, BSON_OBJECT, name);
}

int bson_append_start_array(bson *b, const char *name)
{
	return bson_append_start_document(b, BSON_ARRAY, name);
}

int bson_append_finish_object(bson *b)
{
	return bson_append_finish_document(b);
}

int bson_append_finish_array(bson *b)
{
	return bson_append_finish_document(b);
}

int bson_finish(bson *b)
{
	// Bad UTF-8 or unbalanced nesting blocks finishing, while the dot and dollar flags do not.
	// This comes before the finished test, so the error is repeated on later calls.
	if (b->errorFlags & (BSON_NOT_UTF8 | BSON_NESTING_OVERFLOW))
		return BSON_ERROR;
	if (b->finished)
		return BSON_OK;
	if (bson_ensure_closing_space(b) == BSON_ERROR)
		return BSON_ERROR;
	*b->cursor++ = 0;
	WriteInt32(b->data, (int32_t)(b->cursor - b->data));
	b->finished = 1;
	return BSON_OK;
}

void bson_destroy(bson *b)
{
	// Frees whatever data points to, so a buffer wrapped by bson_init_data_size must come from
	// malloc if it is passed here. Clearing the pointer makes a second call harmless.
	free(b->data);
	b->data = nullptr;
	b->cursor = nullptr;
	b->errorFlags = 0;
	b->finished = 1;
}

const char *bson_data(const bson *b)
{
	return b->data;
}

int bson_size(const bson *b)
{
	if (!b || !b->data)
		return 0;
	// Reads the document's own length field, which stays 0 until bson_finish fills it in.
	return ReadInt32(b->data);
}

int bson_check_string(bson *b, const char *string, int length)
{
	return bson_validate_string(b, reinterpret_cast<const unsigned char *>(string), length, 0, 0, 0);
}

int bson_check_field_name(bson *b, const char *string, int length)
{
	return bson_validate_string(b, reinterpret_cast<const unsigned char *>(string), length, 1, 1, 0);
}

std::string bson_make_valid_utf8(const std::string &text)
{
	std::string clean;
	clean.reserve(text.size());
	const unsigned char *s = reinterpret_cast<const unsigned char *>(text.data());
	int length = (int)text.size();
	int position = 0;
	while (position < length)
	{
		int sequence = ValidSequenceLength(s + position, length - position);
		if (sequence)
		{
			clean.append(text, position, sequence);
			position += sequence;
		}
		else
		{
			// Only one byte is skipped per replacement, so valid text right after a bad byte is
			// kept. A cut-off E2 82 becomes two U+FFFD, and as each takes three bytes the result
			// can outgrow the input.
			clean += "\xEF\xBF\xBD";
			position++;
		}
	}
	return clean;
}

int bson_init_data_size(bson *b, char *bytes, int size)
{
	memset(b, 0, sizeof(*b));
	// Wraps the caller's buffer without copying; it must outlive every iterator and every key or
	// string pointer taken from it. The finished flag makes appends fail.
	b->data = bytes;
	b->capacity = size < 0 ? 0 : size;
	b->finished = 1;
	return BSON_OK;
}

void bson_iterator_init(bson_iterator *i, const bson *b)
{
	i->first = 1;
	if (!b->data || b->capacity < 4)
	{
		i->cursor = i->end = b->data;
		return;
	}
	i->cursor = b->data + 4;
	// The bound is the size given by the caller, not the length field inside the data, so a false
	// length there cannot widen the walk.
	i->end = b->data + b->capacity;
	Settle(i);
}

bson_type bson_iterator_next(bson_iterator *i)
{
	// Initialising already stands on the first element, so the first call only reports it. This
	// lets a loop call next before reading, as bson_find does.
	if (i->first)
	{
		i->first = 0;
		return bson_iterator_type(i);
	}
	// At the end the cursor stays put, so further calls keep returning BSON_EOO.
	if (!HasElement(i))
		return BSON_EOO;
	// The current element was checked when it became current.
	i->cursor += ElementSize(i->cursor, i->end);
	return Settle(i);
}

bson_type bson_iterator_more(const bson_iterator *i)
{
	return bson_iterator_type(i);
}

bson_type bson_iterator_type(const bson_iterator *i)
{
	if (i->cursor >= i->end)
		return BSON_EOO;
	return (bson_type)(unsigned char)*i->cursor;
}

const char *bson_iterator_key(const bson_iterator *i)
{
	if (!HasElement(i))
		return "";
	return i->cursor + 1;
}

const char *bson_iterator_value(const bson_iterator *i)
{
	if (!HasElement(i))
		return nullptr;
	const char *key = i->cursor + 1;
	return key + strlen(key) + 1;
}

int bson_iterator_int(const bson_iterator *i)
{
	// Null only at the end of the walk, where the type is BSON_EOO and the default branch leaves
	// it unread. The other numeric accessors rely on the same pairing.
	const char *value = bson_iterator_value(i);
	switch (bson_iterator_type(i))
	{
	case BSON_INT:
		return ReadInt32(value);
	case BSON_LONG:
		// A long keeps its low 32 bits, so 4294967301 reads as 5, whereas a double outside the int
		// range is clamped to the nearest limit.
		return (int)(uint32_t)(uint64_t)ReadInt64(value);
	case BSON_DOUBLE:
	{
		long long truncated = TruncateToLong(ReadDouble(value));
		if (truncated > INT_MAX)
			return INT_MAX;
		if (truncated < INT_MIN)
			return INT_MIN;
		return (int)truncated;
	}
	default:
		return 0;
	}
}

long long bson_iterator_long(const bson_iterator *i)
{
	const char *value = bson_iterator_value(i);
	switch (bson_iterator_type(i))
	{
	case BSON_INT:
		return ReadInt32(value);
	case BSON_LONG:
		return ReadInt64(value);
	case BSON_DOUBLE:
		return TruncateToLong(ReadDouble(value));
	default:
		return 0;
	}
}

double bson_iterator_double(const bson_iterator *i)
{
	const char *value = bson_iterator_value(i);
	switch (bson_iterator_type(i))
	{
	case BSON_INT:
		return ReadInt32(value);
	case BSON_LONG:
		return (double)ReadInt64(value);
	case BSON_DOUBLE:
		return ReadDouble(value);
	default:
		return 0;
	}
}

int bson_iterator_bool(const bson_iterator *i)
{
	const char *value = bson_iterator_value(i);
	switch (bson_iterator_type(i))
	{
	case BSON_EOO:
	case BSON_NULL:
		return 0;
	case BSON_BOOL:
		return value[0] != 0;
	case BSON_INT:
		return ReadInt32(value) != 0;
	case BSON_LONG:
		return ReadInt64(value) != 0;
	case BSON_DOUBLE:
		return ReadDouble(value) != 0;
	// Types without a truth value of their own, such as texts and sub-documents, count as true,
	// even when empty.
	default:
		return 1;
	}
}

const char *bson_iterator_string(const bson_iterator *i)
{
	switch (bson_iterator_type(i))
	{
	case BSON_STRING:
	case BSON_CODE:
	case BSON_SYMBOL:
	case BSON_DBREF:
		// Skips the length field and points into the document's buffer.
		return bson_iterator_value(i) + 4;
	default:
		return "";
	}
}

int bson_iterator_string_len(const bson_iterator *i)
{
	switch (bson_iterator_type(i))
	{
	case BSON_STRING:
	case BSON_CODE:
	case BSON_SYMBOL:
	case BSON_DBREF:
		// Includes the closing NUL, so it is one more than the text's byte count; "abc" gives 4.
		return ReadInt32(bson_iterator_value(i));
	default:
		return 0;
	}
}

int bson_iterator_bin_len(const bson_iterator *i)
{
	if (bson_iterator_type(i) != BSON_BINDATA)
		return 0;
	const char *value = bson_iterator_value(i);
	int length = ReadInt32(value);
	// Takes off the inner length field so that the result matches bson_iterator_bin_data; an outer
	// length below 4 has no room for one and reads as empty.
	if (value[4] == BSON_BIN_BINARY_OLD)
		return length >= 4 ? length - 4 : 0;
	return length;
}

char bson_iterator_bin_type(const bson_iterator *i)
{
	if (bson_iterator_type(i) != BSON_BINDATA)
		return 0;
	return bson_iterator_value(i)[4];
}

const char *bson_iterator_bin_data(const bson_iterator *i)
{
	if (bson_iterator_type(i) != BSON_BINDATA)
		return nullptr;
	const char *value = bson_iterator_value(i);
	// The data follows the outer length (4), the subtype (1) and the inner length (4).
	if (value[4] == BSON_BIN_BINARY_OLD && ReadInt32(value) >= 4)
		return value + 9;
	return value + 5;
}

void bson_iterator_subiterator(const bson_iterator *i, bson_iterator *sub)
{
	sub->first = 1;
	bson_type type = bson_iterator_type(i);
	if (!HasElement(i) || (type != BSON_OBJECT && type != BSON_ARRAY))
	{
		// Anything but an object or array gives an empty walk, so callers may descend without
		// testing the type first.
		sub->cursor = sub->end = i->end;
		return;
	}
	const char *value = bson_iterator_value(i);
	// The length was checked against the enclosing bound; the closing zero byte is excluded.
	sub->cursor = value + 4;
	// An empty sub-document has length 5, so end equals value + 4, the cursor itself, and the walk
	// is over at once.
	sub->end = value + ReadInt32(value) - 1;
	Settle(sub);
}

bson_type bson_find(bson_iterator *it, const bson *b, const char *name)
{
	// Each search restarts from the first element, looks only at the top level and stops at the
	// first of several equal keys. On success the iterator stands on the match, and the next
	// bson_iterator_next moves past it.
	bson_iterator_init(it, b);
	bson_type type;
	while ((type = bson_iterator_next(it)) != BSON_EOO)
		if (!strcmp(bson_iterator_key(it), name))
			return type;
	return BSON_EOO;
}
