// MD5: the RFC 1321 test vectors, fed whole and in pieces of many sizes.
#include <gtest/gtest.h>

#include <string>

#include "client/http/MD5.h"

namespace
{
// A message and its digest as 32 lowercase hexadecimal digits.
struct Vector
{
	std::string message;
	const char* digest;
};

// The lengths matter too: 62 bytes leave no room in a 64-byte block for the padding byte and the
// 8-byte length, so a second block is needed, and 80 bytes fill more than one block by themselves.
const Vector Vectors[] = {
	{ "", "d41d8cd98f00b204e9800998ecf8427e" },
	{ "a", "0cc175b9c0f1b6a831c399e269772661" },
	{ "abc", "900150983cd24fb0d6963f7d28e17f72" },
	{ "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
	{ "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
	{ "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
	{ "12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a" },
};

// Writes the high half of each byte first, so 0xd4 becomes "d4", the same form as the ascii
// function gives.
std::string Hex(const unsigned char digest[16])
{
	static const char Digits[] = "0123456789abcdef";
	std::string text;
	for (int i = 0; i < 16; i++)
	{
		text += Digits[digest[i] >> 4];
		text += Digits[digest[i] & 15];
	}
	return text;
}

TEST(MD5Test, AsciiDigestOfWholeMessages)
{
	for (const Vector& v : Vectors)
	{
		char text[33];
		md5_ascii(text, (const unsigned char*)v.message.c_str(), 0);  // 0: up to the NUL
		EXPECT_STREQ(text, v.digest) << v.message;
	}
}

TEST(MD5Test, PiecesOfAnySizeGiveTheSameDigest)
{
	// A long message so that pieces cross many block edges.
	std::string message;
	for (int i = 0; i < 300; i++)
		message += (char)('a' + i % 26);
	char whole[33];
	md5_ascii(whole, (const unsigned char*)message.data(), (uint32_t)message.size());
	// 64 and 128 keep to block edges; the other sizes leave a partly filled block between calls.
	for (size_t piece : { 1u, 63u, 64u, 65u, 7u, 128u })
	{
		md5_context ctx;
		md5_init(&ctx);
		// The minimum cuts the last piece to what is left: pieces of 128 give 128, 128 and 44.
		for (size_t at = 0; at < message.size(); at += piece)
			md5_update(&ctx, (const unsigned char*)message.data() + at, (uint32_t)std::min(piece, message.size() - at));
		unsigned char digest[16];
		md5_final(digest, &ctx);
		EXPECT_EQ(Hex(digest), whole) << "pieces of " << piece;
	}
	for (const Vector& v : Vectors)
	{
		md5_context ctx;
		md5_init(&ctx);
		// The empty message makes no update call at all, so init followed by final must already
		// give its digest.
		for (char c : v.message)
			md5_update(&ctx, (const unsigned char*)&c, 1);
		unsigned char digest[16];
		md5_final(digest, &ctx);
		EXPECT_EQ(Hex(digest), v.digest);
	}
}

TEST(MD5Test, BytesAfterANulAreDigestedWhenTheLengthIsGiven)
{
	const unsigned char bytes[] = { 'a', 0, 'b' };
	char withLength[33], upToNul[33], justA[33];
	// Length 3 covers the NUL and the 'b', while 0 stops before the NUL and leaves just "a".
	md5_ascii(withLength, bytes, 3);
	md5_ascii(upToNul, bytes, 0);
	md5_ascii(justA, (const unsigned char*)"a", 1);
	EXPECT_STRNE(withLength, upToNul);
	EXPECT_STREQ(upToNul, justA);
}
}
