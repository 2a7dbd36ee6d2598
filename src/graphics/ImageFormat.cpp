/*
 * Turns a frame of packed pixels into complete image files held in memory. The PNG path filters
 * the rows, deflates them in one zlib call and wraps the result in three PNGChunk objects, which
 * PutChunk serialises with their checksums. PPM and BMP need no compression, so their encoders
 * append a header and then the channel bytes directly. The byte-order helpers matter because PNG
 * stores integers high byte first and BMP low byte first.
 */
#include "graphics/ImageFormat.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace
{
// Entry n is the CRC remainder of the single byte n, worked out bit by bit from the low end, so
// update_crc can take a whole byte per lookup.
constexpr std::array<unsigned long, 256> MakeCrcTable()
{
	std::array<unsigned long, 256> table{};
	for (unsigned long n = 0; n < 256; n++)
	{
		unsigned long c = n;
		for (int k = 0; k < 8; k++)
			c = (c & 1) ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
		table[n] = c;
	}
	return table;
}
}

const std::array<unsigned long, 256> crc_table = MakeCrcTable();

// Advances the raw register only. The caller supplies the starting value and does the final
// inversion, which lets one checksum run across several buffers.
unsigned long update_crc(unsigned long crc, unsigned char *bytes, int length)
{
	for (int n = 0; n < length; n++)
		crc = crc_table[(crc ^ bytes[n]) & 0xFF] ^ (crc >> 8);
	return crc;
}

// The register starts as all ones and is inverted at the end, so zero bytes of input give 0.
unsigned long format::CalculateCRC(unsigned char *bytes, int length)
{
	return (update_crc(0xFFFFFFFFUL, bytes, length) ^ 0xFFFFFFFFUL) & 0xFFFFFFFFUL;
}

PNGChunk::PNGChunk(int length, std::string chunkName) :
	length(length),
	name{},
	data(nullptr)
{
	// Checked before the allocation, because the destructor does not run when a constructor
	// throws.
	if (chunkName.size() != 4)
		throw std::runtime_error("Invalid chunk name");
	// Exactly four bytes with no terminator, so name must not be used as a C string.
	std::memcpy(name, chunkName.data(), 4);
	if (length > 0)
		data = new unsigned char[length]();
}

PNGChunk::~PNGChunk()
{
	delete[] data;
}

unsigned long PNGChunk::CRC()
{
	// The register carries over from the name to the data without being inverted in between.
	unsigned long crc = update_crc(0xFFFFFFFFUL, (unsigned char *)name, 4);
	if (data)
		crc = update_crc(crc, data, length);
	return (crc ^ 0xFFFFFFFFUL) & 0xFFFFFFFFUL;
}

namespace
{

void PutBE32(std::vector<char> &out, unsigned long v)
{
	out.push_back((char)((v >> 24) & 0xFF));
	out.push_back((char)((v >> 16) & 0xFF));
	out.push_back((char)((v >> 8) & 0xFF));
	out.push_back((char)(v & 0xFF));
}

void PutLE16(std::vector<char> &out, unsigned int v)
{
	out.push_back((char)(v & 0xFF));
	out.push_back((char)((v >> 8) & 0xFF));
}

void PutLE32(std::vector<char> &out, unsigned long v)
{
	PutLE16(out, v & 0xFFFF);
	PutLE16(out, (v >> 16) & 0xFFFF);
}

// The length field counts the data alone, while the CRC also covers the name. Each chunk thus
// takes 12 bytes besides its data.
void PutChunk(std::vector<char> &out, PNGChunk &chunk)
{
	PutBE32(out, chunk.length);
	out.insert(out.end(), chunk.name, chunk.name + 4);
	if (chunk.data)
		out.insert(out.end(), chunk.data, chunk.data + chunk.length);
	PutBE32(out, chunk.CRC());
}

}

// Every row uses the Up filter (each byte minus the one above it), which
// suits screenshots with large flat areas. The compressor settings (small
// window, little memory) are the long-standing ones of this encoder.
std::vector<char> format::VideoBufferToPNG(const VideoBuffer &image)
{
	int w = image.width, h = image.height;
	if (w < 1 || h < 1 || !image.pixels)
		return {};
	// Each row starts with one filter-type byte: a width of 2 gives 7 bytes.
	size_t rowBytes = 3 * (size_t)w + 1;
	size_t rawSize = rowBytes * h;
	// zlib takes the input size as a 32-bit count on the usual platforms.
	if (rawSize > 0xFFFFFFFFUL)
		return {};
	std::vector<unsigned char> raw(rawSize);
	for (int y = 0; y < h; y++)
	{
		unsigned char *row = raw.data() + y * rowBytes;
		row[0] = 2;
		for (int x = 0; x < w; x++)
		{
			pixel p = image.pixels[(size_t)y * w + x];
			// The row above the first one counts as zero, so that row is stored unchanged.
			pixel above = y ? image.pixels[(size_t)(y - 1) * w + x] : 0;
			// Differences wrap modulo 256: 10 below 250 gives -240, stored as 16, and a decoder
			// gets 250 + 16 = 266, which is 10 again.
			row[1 + 3 * x] = (unsigned char)(PixR(p) - PixR(above));
			row[2 + 3 * x] = (unsigned char)(PixG(p) - PixG(above));
			row[3 + 3 * x] = (unsigned char)(PixB(p) - PixB(above));
		}
	}

	z_stream stream;
	// Null allocator fields make zlib use its own; they must be set before deflateInit2.
	std::memset(&stream, 0, sizeof(stream));
	if (deflateInit2(&stream, 9, Z_DEFLATED, 10, 1, Z_DEFAULT_STRATEGY) != Z_OK)
		return {};
	// Room for the worst case, and never less than six bytes a pixel.
	size_t capacity = std::max<size_t>((size_t)w * h * 6, deflateBound(&stream, (uLong)rawSize));
	std::vector<unsigned char> compressed(capacity);
	stream.next_in = raw.data();
	stream.avail_in = (uInt)rawSize;
	stream.next_out = compressed.data();
	stream.avail_out = (uInt)std::min<size_t>(capacity, 0xFFFFFFFFUL);
	// All input and output space is offered at once, so anything but Z_STREAM_END means the stream
	// is incomplete.
	int result = deflate(&stream, Z_FINISH);
	size_t compressedSize = stream.total_out;
	// Released before the result is checked, so the failure return does not leak zlib's state.
	deflateEnd(&stream);
	// The limit is the largest PNG chunk length and also keeps the cast to int below in range.
	if (result != Z_STREAM_END || compressedSize > 0x7FFFFFFF)
		return {};

	PNGChunk header(13, "IHDR");
	unsigned char *d = header.data;
	for (int i = 0; i < 4; i++)
	{
		// High byte first: a width of 800 (0x320) becomes 0, 0, 3, 32.
		d[i] = (unsigned char)((unsigned)w >> (24 - 8 * i));
		d[4 + i] = (unsigned char)((unsigned)h >> (24 - 8 * i));
	}
	d[8] = 8;  // bit depth
	d[9] = 2;  // colour type: RGB
	d[10] = 0; // compression
	d[11] = 0; // filter method
	d[12] = 0; // no interlace
	PNGChunk imageData((int)compressedSize, "IDAT");
	if (compressedSize)
		std::memcpy(imageData.data, compressed.data(), compressedSize);
	PNGChunk end(0, "IEND");

	static const unsigned char signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
	std::vector<char> out(signature, signature + 8);
	// Signature, 12 bytes of framing for each of three chunks, the 13 header bytes and the
	// compressed data.
	out.reserve(8 + 3 * 12 + 13 + compressedSize);
	PutChunk(out, header);
	PutChunk(out, imageData);
	PutChunk(out, end);
	return out;
}

std::vector<char> format::VideoBufferToPPM(const VideoBuffer &image)
{
	char header[64];
	// Two ints of at most 11 characters make 31 characters at most, so the text always fits.
	int headerSize = std::snprintf(header, sizeof(header), "P6\n%d %d\n255\n", image.width, image.height);
	std::vector<char> out(header, header + headerSize);
	// With a zero or negative dimension the result is the header alone, and the pixels are not
	// read.
	size_t count = image.width > 0 && image.height > 0 ? (size_t)image.width * image.height : 0;
	out.reserve(out.size() + 3 * count);
	for (size_t i = 0; i < count; i++)
	{
		pixel p = image.pixels[i];
		out.push_back((char)PixR(p));
		out.push_back((char)PixG(p));
		out.push_back((char)PixB(p));
	}
	return out;
}

// 24-bit BMP, rows bottom-up, each padded to a multiple of 4 bytes.
std::vector<char> format::VideoBufferToBMP(const VideoBuffer &image)
{
	int w = std::max(image.width, 0), h = std::max(image.height, 0);
	// Gives 0 to 3 bytes: width 1 has 3 bytes and gets 1, width 2 has 6 and gets 2, width 4 has 12
	// and gets 0.
	int padding = 3 - ((3 * w + 3) % 4);
	unsigned long rowSize = 3UL * w + padding;
	unsigned long imageSize = rowSize * h;
	std::vector<char> out;
	// The two BMP headers take 14 + 40 = 54 bytes, the same 54 as in the size and offset fields.
	out.reserve(54 + imageSize);
	out.push_back('B');
	out.push_back('M');
	PutLE32(out, 54 + imageSize); // file size
	PutLE32(out, 0);              // reserved
	PutLE32(out, 54);             // pixel data offset
	PutLE32(out, 40);             // header size
	PutLE32(out, w);
	PutLE32(out, h); // positive: bottom-up
	PutLE16(out, 1); // planes
	PutLE16(out, 24); // bits per pixel
	PutLE32(out, 0); // no compression
	PutLE32(out, imageSize);
	PutLE32(out, 2835); // 72 dots per inch, in pixels per metre
	PutLE32(out, 2835);
	PutLE32(out, 0); // colours used
	PutLE32(out, 0); // important colours
	for (int y = h - 1; y >= 0; y--)
	{
		for (int x = 0; x < w; x++)
		{
			pixel p = image.pixels[(size_t)y * w + x];
			// BMP stores blue first, the reverse of the PNG and PPM order.
			out.push_back((char)PixB(p));
			out.push_back((char)PixG(p));
			out.push_back((char)PixR(p));
		}
		out.insert(out.end(), padding, 0);
	}
	return out;
}
