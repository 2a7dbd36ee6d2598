// MD5 (RFC 1321) as a small incremental API, and its lower-case hexadecimal form. Used
// by the login (which sends a digest of the user name and password digest).
#pragma once

#include <cstdint>

struct md5_context
{
	uint32_t buf[4];    // chaining state
	uint32_t bits[2];   // message length in bits, low word first
	unsigned char in[64];  // the block being filled
};

void md5_init(md5_context* ctx);
void md5_update(md5_context* ctx, const unsigned char* buf, uint32_t len);
void md5_final(unsigned char digest[16], md5_context* ctx);
// The compression function over one 64-byte block (words little-endian).
void md5_transform(uint32_t buf[4], const unsigned char in[64]);
// 32 lower-case hexadecimal digits and a NUL into result; len 0 means up to the NUL.
void md5_ascii(char* result, const unsigned char* buf, uint32_t len);
