// The world's generator against the C library's own rand(): the same sequence after the same
// seed, so worlds step exactly as they did when they drew from rand().
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/Rand.h"

namespace
{
static_assert(RAND_MAX == 2147483647, "the comparison needs the C library's 31-bit rand()");

TEST(RandomGenerator, GivesTheCLibrarySequenceForEverySeed)
{
	// 0 acts as 1; seeds from 2^31 on are taken as negative words when the state is filled.
	const unsigned seeds[] = {0u, 1u, 2u, 7u, 12345u, 2147483647u, 2147483648u, 4294967295u};
	for (unsigned seed : seeds)
	{
		SCOPED_TRACE(seed);
		srand(seed);
		RandomGenerator rng(seed);
		int mismatches = 0;
		for (int n = 0; n < 1000000; n++)
		{
			int expected = rand();
			int got = rng();
			if (got != expected && ++mismatches <= 3)
				ADD_FAILURE() << "draw " << n << ": " << got << " instead of " << expected;
		}
		EXPECT_EQ(mismatches, 0);
	}
}

TEST(RandomGenerator, UnseededActsAsSeedOneAndReseedingStartsOver)
{
	RandomGenerator unseeded, rng(1);
	srand(1);
	for (int n = 0; n < 1000; n++)
		EXPECT_EQ(unseeded(), rand());
	for (int n = 0; n < 500; n++)
		rng();
	rng.Seed(1);
	RandomGenerator fresh(1);
	for (int n = 0; n < 1000; n++)
		EXPECT_EQ(rng(), fresh());
}

TEST(RandomGenerator, CopiesGoOnIndependently)
{
	RandomGenerator a(3);
	for (int n = 0; n < 300; n++)
		a();
	RandomGenerator b = a;
	int first = a();
	for (int n = 0; n < 50; n++)
		a();
	EXPECT_EQ(b(), first);
}
}
