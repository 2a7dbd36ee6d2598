/*
 * Turns success chances into draws: the constructor tabulates running sums of the binomial terms,
 * and calc searches them with a uniform value, usually from randFloat.
 */
#include "common/Probability.h"

#include <cmath>

namespace Probability
{
float binomial_gte1(int n, float p)
{
	float miss = 1.0f - p;
	return (float)(1.0 - std::pow((double)miss, n));
}

float randFloat(RandomGenerator &rng)
{
	return (float)rng() * (1.0f / 2147483648.0f);
}

SmallKBinomialGenerator::SmallKBinomialGenerator(unsigned n, float p, unsigned maxK) : cdf(maxK), maxK(maxK)
{
	// term k = C(n, k) p^k (1-p)^(n-k), with C(n, k) as falling product over factorial.
	std::vector<float> terms(maxK);
	// For n = 4, p = 0.5, maxK = 2 the terms are 0.0625 and 0.25, so cdf is 0.0625, 0.3125 and
	// calc(0.2) gives 1.
	float q = std::pow(1.0f - p, (float)n);
	unsigned falling = 1, factorial = 1;
	for (unsigned k = 0; k < maxK; k++)
	{
		terms[k] = q * ((float)falling / (float)factorial);
		falling *= n - k;
		factorial *= k + 1;
		q = q * p / (1.0f - p);
	}
	float sum = 0.0f;
	for (unsigned k = 0; k < maxK; k++)
	{
		sum += terms[k];
		cdf[k] = sum;
	}
}

unsigned SmallKBinomialGenerator::calc(float x) const
{
	for (unsigned k = 0; k < maxK; k++)
		if (x < cdf[k])
			return k;
	return maxK;
}
}
