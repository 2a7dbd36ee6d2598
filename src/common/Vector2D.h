// 2x2 float matrices and 2-vectors, passed by value. Used by the save format to rotate
// and move saved areas and by the element rules; stateless and safe on any thread.
#pragma once

// The matrix with rows (a, b) and (c, d); field order matters to code that lists
// the four values in this order.
struct matrix2d
{
	float a, b, c, d;
};

struct vector2d
{
	float x, y;
};

inline constexpr matrix2d m2d_identity = { 1, 0, 0, 1 };
inline constexpr vector2d v2d_zero = { 0, 0 };

inline matrix2d m2d_new(float a, float b, float c, float d)
{
	return matrix2d{ a, b, c, d };
}

inline vector2d v2d_new(float x, float y)
{
	return vector2d{ x, y };
}

// The product m·n.
inline matrix2d m2d_multiply_m2d(matrix2d m, matrix2d n)
{
	return matrix2d{
		m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d,
		m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d,
	};
}

inline vector2d m2d_multiply_v2d(matrix2d m, vector2d v)
{
	return vector2d{ m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y };
}

inline matrix2d m2d_multiply_float(matrix2d m, float s)
{
	return matrix2d{ m.a * s, m.b * s, m.c * s, m.d * s };
}

inline vector2d v2d_multiply_float(vector2d v, float s)
{
	return vector2d{ v.x * s, v.y * s };
}

inline vector2d v2d_add(vector2d v, vector2d w)
{
	return vector2d{ v.x + w.x, v.y + w.y };
}

inline vector2d v2d_sub(vector2d v, vector2d w)
{
	return vector2d{ v.x - w.x, v.y - w.y };
}
