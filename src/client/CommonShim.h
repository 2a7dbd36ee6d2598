// Stand-ins for the shared vector, clamping and text helpers that the save code needs, kept
// here until the common helpers land; each mirrors the shared helper of the same name.
#pragma once

#include <string>

struct vector2d
{
	float x, y;
};

struct matrix2d
{
	float a, b, c, d;  // rows (a, b) and (c, d)
};

inline vector2d v2d_new(float x, float y)
{
	return {x, y};
}

inline vector2d v2d_add(vector2d v, vector2d w)
{
	return {v.x + w.x, v.y + w.y};
}

inline vector2d v2d_sub(vector2d v, vector2d w)
{
	return {v.x - w.x, v.y - w.y};
}

inline vector2d v2d_multiply_float(vector2d v, float s)
{
	return {v.x * s, v.y * s};
}

inline matrix2d m2d_new(float a, float b, float c, float d)
{
	return {a, b, c, d};
}

inline vector2d m2d_multiply_v2d(matrix2d m, vector2d v)
{
	return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y};
}

inline const matrix2d m2d_identity = {1, 0, 0, 1};
inline const vector2d v2d_zero = {0, 0};

namespace savetext
{
// min when v < min, else max when v > max, else v (NaN passes through).
inline float restrict_flt(float v, float min, float max)
{
	if (v < min)
		return min;
	if (v > max)
		return max;
	return v;
}

// The shared text cleaner: colour codes, line breaks, unprintable and non-digit bytes.
std::string CleanString(std::string text, bool printableOnly, bool stripColour, bool newlinesToSpaces, bool digitsOnly);
}
