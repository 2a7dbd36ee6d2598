/*
 * Checks the binomial helpers by exact small cases and by sampling. The generator turns a uniform
 * number into a count through a table of cumulative probabilities, and randFloat supplies that
 * number in the last test. Fixed seeds make the sampled results repeatable.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "common/Probability.h"

namespace
{
TEST(ProbabilityTest, BinomialAtLeastOne)
{
	struct Case
	{
		int n;
		float p, expected;
	} cases[] = {
		{ 0, 0.3f, 0.0f }, { 5, 0.0f, 0.0f }, { 1, 1.0f, 1.0f }, { 7, 1.0f, 1.0f },
		{ 1, 0.25f, 0.25f }, { 2, 0.5f, 0.75f }, { 3, 0.5f, 0.875f },
	};
	// Exact comparison works because the fractions are sums of powers of two: 1 - 0.5^3 = 0.875.
	for (const Case& c : cases)
		EXPECT_EQ(Probability::binomial_gte1(c.n, c.p), c.expected) << "n " << c.n << " p " << c.p;
	// 1 - (47/48)^48
	EXPECT_NEAR(Probability::binomial_gte1(48, 1.0f / 48), 0.635986, 1e-5);
}

TEST(ProbabilityTest, RandFloatLiesInTheUnitRange)
{
	RandomGenerator rng(1);
	double sum = 0;
	for (int i = 0; i < 10000; i++)
	{
		float x = Probability::randFloat(rng);
		// ASSERT stops at the first bad draw instead of reporting thousands.
		ASSERT_GE(x, 0.0f);
		ASSERT_LE(x, 1.0f);
		sum += x;
	}
	EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(ProbabilityTest, SmallKGeneratorTableAndCap)
{
	// n 4, p 0.5: P(X <= k) = 0.0625, 0.3125, 0.6875 for k = 0, 1, 2.
	Probability::SmallKBinomialGenerator generator(4, 0.5f, 3);
	struct Case
	{
		float x;
		unsigned expected;
	} cases[] = {
		{ 0.0f, 0 }, { 0.0624f, 0 }, { 0.0625f, 1 }, { 0.3f, 1 },
		{ 0.3125f, 2 }, { 0.6874f, 2 }, { 0.6875f, 3 }, { 0.9f, 3 }, { 1.0f, 3 },
	};
	// The result is how many table entries are at or below x: 0.3 passes only 0.0625 and gives 1.
	// Three entries cap it at 3, even for 1.0.
	for (const Case& c : cases)
		EXPECT_EQ(generator.calc(c.x), c.expected) << "x " << c.x;
}

TEST(ProbabilityTest, SmallKGeneratorWithNoEntriesAlwaysGivesZero)
{
	Probability::SmallKBinomialGenerator generator(10, 0.1f, 0);
	EXPECT_EQ(generator.calc(0.0f), 0u);
	EXPECT_EQ(generator.calc(0.5f), 0u);
	EXPECT_EQ(generator.calc(1.0f), 0u);
}

TEST(ProbabilityTest, SmallKGeneratorDrawsBinomially)
{
	// n 10, p 0.1 with room for every outcome: the mean of the draws is about n p = 1.
	Probability::SmallKBinomialGenerator generator(10, 0.1f, 11);
	RandomGenerator rng(1);
	unsigned total = 0;
	unsigned zeros = 0;
	const int draws = 20000;
	for (int i = 0; i < draws; i++)
	{
		unsigned k = generator.calc(Probability::randFloat(rng));
		total += k;
		zeros += k == 0;
	}
	// The mean's standard error is sqrt(0.9 / 20000), about 0.007, so 0.03 leaves ample room.
	EXPECT_NEAR((double)total / draws, 1.0, 0.03);
	EXPECT_NEAR((double)zeros / draws, 0.3487, 0.01); // 0.9^10
}
}
