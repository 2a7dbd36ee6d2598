/*
 * Checks the packing of images into a small header followed by a bzip2 stream, and the way back.
 * The header carries a tag, a version byte and two 16-bit sizes, and the stream holds the red,
 * green and blue planes one after the other. Helpers build such files by hand, so the decoder also
 * meets files that the packer would not write. A refused file gives a null result and a message on
 * standard output, which the tests capture. Pixel buffers from the Graphics functions are released
 * with free.
 */
#include "graphics/Graphics.h"
#include "graphics/ImageFormat.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace
{

std::vector<char> Compress(const std::vector<char> &raw)
{
	// Data that does not compress grows slightly under bzip2, so the buffer is larger than the
	// input by 1 percent and 600 bytes.
	std::vector<char> out(raw.size() + raw.size() / 100 + 600);
	unsigned int size = (unsigned int)out.size();
	// The size goes in as the buffer's capacity and comes back as the number of bytes written,
	// which the resize then uses. The cast is needed because the library takes a pointer to
	// non-const input.
	EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char *>(raw.data()), (unsigned int)raw.size(), 9, 0, 0), BZ_OK);
	out.resize(size);
	return out;
}

std::vector<char> Header(int w, int h, int version = 1)
{
	// Sizes are stored low byte first, so 2049 becomes 0x01, 0x08. Two bytes hold at most 65535.
	return {'V', 'L', 'i', (char)version, (char)(w & 0xFF), (char)(w >> 8), (char)(h & 0xFF), (char)(h >> 8)};
}

// The plane data is not checked against w and h, so a test can pair a header with too few or too
// many bytes.
std::vector<char> VliFile(int w, int h, const std::vector<char> &planes, int version = 1)
{
	std::vector<char> file = Header(w, h, version);
	std::vector<char> stream = Compress(planes);
	file.insert(file.end(), stream.begin(), stream.end());
	return file;
}

// Decodes and returns what the decoder printed.
std::string Unpack(const std::vector<char> &file, pixel *&pixels, int &w, int &h)
{
	// The capture must be closed by the matching call below before another one can begin.
	testing::internal::CaptureStdout();
	pixels = Graphics::vlif_unpack(file.data(), (int)file.size(), &w, &h);
	return testing::internal::GetCapturedStdout();
}

TEST(VLI, PacksTheHeaderAndThePlanes)
{
	pixel image[2] = {0x112233, 0x445566};
	int length = 0;
	char *packed = Graphics::vlif_pack(image, 2, 1, &length);
	ASSERT_NE(packed, nullptr);
	ASSERT_GT(length, 8);
	const unsigned char header[8] = {0x56, 0x4C, 0x69, 0x01, 0x02, 0x00, 0x01, 0x00};
	for (int i = 0; i < 8; i++)
		EXPECT_EQ((unsigned char)packed[i], header[i]) << i;

	// The buffer is larger than the planes should need, so the size that comes back shows the true
	// length: two pixels times three channels is 6.
	char planes[16];
	unsigned int size = sizeof(planes);
	ASSERT_EQ(BZ2_bzBuffToBuffDecompress(planes, &size, packed + 8, length - 8, 0, 0), BZ_OK);
	ASSERT_EQ(size, 6u);
	// The reds of both pixels come first, then the greens, then the blues.
	const unsigned char expected[6] = {0x11, 0x44, 0x22, 0x55, 0x33, 0x66};
	for (int i = 0; i < 6; i++)
		EXPECT_EQ((unsigned char)planes[i], expected[i]) << i;

	int w = 0, h = 0;
	pixel *back = Graphics::vlif_unpack(packed, length, &w, &h);
	ASSERT_NE(back, nullptr);
	EXPECT_EQ(w, 2);
	EXPECT_EQ(h, 1);
	EXPECT_EQ(back[0], 0x112233u);
	EXPECT_EQ(back[1], 0x445566u);
	std::free(back);
	std::free(packed);
}

TEST(VLI, RandomPixelsRoundTrip)
{
	// A fixed seed makes each run use the same image. The mask below clears the top byte, which
	// packing drops, as otherwise the round trip could not compare equal.
	std::mt19937 random(7);
	const int w = 97, h = 61;
	std::vector<pixel> image(w * h);
	for (pixel &p : image)
		p = random() & 0xFFFFFF;
	int length = 0;
	char *packed = Graphics::vlif_pack(image.data(), w, h, &length);
	ASSERT_NE(packed, nullptr);
	// The raw planes take 3 * 97 * 61 = 17751 bytes. Random bytes do not shrink, so the packed
	// length exceeds that.
	EXPECT_GT(length, 3 * w * h); // incompressible, still packed
	int outW = 0, outH = 0;
	pixel *back = Graphics::vlif_unpack(packed, length, &outW, &outH);
	ASSERT_NE(back, nullptr);
	ASSERT_EQ(outW, w);
	ASSERT_EQ(outH, h);
	EXPECT_EQ(std::vector<pixel>(back, back + w * h), image);
	std::free(back);
	std::free(packed);
}

TEST(VLI, TopByteIsDropped)
{
	pixel image[1] = {0xFF0A0B0C};
	int length = 0;
	char *packed = Graphics::vlif_pack(image, 1, 1, &length);
	ASSERT_NE(packed, nullptr);
	int w, h;
	pixel *back = Graphics::vlif_unpack(packed, length, &w, &h);
	ASSERT_NE(back, nullptr);
	EXPECT_EQ(back[0], 0x0A0B0Cu);
	std::free(back);
	std::free(packed);
}

TEST(VLI, VersionByteIsNotExamined)
{
	pixel *pixels;
	int w, h;
	// With version 2 the file still decodes without a message. The planes are 1, 2 and 3, 4 and 5,
	// 6, so the first pixel takes 1, 3, 5 and the second takes 2, 4, 6.
	std::string said = Unpack(VliFile(2, 1, {1, 2, 3, 4, 5, 6}, 2), pixels, w, h);
	ASSERT_NE(pixels, nullptr);
	EXPECT_EQ(said, "");
	EXPECT_EQ(pixels[0], 0x010305u);
	EXPECT_EQ(pixels[1], 0x020406u);
	std::free(pixels);
}

TEST(VLI, RefusesBadFiles)
{
	std::vector<char> valid = VliFile(2, 1, {1, 2, 3, 4, 5, 6});
	std::vector<char> badMagic = valid;
	badMagic[1] = 'X';
	std::vector<char> truncated(valid.begin(), valid.begin() + valid.size() - 5);
	// The header is valid and 40 more bytes follow, so the length and size checks pass and the
	// failure comes from the decompressor.
	std::vector<char> garbage = Header(2, 1);
	garbage.insert(garbage.end(), 40, '\x5A');
	struct Case
	{
		std::string name;
		std::vector<char> file;
		std::string message;
	};
	// The rows follow the decoder's checks. Fewer than 16 bytes counts as empty. A 2 x 1 image
	// needs exactly 6 bytes: 5 decompress but do not match, and 7 overflow the buffer, which bzip2
	// reports as -8. A stream without the bzip2 signature gives -5.
	const Case cases[] = {
		{"fifteen bytes", std::vector<char>(valid.begin(), valid.begin() + 15), "Image empty\n"},
		{"nothing", {}, "Image empty\n"},
		{"bad magic", badMagic, "Image header invalid\n"},
		{"one byte short", VliFile(2, 1, {1, 2, 3, 4, 5}), "Result buffer size mismatch, 5 != 6\n"},
		{"one byte long", VliFile(2, 1, {1, 2, 3, 4, 5, 6, 7}), "Decompression failure, -8\n"},
		{"zero width", VliFile(0, 1, {1}), "Image size invalid, 0 x 1\n"},
		{"zero height", VliFile(1, 0, {1}), "Image size invalid, 1 x 0\n"},
		{"too wide", VliFile(2049, 1, {1}), "Image size invalid, 2049 x 1\n"},
		{"far too large", VliFile(65535, 65535, {1}), "Image size invalid, 65535 x 65535\n"},
		{"truncated stream", truncated, "Decompression failure, "},
		{"not a stream", garbage, "Decompression failure, -5\n"},
	};
	for (const Case &c : cases)
	{
		// The pointer starts as a non-null marker and the sizes as -1, so the checks can tell a
		// value that was written from one left alone.
		pixel *pixels = (pixel *)1;
		int w = -1, h = -1;
		std::string said = Unpack(c.file, pixels, w, h);
		EXPECT_EQ(pixels, nullptr) << c.name;
		// A truncated stream fails with whichever code the decompressor picks.
		EXPECT_EQ(said.substr(0, c.message.size()), c.message) << c.name;
		EXPECT_TRUE(!said.empty() && said.back() == '\n') << c.name;
		EXPECT_EQ(w, -1) << c.name; // sizes are only stored on success
	}
}

TEST(VLI, LargestAcceptedImage)
{
	// 2048 is the largest side accepted, as 2049 is refused above. The planes take 12582912 bytes,
	// and the last pixel shows that all three were read to their end.
	std::vector<char> planes(3 * 2048 * 2048, '\x40');
	pixel *pixels;
	int w, h;
	std::string said = Unpack(VliFile(2048, 2048, planes), pixels, w, h);
	ASSERT_NE(pixels, nullptr);
	EXPECT_EQ(w, 2048);
	EXPECT_EQ(h, 2048);
	EXPECT_EQ(pixels[2048 * 2048 - 1], 0x404040u);
	std::free(pixels);
}

TEST(VLI, PackRefusesSizesTheHeaderCannotHold)
{
	pixel p = 0;
	int length = 0;
	EXPECT_EQ(Graphics::vlif_pack(&p, 0, 1, &length), nullptr);
	EXPECT_EQ(Graphics::vlif_pack(&p, 1, -1, &length), nullptr);
	// 65536 needs 17 bits and would be stored as 0 in the two-byte field. The size is refused
	// before the pixels matter, so one pixel is enough here.
	EXPECT_EQ(Graphics::vlif_pack(&p, 65536, 1, &length), nullptr);
	EXPECT_EQ(Graphics::vlif_pack(nullptr, 1, 1, &length), nullptr);
}

TEST(VLI, VideoBufferWrappers)
{
	// The largest factor is 14, which gives 0x0E1C2A, so no channel carries into the next and each
	// pixel has its own colour.
	VideoBuffer image(5, 3);
	for (int i = 0; i < 15; i++)
		image.pixels[i] = 0x010203 * (pixel)i;
	std::vector<char> file = format::VideoBufferToVLI(image);
	ASSERT_FALSE(file.empty());
	VideoBuffer *back = format::VLIToVideoBuffer(file);
	ASSERT_NE(back, nullptr);
	EXPECT_EQ(back->width, 5);
	EXPECT_EQ(back->height, 3);
	for (int i = 0; i < 15; i++)
		EXPECT_EQ(back->pixels[i], image.pixels[i]);
	delete back;

	// Twenty bytes pass the minimum length, so the tag is what fails and the message differs from
	// the one for an empty file.
	std::vector<char> junk(20, 'x');
	testing::internal::CaptureStdout();
	EXPECT_EQ(format::VLIToVideoBuffer(junk), nullptr);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Image header invalid\n");

	VideoBuffer empty(0, 0);
	EXPECT_TRUE(format::VideoBufferToVLI(empty).empty());
}

TEST(VLI, HeaderlessInterleavedRgb)
{
	// There is no header here, so the caller supplies the size. The bytes are read pixel by pixel,
	// so the first three form 0x010203, where the planar layout would give 0x010305.
	std::vector<char> stream = Compress({1, 2, 3, 4, 5, 6});
	pixel *pixels = Graphics::render_packed_rgb(stream.data(), 2, 1, (int)stream.size());
	ASSERT_NE(pixels, nullptr);
	EXPECT_EQ(pixels[0], 0x010203u);
	EXPECT_EQ(pixels[1], 0x040506u);
	std::free(pixels);

	// The capture keeps the decoder's messages out of the test output, and their text is not
	// compared. The stream holds 6 bytes, while 2 x 2 needs 12 and 1 x 1 needs 3.
	testing::internal::CaptureStdout();
	EXPECT_EQ(Graphics::render_packed_rgb(stream.data(), 2, 2, (int)stream.size()), nullptr); // stream too short
	EXPECT_EQ(Graphics::render_packed_rgb(stream.data(), 1, 1, (int)stream.size()), nullptr); // stream too long
	EXPECT_EQ(Graphics::render_packed_rgb(stream.data(), 0, 1, (int)stream.size()), nullptr);
	EXPECT_EQ(Graphics::render_packed_rgb(stream.data(), 4096, 4096, (int)stream.size()), nullptr);
	testing::internal::GetCapturedStdout();
}

}
