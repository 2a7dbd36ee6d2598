// Clearing and copying of the large per-frame grids (the particle maps, the air grids) with plain
// 16-byte stores. Called by the frame step's map rebuild and the air step; safe on any thread.
//
// glibc's memset and memcpy handle blocks this large with `rep stosb` / `rep movsb`, which
// callgrind counts as one instruction per byte: a frame's instruction count would then be
// ruled by three map clears. These loops are as fast and keep the count meaningful.
#pragma once

#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Sets the bytes of an array to zero; its size must be a multiple of 64 bytes.
template <typename T>
inline void ClearBlock(T &block)
{
	static_assert(sizeof(T) % 64 == 0, "blocks are cleared 64 bytes at a time");
#if defined(__SSE2__)
	char *p = reinterpret_cast<char *>(&block);
	const __m128i zero = _mm_setzero_si128();
	for (size_t k = 0; k < sizeof(T); k += 64)
	{
		_mm_storeu_si128(reinterpret_cast<__m128i *>(p + k), zero);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(p + k + 16), zero);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(p + k + 32), zero);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(p + k + 48), zero);
	}
#else
	std::memset(&block, 0, sizeof(T));
#endif
}

// Copies one array over another of the same type; its size must be a multiple of 64 bytes.
template <typename T>
inline void CopyBlock(T &to, const T &from)
{
	static_assert(sizeof(T) % 64 == 0, "blocks are copied 64 bytes at a time");
#if defined(__SSE2__)
	char *d = reinterpret_cast<char *>(&to);
	const char *s = reinterpret_cast<const char *>(&from);
	for (size_t k = 0; k < sizeof(T); k += 64)
	{
		const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + k));
		const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + k + 16));
		const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + k + 32));
		const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + k + 48));
		_mm_storeu_si128(reinterpret_cast<__m128i *>(d + k), a);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(d + k + 16), b);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(d + k + 32), c);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(d + k + 48), e);
	}
#else
	std::memcpy(&to, &from, sizeof(T));
#endif
}
