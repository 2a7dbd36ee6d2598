// Helpers for the save tests: VSF1 and LSv files built in code from BSON documents and byte
// sections, the document of a written VSF1 file taken apart again, and checks of what was read.
#pragma once

#include <algorithm>
#include <gtest/gtest.h>

#include <bzlib.h>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/GameSave.h"
#include "client/bson/BSON.h"

namespace savetest
{
using Bytes = std::vector<unsigned char>;

inline Bytes Compress(const Bytes &body)
{
	unsigned capacity = (unsigned)(body.size() * 2 + 1024);
	Bytes out(capacity);
	int ret = BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(out.data()), &capacity,
	                                   const_cast<char *>(reinterpret_cast<const char *>(body.data())), (unsigned)body.size(), 9, 0, 0);
	if (ret != BZ_OK)
		throw std::runtime_error("compression failed");
	out.resize(capacity);
	return out;
}

inline Bytes Decompress(const unsigned char *data, size_t length, size_t expected)
{
	Bytes out(expected + 1);
	unsigned produced = (unsigned)out.size();
	int ret = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(out.data()), &produced,
	                                     const_cast<char *>(reinterpret_cast<const char *>(data)), (unsigned)length, 0, 0);
	if (ret != BZ_OK)
		throw std::runtime_error("decompression failed");
	out.resize(produced);
	return out;
}

// A VSF1 file around an uncompressed BSON body; `announced` overrides the size field.
inline std::vector<char> MakeVSF(const Bytes &body, int width, int height, int version = 92, int cellSize = 4, long long announced = -1)
{
	Bytes compressed = Compress(body);
	unsigned size = announced >= 0 ? (unsigned)announced : (unsigned)body.size();
	std::vector<char> file = {'V', 'S', 'F', '1', (char)version, (char)cellSize, (char)width, (char)height,
	                          (char)(size & 0xFF), (char)((size >> 8) & 0xFF), (char)((size >> 16) & 0xFF), (char)((size >> 24) & 0xFF)};
	file.resize(12 + compressed.size());
	std::copy(compressed.begin(), compressed.end(), file.begin() + 12);
	return file;
}

// Builds a BSON document with the codec; the callback appends the elements.
inline Bytes Document(const std::function<void(bson *)> &fill)
{
	bson b;
	bson_init(&b);
	fill(&b);
	if (bson_finish(&b) != BSON_OK)
	{
		bson_destroy(&b);
		throw std::runtime_error("bson_finish failed");
	}
	Bytes out(bson_data(&b), bson_data(&b) + bson_size(&b));
	bson_destroy(&b);
	return out;
}

inline void AppendBinary(bson *b, const char *name, const Bytes &bytes)
{
	bson_append_binary(b, name, BSON_BIN_USER, reinterpret_cast<const char *>(bytes.data()), (int)bytes.size());
}

// One particle record with the fields of a descriptor, for hand-built "parts".
struct Record
{
	Bytes bytes;
	Record(int type, unsigned descriptor, const Bytes &fields)
	{
		bytes = {(unsigned char)type, (unsigned char)descriptor, (unsigned char)(descriptor >> 8)};
		bytes.insert(bytes.end(), fields.begin(), fields.end());
	}
};

// The decompressed document of a VSF1 file.
inline Bytes BodyOf(const std::vector<char> &file)
{
	const unsigned char *d = reinterpret_cast<const unsigned char *>(file.data());
	unsigned size = d[8] | (d[9] << 8) | (d[10] << 16) | ((unsigned)d[11] << 24);
	return Decompress(d + 12, file.size() - 12, size);
}

// Top-level keys of a document in order, and a lookup of binary elements.
struct DocumentView
{
	Bytes body;
	std::vector<std::string> keys;

	explicit DocumentView(const std::vector<char> &file) : body(BodyOf(file))
	{
		body.push_back(0);
		bson b;
		bson_init_data_size(&b, reinterpret_cast<char *>(body.data()), (int)body.size() - 1);
		bson_iterator it;
		bson_iterator_init(&it, &b);
		while (bson_iterator_next(&it))
			keys.push_back(bson_iterator_key(&it));
	}

	bool Has(const std::string &key) const
	{
		for (const std::string &k : keys)
			if (k == key)
				return true;
		return false;
	}

	// Calls visit with an iterator standing on the element of that key; false when absent.
	bool Find(const std::string &key, const std::function<void(bson_iterator *)> &visit) const
	{
		bson b;
		bson_init_data_size(&b, const_cast<char *>(reinterpret_cast<const char *>(body.data())), (int)body.size() - 1);
		bson_iterator it;
		if (!bson_find(&it, &b, key.c_str()))
			return false;
		visit(&it);
		return true;
	}

	Bytes Binary(const std::string &key) const
	{
		Bytes out;
		Find(key, [&](bson_iterator *it) {
			const unsigned char *data = reinterpret_cast<const unsigned char *>(bson_iterator_bin_data(it));
			out.assign(data, data + bson_iterator_bin_len(it));
		});
		return out;
	}
};

// An LSv body built section by section.
struct LegacyBody
{
	Bytes bytes;
	LegacyBody &Add(const Bytes &section)
	{
		bytes.insert(bytes.end(), section.begin(), section.end());
		return *this;
	}
	LegacyBody &Byte(int value)
	{
		bytes.push_back((unsigned char)value);
		return *this;
	}
	LegacyBody &Repeat(int value, size_t count)
	{
		bytes.insert(bytes.end(), count, (unsigned char)value);
		return *this;
	}
};

inline std::vector<char> MakeLSv(const Bytes &body, int version, int flags, int width, int height, bool newMagic = true,
                                 int cellSize = 4, long long announced = -1)
{
	Bytes compressed = Compress(body);
	int size = announced >= 0 ? (int)announced : (int)body.size();
	std::vector<char> file;
	if (newMagic)
		file = {'L', 'S', 'v'};
	else
		file = {'f', 'u', 'C'};
	file.push_back((char)flags);
	file.push_back((char)version);
	file.push_back((char)cellSize);
	file.push_back((char)width);
	file.push_back((char)height);
	for (int k = 0; k < 4; k++)
		file.push_back((char)((size >> (8 * k)) & 0xFF));
	file.resize(12 + compressed.size());
	std::copy(compressed.begin(), compressed.end(), file.begin() + 12);
	return file;
}

// Parses the bytes (expanded); rethrows the reader's ParseException.
inline GameSave Load(std::vector<char> file)
{
	return GameSave(file.data(), (int)file.size());
}

// The message and result of the refusal of these bytes; empty when they load.
struct Refusal
{
	std::string message;
	int result = 0;
};

inline Refusal RefusalOf(std::vector<char> file)
{
	try
	{
		GameSave save(file.data(), (int)file.size());
	}
	catch (const ParseException &e)
	{
		return {e.message, e.result};
	}
	return {};
}

// The fields a version conversion of an old save may change, checked for one loaded particle.
inline void ExpectConvertedFields(const Particle &p, const char *what, int type, int life, int ctype, int tmp, int tmp2,
                                  uint32_t flags)
{
	EXPECT_EQ(p.type, type) << what;
	EXPECT_EQ(p.life, life) << what;
	EXPECT_EQ(p.ctype, ctype) << what;
	EXPECT_EQ(p.tmp, tmp) << what;
	EXPECT_EQ(p.tmp2, tmp2) << what;
	EXPECT_EQ(p.flags, flags) << what;
}
}
