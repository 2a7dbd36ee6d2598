/*
 * Checks the PNG, BMP and PPM encoders by reading their output back with separate code. For PNG,
 * DecodePng has ReadChunks split the file and check its CRCs, has Inflate unpack the image data,
 * and then undoes the row filter so that tests can compare pixels with the source. BMP and PPM
 * files are checked byte by byte at fixed offsets. The helpers report through EXPECT and carry on
 * after a mismatch, so they guard their own reads where a bad file could lead them out of bounds.
 */
#include "graphics/ImageFormat.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

// PNG numbers are stored high byte first. Each char passes through unsigned char because a signed
// 0x89 would otherwise extend its sign over the higher bytes. The caller must ensure that four
// bytes exist at the offset.
unsigned long BE32(const std::vector<char> &b, size_t at)
{
	return (unsigned long)(unsigned char)b[at] << 24 | (unsigned long)(unsigned char)b[at + 1] << 16 |
		(unsigned long)(unsigned char)b[at + 2] << 8 | (unsigned long)(unsigned char)b[at + 3];
}

// The low-byte-first counterpart for BMP fields: 3E 00 00 00 reads as 62.
unsigned long LE32(const std::vector<char> &b, size_t at)
{
	return (unsigned long)(unsigned char)b[at] | (unsigned long)(unsigned char)b[at + 1] << 8 |
		(unsigned long)(unsigned char)b[at + 2] << 16 | (unsigned long)(unsigned char)b[at + 3] << 24;
}

unsigned LE16(const std::vector<char> &b, size_t at)
{
	return (unsigned)(unsigned char)b[at] | (unsigned)(unsigned char)b[at + 1] << 8;
}

struct Chunk
{
	std::string name;
	// The payload alone, without the length, name or CRC.
	std::vector<unsigned char> data;
};

// Splits a PNG into its chunks, checking the signature and every CRC with
// zlib's own crc32.
std::vector<Chunk> ReadChunks(const std::vector<char> &file)
{
	static const unsigned char signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
	std::vector<Chunk> chunks;
	EXPECT_GE(file.size(), 8u);
	EXPECT_EQ(0, std::memcmp(file.data(), signature, 8));
	size_t at = 8;
	// A chunk takes 12 bytes besides its data: length, name and CRC, four each. An empty IEND is
	// exactly 12 bytes, so the comparison must allow equality.
	while (at + 12 <= file.size())
	{
		unsigned long length = BE32(file, at);
		EXPECT_LE(at + 12 + length, file.size());
		// The EXPECT above does not stop the function, so this break keeps a bad length from
		// reading past the buffer.
		if (at + 12 + length > file.size())
			break;
		const auto *typeAndData = (const Bytef *)file.data() + at + 4;
		// The CRC covers the name and data but not the length, so it starts 4 bytes into the chunk
		// and its stored value follows the data.
		EXPECT_EQ(crc32(0L, typeAndData, 4 + length), BE32(file, at + 8 + length));
		chunks.push_back({std::string(file.data() + at + 4, 4),
			std::vector<unsigned char>(typeAndData + 4, typeAndData + 4 + length)});
		at += 12 + length;
	}
	EXPECT_EQ(at, file.size());
	return chunks;
}

std::vector<unsigned char> Inflate(const std::vector<unsigned char> &stream, size_t expected)
{
	// The 16 spare bytes let a slightly overlong stream finish, so that the caller sees the wrong
	// size in total_out.
	std::vector<unsigned char> out(expected + 16);
	z_stream z;
	// Zeroed allocator fields make zlib use its default allocator, and inflateInit also looks at
	// the input fields.
	std::memset(&z, 0, sizeof(z));
	EXPECT_EQ(inflateInit(&z), Z_OK);
	z.next_in = const_cast<Bytef *>(stream.data());
	z.avail_in = (uInt)stream.size();
	z.next_out = out.data();
	z.avail_out = (uInt)out.size();
	// Z_FINISH works in one call because all the input and enough output space are supplied.
	// Z_STREAM_END also means that the stream's checksum matched.
	EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
	out.resize(z.total_out);
	inflateEnd(&z);
	return out;
}

// Decodes a PNG of this encoder's kind (8-bit RGB, Up filter) back to pixels.
std::vector<pixel> DecodePng(const std::vector<char> &file, int &w, int &h, std::vector<unsigned char> *filtered = nullptr)
{
	std::vector<Chunk> chunks = ReadChunks(file);
	EXPECT_EQ(chunks.size(), 3u);
	// ASSERT macros need a void function, so the early exit is written out. On this path w and h
	// keep the caller's values.
	if (chunks.size() != 3)
		return {};
	EXPECT_EQ(chunks[0].name, "IHDR");
	EXPECT_EQ(chunks[1].name, "IDAT");
	EXPECT_EQ(chunks[2].name, "IEND");
	EXPECT_TRUE(chunks[2].data.empty());
	const std::vector<unsigned char> &ihdr = chunks[0].data;
	EXPECT_EQ(ihdr.size(), 13u);
	w = ihdr[0] << 24 | ihdr[1] << 16 | ihdr[2] << 8 | ihdr[3];
	h = ihdr[4] << 24 | ihdr[5] << 16 | ihdr[6] << 8 | ihdr[7];
	// Bit depth 8, colour type RGB, then the standard compression and filter methods and no
	// interlacing.
	const unsigned char rest[5] = {8, 2, 0, 0, 0};
	EXPECT_EQ(0, std::memcmp(ihdr.data() + 8, rest, 5));

	// Each row has a filter byte before its pixels: a width of 37 gives 112 bytes.
	size_t rowBytes = 3 * (size_t)w + 1;
	std::vector<unsigned char> raw = Inflate(chunks[1].data, rowBytes * h);
	EXPECT_EQ(raw.size(), rowBytes * h);
	if (filtered)
		*filtered = raw;
	std::vector<pixel> pixels(w * h);
	// The Up filter treats the row above the first one as zeros.
	std::vector<unsigned char> above(3 * w, 0), row(3 * w);
	for (int y = 0; y < h && raw.size() == rowBytes * h; y++)
	{
		EXPECT_EQ(raw[y * rowBytes], 2); // the Up filter
		// The sum must wrap at 256: 0x05 below 0x10 is stored as 0xF5, and 0xF5 + 0x10 cut to a
		// byte is 0x05 again.
		for (int i = 0; i < 3 * w; i++)
			row[i] = (unsigned char)(raw[y * rowBytes + 1 + i] + above[i]);
		for (int x = 0; x < w; x++)
			pixels[y * w + x] = PixRGB(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
		// The next row was filtered against real values, so the decoded row is kept, not the
		// filtered one.
		above = row;
	}
	return pixels;
}

TEST(PNG, OneBlackPixel)
{
	VideoBuffer image(1, 1);
	std::vector<char> file = format::VideoBufferToPNG(image);
	ASSERT_FALSE(file.empty());
	int w = 0, h = 0;
	std::vector<pixel> pixels = DecodePng(file, w, h);
	EXPECT_EQ(w, 1);
	EXPECT_EQ(h, 1);
	ASSERT_EQ(pixels.size(), 1u);
	EXPECT_EQ(pixels[0], 0u);
}

TEST(PNG, RandomImageRoundTrips)
{
	// The fixed seed repeats the same picture on each run. The mask below clears the top byte,
	// which an RGB file cannot carry back.
	std::mt19937 random(3);
	VideoBuffer image(37, 23);
	for (int i = 0; i < 37 * 23; i++)
		image.pixels[i] = random() & 0xFFFFFF;
	std::vector<char> file = format::VideoBufferToPNG(image);
	ASSERT_FALSE(file.empty());
	int w = 0, h = 0;
	std::vector<pixel> pixels = DecodePng(file, w, h);
	ASSERT_EQ(w, 37);
	ASSERT_EQ(h, 23);
	EXPECT_EQ(pixels, std::vector<pixel>(image.pixels, image.pixels + 37 * 23));
}

TEST(PNG, FullFrameRoundTrips)
{
	VideoBuffer image(629, 424);
	for (int y = 0; y < 424; y++)
		for (int x = 0; x < 629; x++)
			image.pixels[y * 629 + x] = PixRGB(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
	std::vector<char> file = format::VideoBufferToPNG(image);
	int w = 0, h = 0;
	std::vector<pixel> pixels = DecodePng(file, w, h);
	EXPECT_EQ(pixels, std::vector<pixel>(image.pixels, image.pixels + 629 * 424));
}

TEST(PNG, TwoThreadsWritingTheirFirstPngsAgree)
{
	// Each thread encodes the same pictures; the CRC table they share must not be half built.
	VideoBuffer image(64, 48);
	for (int i = 0; i < 64 * 48; i++)
		image.pixels[i] = (pixel)(i * 2654435761u) & 0xFFFFFF;
	// Each thread writes only to its own row of results, so no lock is needed.
	std::vector<char> results[2][8];
	std::thread workers[2];
	// t is captured by value because the loop changes it while the workers run; the image and
	// results are captured by reference and outlive the joins.
	for (int t = 0; t < 2; t++)
		workers[t] = std::thread([&, t] {
			for (auto &file : results[t])
				file = format::VideoBufferToPNG(image);
		});
	for (auto &worker : workers)
		worker.join();
	std::vector<char> alone = format::VideoBufferToPNG(image);
	for (auto &thread : results)
		for (auto &file : thread)
			EXPECT_EQ(file, alone);
	int w = 0, h = 0;
	EXPECT_EQ(DecodePng(alone, w, h), std::vector<pixel>(image.pixels, image.pixels + 64 * 48));
}

TEST(PNG, EqualRowsFilterToZero)
{
	VideoBuffer image(2, 2);
	image.pixels[0] = image.pixels[2] = 0x123456;
	image.pixels[1] = image.pixels[3] = 0xABCDEF;
	std::vector<unsigned char> filtered;
	int w, h;
	DecodePng(format::VideoBufferToPNG(image), w, h, &filtered);
	// The second row equals the first, so its differences are all zero, yet it still carries its
	// own filter byte 2.
	const unsigned char expected[14] = {2, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 2, 0, 0, 0, 0, 0, 0};
	ASSERT_EQ(filtered.size(), 14u);
	EXPECT_EQ(0, std::memcmp(filtered.data(), expected, 14));
}

TEST(PNG, EmptyImageGivesNoFile)
{
	VideoBuffer image(0, 5);
	EXPECT_TRUE(format::VideoBufferToPNG(image).empty());
}

TEST(PNG, ChunksAndCrc)
{
	unsigned char iend[4] = {'I', 'E', 'N', 'D'};
	EXPECT_EQ(format::CalculateCRC(iend, 4), 0xAE426082UL);
	PNGChunk end(0, "IEND");
	EXPECT_EQ(end.data, nullptr);
	EXPECT_EQ(end.CRC(), 0xAE426082UL);
	PNGChunk data(3, "tEXt");
	ASSERT_NE(data.data, nullptr);
	// The OR is zero only if all three bytes are, so a new chunk's data starts out cleared.
	EXPECT_EQ(data.data[0] | data.data[1] | data.data[2], 0);
	data.data[0] = 'a';
	unsigned char whole[7] = {'t', 'E', 'X', 't', 'a', 0, 0};
	EXPECT_EQ(data.CRC(), crc32(0L, whole, 7));
	EXPECT_THROW(PNGChunk(1, "IDA"), std::runtime_error);
	try
	{
		// Three letters and five are both refused: a name has exactly four. FAIL is reached only
		// if the constructor does not throw.
		PNGChunk(1, "IDATA");
		FAIL();
	}
	catch (const std::runtime_error &e)
	{
		EXPECT_STREQ(e.what(), "Invalid chunk name");
	}
}

TEST(BMP, LayoutAndPadding)
{
	VideoBuffer image(2, 1);
	image.pixels[0] = 0x112233;
	image.pixels[1] = 0x445566;
	std::vector<char> file = format::VideoBufferToBMP(image);
	// 54 header bytes plus one row: 2 pixels take 6 bytes, padded to 8 because BMP rows are
	// multiples of four.
	ASSERT_EQ(file.size(), 62u);
	EXPECT_EQ(file[0], 'B');
	EXPECT_EQ(file[1], 'M');
	EXPECT_EQ(LE32(file, 2), 62u);
	EXPECT_EQ(LE32(file, 6), 0u);
	EXPECT_EQ(LE32(file, 10), 54u);
	EXPECT_EQ(LE32(file, 14), 40u);
	EXPECT_EQ(LE32(file, 18), 2u);
	EXPECT_EQ(LE32(file, 22), 1u);
	EXPECT_EQ(LE16(file, 26), 1u);
	EXPECT_EQ(LE16(file, 28), 24u);
	EXPECT_EQ(LE32(file, 30), 0u);
	EXPECT_EQ(LE32(file, 34), 8u);
	EXPECT_EQ(LE32(file, 38), 2835u);
	EXPECT_EQ(LE32(file, 42), 2835u);
	EXPECT_EQ(LE32(file, 46), 0u);
	EXPECT_EQ(LE32(file, 50), 0u);
	const unsigned char pixelsBGR[8] = {0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0};
	EXPECT_EQ(0, std::memcmp(file.data() + 54, pixelsBGR, 8));

	VideoBuffer four(4, 1);
	// Four pixels take 12 bytes, already a multiple of four, so nothing is added: 54 + 12.
	EXPECT_EQ(format::VideoBufferToBMP(four).size(), 66u);
}

TEST(BMP, RowsAreStoredBottomUp)
{
	VideoBuffer image(3, 2);
	for (int i = 0; i < 6; i++)
		image.pixels[i] = 0x010101 * (pixel)(i + 1);
	std::vector<char> file = format::VideoBufferToBMP(image);
	// Rows of 9 bytes plus 3 padding bytes.
	ASSERT_EQ(file.size(), 54u + 24u);
	for (int row = 0; row < 2; row++)
		for (int x = 0; x < 3; x++)
		{
			// The first row in the file is image row 1, so its first byte is 1 * 3 + 0 + 1 = 4.
			// The pixels are grey, so checking one channel is enough.
			int imageRow = 1 - row;
			EXPECT_EQ((unsigned char)file[54 + row * 12 + 3 * x], imageRow * 3 + x + 1);
		}
	EXPECT_EQ(file[54 + 9], 0);
	EXPECT_EQ(file[54 + 11], 0);
}

TEST(PPM, HeaderAndBytes)
{
	VideoBuffer image(3, 2);
	for (int i = 0; i < 6; i++)
		image.pixels[i] = PixRGB(i, 10 + i, 20 + i);
	std::vector<char> file = format::VideoBufferToPPM(image);
	// 11 header bytes plus 6 pixels of 3 bytes. Rows run top down without padding, in red, green,
	// blue order.
	ASSERT_EQ(file.size(), 29u);
	EXPECT_EQ(std::string(file.data(), 11), "P6\n3 2\n255\n");
	for (int i = 0; i < 6; i++)
	{
		EXPECT_EQ(file[11 + 3 * i], i);
		EXPECT_EQ(file[12 + 3 * i], 10 + i);
		EXPECT_EQ(file[13 + 3 * i], 20 + i);
	}
}

}
