/*
 * Tables of edge cases for the small numeric helpers: sign, range limiting, scaling to a byte, and
 * int arithmetic that stops at its limits. Each test walks its table and names the failing input,
 * with NaN and infinities beside the ordinary values.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "common/Numeric.h"

namespace
{
const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

TEST(NumericTest, IsignGivesTheSignAndZeroForZeroAndNaN)
{
	struct Case
	{
		float v;
		int expected;
	} cases[] = {
		{ -1.0f, -1 }, { -1e-30f, -1 }, { -0.0f, 0 }, { 0.0f, 0 }, { 1e-30f, 1 },
		{ 7.5f, 1 },   { Inf, 1 },      { -Inf, -1 }, { NaN, 0 },
	};
	// Negative zero compares equal to zero, so it gives 0, while even -1e-30 counts as negative.
	for (const Case& c : cases)
		EXPECT_EQ(isign(c.v), c.expected) << "v = " << c.v;
}

TEST(NumericTest, RestrictFltLimitsToTheRange)
{
	struct Case
	{
		float v, min, max, expected;
	} cases[] = {
		{ 5, 0, 9999, 5 },
		{ -1, 0, 9999, 0 },
		{ 12000, 0, 9999, 9999 },
		{ 0, 0, 9999, 0 },
		{ 9999, 0, 9999, 9999 },
		{ -Inf, 0, 200, 0 },
		// With min above max the test against min wins.
		{ 5, 10, 0, 10 },
		{ 20, 10, 0, 0 },
	};
	// In the last row 20 passes the test against min 10 and is then cut to max 0.
	for (const Case& c : cases)
		EXPECT_EQ(restrict_flt(c.v, c.min, c.max), c.expected) << c.v << " in " << c.min << ".." << c.max;
	// Kept out of the table because NaN never compares equal, not even to itself.
	EXPECT_TRUE(std::isnan(restrict_flt(NaN, 0, 9999)));
}

TEST(NumericTest, ClampFltMapsTheRangeOntoAByte)
{
	struct Case
	{
		float v, min, max;
		int expected;
	} cases[] = {
		{ 0.5f, 0, 1, 127 },
		{ 1, 0, 1, 255 },
		{ -0.1f, 0, 1, 0 },
		{ 0, 0, 1, 0 },
		{ 1.5f, 0, 1, 255 },
		{ 4, 0, 8, 127 },
		{ 6, 4, 8, 127 },
		{ 179.5f, 0, 359, 127 },
		{ 359, 0, 359, 255 },
		// Nothing to map: NaN and an empty range give the bottom of the scale.
		{ NaN, 0, 8, 0 },
		{ 3, 3, 3, 0 },
	};
	// The fraction of the range is scaled by 255 and truncated: 6 in 4..8 is 0.5, so 127.5 becomes
	// 127.
	for (const Case& c : cases)
		EXPECT_EQ(clamp_flt(c.v, c.min, c.max), c.expected) << c.v << " in " << c.min << ".." << c.max;
}

TEST(NumericTest, SaturatingAddStopsAtTheIntLimits)
{
	struct Case
	{
		int a, b, expected;
	} cases[] = {
		{ 3, -4, -1 },           { INT_MAX, 1, INT_MAX },  { INT_MIN, -1, INT_MIN },
		{ INT_MAX, INT_MIN, -1 }, { INT_MIN + 5, -3, INT_MIN + 2 }, { INT_MAX - 1, 4, INT_MAX },
	};
	// Opposite signs cannot overflow, so INT_MAX + INT_MIN gives the plain sum, -1.
	for (const Case& c : cases)
		EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

TEST(NumericTest, SaturatingIntTruncatesAndStopsAtTheIntLimits)
{
	struct Case
	{
		double v;
		int expected;
	} cases[] = {
		{ 2.9, 2 },        { -2.9, -2 },         { 1e30, INT_MAX }, { -1e30, INT_MIN },
		{ Inf, INT_MAX },  { -Inf, INT_MIN },    { NaN, 0 },        { 2147483646.5, 2147483646 },
	};
	// Truncation is toward zero, so -2.9 gives -2. 2147483646.5 lies just inside the limit and
	// must not saturate.
	for (const Case& c : cases)
		EXPECT_EQ(SaturatingInt(c.v), c.expected) << "v = " << c.v;
}

TEST(NumericTest, RandIsThirtyOneBits)
{
	// The header refuses to compile otherwise; this documents what the rules rely on.
	EXPECT_EQ(RAND_MAX, 2147483647);
}
}
