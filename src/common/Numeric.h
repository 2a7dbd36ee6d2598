// Sign and clamping of floats, shared by the element rules, the air and gravity
// steps, the renderer's air display and the colour picker. Stateless; safe on any thread.
#pragma once

#include <climits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "common/Rand.h"

// -1 for negative values, 1 for positive ones, 0 for zero (either sign) and NaN.
inline int isign(float v)
{
	if (v < 0)
		return -1;
	if (v > 0)
		return 1;
	return 0;
}

// v limited to min..max. The test against min comes first, so it wins when min > max;
// a NaN passes through unchanged.
inline float restrict_flt(float v, float min, float max)
{
	if (v < min)
		return min;
	if (v > max)
		return max;
	return v;
}

// Maps v linearly from min..max onto 0..255 (truncated toward zero): 0 below min,
// 255 above max.
inline int clamp_flt(float v, float min, float max)
{
	if (v < min)
		return 0;
	if (v > max)
		return 255;
	float scaled = (v - min) * 255 / (max - min);
	// A NaN value or an empty range (min == max) leaves nothing to map, and converting
	// NaN or infinity to int is undefined; give the bottom of the scale instead.
	if (!(scaled >= 0.0f))
		return 0;
	if (scaled >= 255.0f)
		return 255;
	return (int)scaled;
}

// Saves and the property tool can put any value into a particle's int and float fields, so
// rules that count with them or convert them use these two: the result is that of plain
// arithmetic whenever it fits in an int, and stops at INT_MIN or INT_MAX otherwise.
inline int SaturatingAdd(int a, int b)
{
	long long sum = (long long)a + b;
	return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : (int)sum);
}

// Truncation toward zero, as (int)v, for any value; NaN gives 0.
inline int SaturatingInt(double v)
{
	if (v != v)
		return 0;
	if (v <= (double)INT_MIN)
		return INT_MIN;
	if (v >= (double)INT_MAX)
		return INT_MAX;
	return (int)v;
}

// (int)v, truncated toward zero, wherever that is defined, and INT_MIN for NaN and for values
// beyond the int range: an answer far outside any grid. On x86 this is the truncating
// instruction itself, whose own answer that is, so the frame's hot loops pay nothing for it.
inline int TruncateDefined(float v)
{
#if defined(__SSE__)
	return _mm_cvttss_si32(_mm_set_ss(v));
#else
	return v > -2147483648.0f && v < 2147483648.0f ? (int)v : INT_MIN;
#endif
}

// The pixel of a particle coordinate, (int)(v + 0.5f), for any value: a position the property
// tool or the console made infinite, NaN or huge lands far outside the field instead of being
// undefined.
inline int PixelCoordinate(float v)
{
	return TruncateDefined(v + 0.5f);
}
