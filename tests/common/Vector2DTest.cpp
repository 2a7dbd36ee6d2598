/*
 * Checks the 2D vector and matrix helpers with hand-worked values. The two Expect helpers compare
 * field by field and exactly, which holds because the inputs and results are whole numbers or
 * halves that a float stores without rounding.
 */
#include <gtest/gtest.h>

#include "common/Vector2D.h"

namespace
{
void ExpectMatrix(matrix2d m, float a, float b, float c, float d)
{
	EXPECT_EQ(m.a, a);
	EXPECT_EQ(m.b, b);
	EXPECT_EQ(m.c, c);
	EXPECT_EQ(m.d, d);
}

void ExpectVector(vector2d v, float x, float y)
{
	EXPECT_EQ(v.x, x);
	EXPECT_EQ(v.y, y);
}

TEST(Vector2DTest, ConstantsAndConstructors)
{
	ExpectMatrix(m2d_identity, 1, 0, 0, 1);
	ExpectVector(v2d_zero, 0, 0);
	ExpectMatrix(m2d_new(1, 2, 3, 4), 1, 2, 3, 4);
	ExpectVector(v2d_new(-2.5f, 7), -2.5f, 7);
}

TEST(Vector2DTest, MatrixTimesVector)
{
	struct Case
	{
		matrix2d m;
		vector2d v, expected;
	} cases[] = {
		{ m2d_identity, { 3.5f, -2 }, { 3.5f, -2 } },
		{ { 0, 1, -1, 0 }, { 1, 0 }, { 0, -1 } },  // quarter turn
		{ { -1, 0, 0, 1 }, { 4, 5 }, { -4, 5 } },  // mirror in x
		{ { 1, 2, 3, 4 }, { 5, 6 }, { 17, 39 } },
	};
	// Each row of the matrix is multiplied with the vector: 1*5 + 2*6 = 17 and 3*5 + 4*6 = 39.
	for (const Case& c : cases)
		ExpectVector(m2d_multiply_v2d(c.m, c.v), c.expected.x, c.expected.y);
}

TEST(Vector2DTest, MatrixProducts)
{
	matrix2d quarter = m2d_new(0, 1, -1, 0);
	// Two quarter turns make a half turn, which negates both axes.
	ExpectMatrix(m2d_multiply_m2d(quarter, quarter), -1, 0, 0, -1);
	// Rows of the left matrix meet columns of the right: 1*5 + 2*7 = 19. Swapped operands would
	// give 23 there.
	ExpectMatrix(m2d_multiply_m2d(m2d_new(1, 2, 3, 4), m2d_new(5, 6, 7, 8)), 19, 22, 43, 50);
	ExpectMatrix(m2d_multiply_m2d(m2d_new(1, 2, 3, 4), m2d_identity), 1, 2, 3, 4);
	ExpectMatrix(m2d_multiply_float(m2d_new(1, -2, 3, 0.5f), 2), 2, -4, 6, 1);
}

TEST(Vector2DTest, VectorArithmetic)
{
	ExpectVector(v2d_add(v2d_new(1, 2), v2d_new(0.5f, -4)), 1.5f, -2);
	ExpectVector(v2d_sub(v2d_new(1, 2), v2d_new(0.5f, -4)), 0.5f, 6);
	ExpectVector(v2d_multiply_float(v2d_new(1.5f, -3), -2), -3, 6);
}
}
