// MD5 (RFC 1321) and its hexadecimal text form (see MD5.h).
#include "client/http/MD5.h"

#include <cstring>

namespace
{
// Computes MD5 digests piece by piece. Bytes given to md5_update pass through a 64-byte block in
// the context, or straight from the caller's buffer, into md5_transform, which mixes each full
// block into four chaining words. md5_final pads the message, appends its bit length and writes
// the words out as the digest. A context needs md5_init first, then its updates, then one
// md5_final, which zeroes it, so another message needs md5_init again. Words are assembled byte by
// byte, so the machine's own byte order does not matter.
uint32_t ReadWord(const unsigned char* bytes)
{
	return (uint32_t)bytes[0] | ((uint32_t)bytes[1] << 8) | ((uint32_t)bytes[2] << 16) | ((uint32_t)bytes[3] << 24);
}

void WriteWord(unsigned char* bytes, uint32_t word)
{
	for (int i = 0; i < 4; i++)
		bytes[i] = (unsigned char)(word >> (8 * i));
}

uint32_t Rotate(uint32_t x, int s)
{
	// The shift must stay within 1 to 31, because shifting a 32-bit value by 32 is undefined; the
	// table below holds 4 to 23.
	return (x << s) | (x >> (32 - s));
}

// Per-step shift amounts and sine-derived constants of the four rounds.
const int Shifts[64] = {
	7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
	5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
	4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
	6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};
const uint32_t Sines[64] = {
	0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
	0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
	0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
	0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
	0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
	0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
	0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
	0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
}

void md5_init(md5_context* ctx)
{
	ctx->buf[0] = 0x67452301;
	ctx->buf[1] = 0xefcdab89;
	ctx->buf[2] = 0x98badcfe;
	ctx->buf[3] = 0x10325476;
	ctx->bits[0] = 0;
	ctx->bits[1] = 0;
}

void md5_transform(uint32_t buf[4], const unsigned char in[64])
{
	uint32_t words[16];
	for (int i = 0; i < 16; i++)
		words[i] = ReadWord(in + 4 * i);
	uint32_t a = buf[0], b = buf[1], c = buf[2], d = buf[3];
	for (int step = 0; step < 64; step++)
	{
		uint32_t f;
		int index;
		// Each group of 16 steps reads all 16 words once, in its own order: step 16 takes word (5
		// * 16 + 1) % 16 = 1, step 17 word 6.
		if (step < 16)
		{
			f = (b & c) | (~b & d);
			index = step;
		}
		else if (step < 32)
		{
			f = (d & b) | (~d & c);
			index = (5 * step + 1) % 16;
		}
		else if (step < 48)
		{
			f = b ^ c ^ d;
			index = (3 * step + 5) % 16;
		}
		else
		{
			f = c ^ (b | ~d);
			index = (7 * step) % 16;
		}
		uint32_t next = b + Rotate(a + f + Sines[step] + words[index], Shifts[step]);
		a = d;
		d = c;
		c = b;
		b = next;
	}
	// Adding to the old state instead of replacing it chains this block to those before it.
	buf[0] += a;
	buf[1] += b;
	buf[2] += c;
	buf[3] += d;
}

void md5_update(md5_context* ctx, const unsigned char* buf, uint32_t len)
{
	uint32_t used = (ctx->bits[0] >> 3) & 0x3f;  // bytes already waiting in the block
	// len << 3 loses the top three bits of len, which len >> 29 adds to the high word below. A sum
	// smaller than the old value has wrapped, which is the carry.
	uint32_t low = ctx->bits[0] + (len << 3);
	if (low < ctx->bits[0])
		ctx->bits[1]++;
	ctx->bits[0] = low;
	ctx->bits[1] += len >> 29;
	if (used)
	{
		uint32_t room = 64 - used;
		if (len < room)
		{
			memcpy(ctx->in + used, buf, len);
			return;
		}
		memcpy(ctx->in + used, buf, room);
		md5_transform(ctx->buf, ctx->in);
		buf += room;
		len -= room;
	}
	while (len >= 64)
	{
		md5_transform(ctx->buf, buf);
		buf += 64;
		len -= 64;
	}
	memcpy(ctx->in, buf, len);
}

void md5_final(unsigned char digest[16], md5_context* ctx)
{
	unsigned char length[8];
	// The length is saved before padding, because the md5_update calls below advance the bit count
	// too.
	WriteWord(length, ctx->bits[0]);
	WriteWord(length + 4, ctx->bits[1]);
	uint32_t used = (ctx->bits[0] >> 3) & 0x3f;
	// Pads to byte 56 of a block, leaving 8 for the length: 55 bytes used need 1, but 56 need 64
	// and run into another block. The result is 1 to 64, so the 0x80 marker is always included.
	uint32_t padding = used < 56 ? 56 - used : 120 - used;
	static const unsigned char Pad[64] = { 0x80 };
	md5_update(ctx, Pad, padding);
	md5_update(ctx, length, 8);
	for (int i = 0; i < 4; i++)
		WriteWord(digest + 4 * i, ctx->buf[i]);
	memset(ctx, 0, sizeof(*ctx));
}

// result must have room for 33 characters.
void md5_ascii(char* result, const unsigned char* buf, uint32_t len)
{
	static const char Hex[] = "0123456789abcdef";
	if (len == 0)
		len = (uint32_t)strlen((const char*)buf);
	md5_context ctx;
	md5_init(&ctx);
	md5_update(&ctx, buf, len);
	unsigned char digest[16];
	md5_final(digest, &ctx);
	for (int i = 0; i < 16; i++)
	{
		result[2 * i] = Hex[digest[i] >> 4];
		result[2 * i + 1] = Hex[digest[i] & 15];
	}
	result[32] = 0;
}
