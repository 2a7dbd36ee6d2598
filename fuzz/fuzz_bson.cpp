// Raw BSON documents walked with every accessor, nested documents included, and every object
// taken as an author record, converted to JSON and written back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "client/GameSave.h"
#include "client/bson/BSON.h"

namespace
{
struct WalkError : std::runtime_error
{
	using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowWalkError(const char *message)
{
	throw WalkError(message);
}

volatile unsigned long long sink;

void Walk(bson_iterator *it, int depth)
{
	while (bson_type type = bson_iterator_next(it))
	{
		sink += strlen(bson_iterator_key(it));
		sink += (unsigned long long)bson_iterator_int(it) + (unsigned long long)bson_iterator_long(it);
		sink += (unsigned long long)bson_iterator_bool(it) + (bson_iterator_double(it) > 0);
		sink += strlen(bson_iterator_string(it)) + (unsigned)bson_iterator_string_len(it);
		int length = bson_iterator_bin_len(it);
		const char *bytes = bson_iterator_bin_data(it);
		sink += (unsigned char)bson_iterator_bin_type(it);
		for (int k = 0; bytes && k < length; k++)
			sink += (unsigned char)bytes[k];
		if (bson_iterator_more(it) != type)
			abort();
		if (type == BSON_OBJECT || type == BSON_ARRAY)
		{
			bson_iterator sub;
			bson_iterator_subiterator(it, &sub);
			Walk(&sub, depth + 1);
		}
		if (type == BSON_OBJECT && depth < 2)
		{
			Json::Value record;
			GameSave::ConvertBsonToJson(it, &record, 0);
			bson out;
			bson_init(&out);
			GameSave::ConvertJsonToBson(&out, record, 0);
			int finished = bson_finish(&out);
			bson_destroy(&out);
			// Author records read from a save must always write again.
			if (finished != BSON_OK)
				abort();
		}
	}
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	// The save reader keeps a zero byte after the document; so does this.
	std::vector<char> buffer(data, data + size);
	buffer.push_back(0);
	BsonErrorScope scope(ThrowWalkError);
	try
	{
		bson b;
		bson_init_data_size(&b, buffer.data(), (int)size);
		bson_iterator it;
		bson_iterator_init(&it, &b);
		Walk(&it, 0);
		bson_find(&it, &b, "parts");
	}
	catch (const WalkError &)
	{
	}
	return 0;
}
