// The seeding and the block refill of RandomGenerator (common/Rand.h).
#include "common/Rand.h"

#include <cstring>

void RandomGenerator::Seed(unsigned seed)
{
	if (seed == 0)
		seed = 1;
	// r[0..30] from the seed, r[31..33] copies of r[0..2] (the generator's read position starts
	// three words behind its write position), then 310 values thrown away; the last 34 made go
	// where Refill looks for the history.
	constexpr int Kept = 34 + 310;
	uint32_t r[Kept];
	r[0] = seed;
	// The seed is taken as a signed 32-bit word, so seeds from 2^31 on start negative.
	int32_t word = (int32_t)seed;
	for (int k = 1; k < 31; k++)
	{
		// word = 16807 * word mod (2^31 - 1), in the form that never overflows 32 bits.
		int32_t hi = word / 127773, lo = word % 127773;
		word = 16807 * lo - 2836 * hi;
		if (word < 0)
			word += 2147483647;
		r[k] = (uint32_t)word;
	}
	for (int k = 31; k < 34; k++)
		r[k] = r[k - 31];
	for (int k = 34; k < Kept; k++)
		r[k] = r[k - 31] + r[k - 3];
	std::memcpy(words + BlockWords, r + Kept - History, sizeof(uint32_t) * History);
	next = BlockWords;
}

void RandomGenerator::Refill()
{
	std::memcpy(words, words + BlockWords, sizeof(uint32_t) * History);
	typedef uint32_t Lanes __attribute__((vector_size(16)));
#pragma GCC unroll 4
	for (unsigned k = 0; k < BlockWords; k += 4)
	{
		const uint32_t *at = words + History + k;
		Lanes a, b, c;
		std::memcpy(&a, at - 31, sizeof a);
		std::memcpy(&b, at - 34, sizeof b);
		std::memcpy(&c, at - 6, sizeof c);
		Lanes sum = a + b + c;
		std::memcpy(words + History + k, &sum, sizeof sum);
		sum >>= 1;
		std::memcpy(outputs + k, &sum, sizeof sum);
	}
	next = 0;
}
