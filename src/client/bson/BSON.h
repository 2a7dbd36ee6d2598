// A small C-style BSON codec: builds documents in a growing buffer and walks received ones.
// Its users are the save writer, the save reader and the author-record conversions.
//
// Every iterator is bounded. A walk never reads past the end of the buffer it was made from:
// an element whose key, length or value would reach past the bound (or past the end of the
// sub-document that holds it) ends the walk as the end of the document would. Elements are
// checked as they become current, so the accessors may trust the element they stand on.
//
// Errors that the callers cannot see in a return value (an unknown element type, a failed
// allocation, a key that is not UTF-8) go to an error handler. The handler belongs to the
// calling thread and is normally installed for one operation with BsonErrorScope, so a save
// read on a worker thread never reports through the handler of a save written on another.
// A handler that returns (or none at all) makes the failing call give up: the walk ends,
// or the append returns -1. Nothing here ends the process.
#pragma once

#include <cstdint>
#include <string>

enum bson_type : int
{
	BSON_EOO = 0,
	BSON_DOUBLE = 1,
	BSON_STRING = 2,
	BSON_OBJECT = 3,
	BSON_ARRAY = 4,
	BSON_BINDATA = 5,
	BSON_UNDEFINED = 6,
	BSON_OID = 7,
	BSON_BOOL = 8,
	BSON_DATE = 9,
	BSON_NULL = 10,
	BSON_REGEX = 11,
	BSON_DBREF = 12,
	BSON_CODE = 13,
	BSON_SYMBOL = 14,
	BSON_CODEWSCOPE = 15,
	BSON_INT = 16,
	BSON_TIMESTAMP = 17,
	BSON_LONG = 18,
};

// Binary subtypes.
constexpr char BSON_BIN_BINARY = 0;
constexpr char BSON_BIN_BINARY_OLD = 2;  // carries a second length inside the data
constexpr char BSON_BIN_USER = char(0x80);

// Bits of bson::errorFlags.
enum
{
	BSON_SIZE_OVERFLOW = 1,        // the buffer would pass 2147483647 bytes
	BSON_NOT_UTF8 = 2,             // a key or a string value was not well-formed UTF-8
	BSON_FIELD_HAS_DOT = 4,        // a key contains "."
	BSON_FIELD_INIT_DOLLAR = 8,    // a key starts with "$"
	BSON_ALREADY_FINISHED = 16,    // an append after bson_finish
	BSON_NESTING_OVERFLOW = 32,    // more open sub-documents than openStack holds, or a close without an open
};

constexpr int BSON_OK = 0;
constexpr int BSON_ERROR = -1;
constexpr int BSON_MAX_NESTING = 32;

// A document being built, or the wrapper of a received buffer.
struct bson
{
	char *data;      // owned when the builder allocated it
	char *cursor;    // next write position (builder)
	int capacity;    // bytes allocated; for a received buffer its size, which bounds iteration
	int finished;    // closed: further appends fail
	int openStack[BSON_MAX_NESTING];  // offsets of the length fields of open sub-documents, innermost last
	int depth;       // entries used in openStack
	int errorFlags;
	char *errorText; // always null
};

// A read position inside a received document.
struct bson_iterator
{
	const char *cursor;  // the current element's type byte
	int first;           // the next bson_iterator_next returns the current element without moving
	const char *end;     // the bound: nothing at or past it is read
};

struct bson_oid_t
{
	unsigned char bytes[12];
};

struct bson_timestamp_t
{
	unsigned int i;
	unsigned int t;
};

typedef void (*bson_err_handler)(const char *message);

// Installs the calling thread's error handler and returns the previous one.
bson_err_handler set_bson_err_handler(bson_err_handler handler);

// Building. Each returns BSON_OK or BSON_ERROR unless stated.
int bson_init(bson *b);
int bson_init_size(bson *b, int size);
int bson_append_int(bson *b, const char *name, int value);
int bson_append_long(bson *b, const char *name, long long value);
int bson_append_double(bson *b, const char *name, double value);
int bson_append_bool(bson *b, const char *name, int value);
int bson_append_null(bson *b, const char *name);
int bson_append_string(bson *b, const char *name, const char *value);
int bson_append_string_n(bson *b, const char *name, const char *value, int length);
int bson_append_binary(bson *b, const char *name, char subtype, const char *bytes, int length);
int bson_append_start_object(bson *b, const char *name);
int bson_append_start_array(bson *b, const char *name);
int bson_append_finish_object(bson *b);
int bson_append_finish_array(bson *b);
int bson_finish(bson *b);
void bson_destroy(bson *b);
const char *bson_data(const bson *b);
int bson_size(const bson *b);

// UTF-8 checks as the builder applies them (encoded surrogates pass).
int bson_check_string(bson *b, const char *string, int length);
int bson_check_field_name(bson *b, const char *string, int length);
// A copy of text in which every byte that does not start a well-formed sequence is replaced
// by U+FFFD, so that the builder accepts it.
std::string bson_make_valid_utf8(const std::string &text);

// Reading.
int bson_init_data_size(bson *b, char *bytes, int size);
void bson_iterator_init(bson_iterator *i, const bson *b);
bson_type bson_iterator_next(bson_iterator *i);
bson_type bson_iterator_more(const bson_iterator *i);
bson_type bson_iterator_type(const bson_iterator *i);
const char *bson_iterator_key(const bson_iterator *i);
const char *bson_iterator_value(const bson_iterator *i);
int bson_iterator_int(const bson_iterator *i);
long long bson_iterator_long(const bson_iterator *i);
double bson_iterator_double(const bson_iterator *i);
int bson_iterator_bool(const bson_iterator *i);
const char *bson_iterator_string(const bson_iterator *i);
int bson_iterator_string_len(const bson_iterator *i);
int bson_iterator_bin_len(const bson_iterator *i);
char bson_iterator_bin_type(const bson_iterator *i);
const char *bson_iterator_bin_data(const bson_iterator *i);
void bson_iterator_subiterator(const bson_iterator *i, bson_iterator *sub);
bson_type bson_find(bson_iterator *it, const bson *b, const char *name);

// Installs a handler for the calling thread for the lifetime of the scope, then restores the
// one that was there before.
class BsonErrorScope
{
	bson_err_handler previous;

public:
	explicit BsonErrorScope(bson_err_handler handler) : previous(set_bson_err_handler(handler)) {}
	~BsonErrorScope() { set_bson_err_handler(previous); }
	BsonErrorScope(const BsonErrorScope &) = delete;
	BsonErrorScope &operator=(const BsonErrorScope &) = delete;
};
