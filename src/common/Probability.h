// Random draws for the EMP discharge: the chance of at least one success in n trials,
// a uniform float from a world's generator, and a table-driven binomial draw for small counts.
#pragma once

#include <vector>

#include "common/Rand.h"

namespace Probability
{
// 1 - (1 - p)^n: the chance that at least one of n trials of chance p succeeds.
float binomial_gte1(int n, float p);

// One draw * 2^-31: 0 to 1, where the largest draws round to exactly 1.
float randFloat(RandomGenerator &rng);

// Draws a binomial variable (n trials of chance p) capped at maxK, from a table of
// cumulative probabilities. The binomial coefficients are built as a falling product
// over a factorial in unsigned 32-bit integers that wrap, as the discharge's odds are
// tuned to; keep maxK small (the factorial wraps from k = 13, and the falling product
// already at k = 3 once n exceeds 1626).
class SmallKBinomialGenerator
{
public:
	SmallKBinomialGenerator(unsigned n, float p, unsigned maxK);
	SmallKBinomialGenerator(const SmallKBinomialGenerator&) = delete;
	SmallKBinomialGenerator& operator=(const SmallKBinomialGenerator&) = delete;

	// The smallest k below maxK with x < P(X <= k), or maxK when there is none.
	// calc(randFloat(rng)) is the draw.
	unsigned calc(float x) const;

private:
	std::vector<float> cdf;
	unsigned maxK;
};
}
