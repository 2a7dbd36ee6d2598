#include "common/Colour.h"

#include <algorithm>
#include <cmath>

namespace
{
int LimitChannel(int value)
{
	return std::min(std::max(value, 0), 255);
}
}

void HSV_to_RGB(int h, int s, int v, int* r, int* g, int* b)
{
	// Out-of-range saturation or value would overflow the int conversions below.
	s = LimitChannel(s);
	v = LimitChannel(v);
	float hh = h / 60.0f;
	float c = (s / 255.0f) * (v / 255.0f);
	float x = c * (1 - std::fabs(std::fmod(hh, 2.0f) - 1));
	// The products are taken in double before truncation; the stored colour tables
	// depend on exactly this rounding.
	int cc = (int)(c * 255.0);
	int xx = (int)(x * 255.0);
	if (hh < 1)
	{
		*r = cc;
		*g = xx;
		*b = 0;
	}
	else if (hh < 2)
	{
		*r = xx;
		*g = cc;
		*b = 0;
	}
	else if (hh < 3)
	{
		*r = 0;
		*g = cc;
		*b = xx;
	}
	else if (hh < 4)
	{
		*r = 0;
		*g = xx;
		*b = cc;
	}
	else if (hh < 5)
	{
		*r = xx;
		*g = 0;
		*b = cc;
	}
	else if (hh < 6)
	{
		*r = cc;
		*g = 0;
		*b = xx;
	}
	int m = (int)((v / 255.0f - c) * 255.0);
	*r += m;
	*g += m;
	*b += m;
}

void RGB_to_HSV(int r, int g, int b, int* h, int* s, int* v)
{
	// A negative channel would make the maximum 0 and the saturation infinite.
	float rr = LimitChannel(r) / 255.0f;
	float gg = LimitChannel(g) / 255.0f;
	float bb = LimitChannel(b) / 255.0f;
	float max = std::max(rr, std::max(gg, bb));
	float min = std::min(rr, std::min(gg, bb));
	if (max == min)
	{
		*h = 0;
		*s = 0;
	}
	else
	{
		float d = max - min;
		float k, f;
		if (rr == min)
		{
			k = 3;
			f = gg - bb;
		}
		else if (bb == min)
		{
			k = 1;
			f = rr - gg;
		}
		else
		{
			k = 5;
			f = bb - rr;
		}
		*h = (int)((k - f / d) * 60.0);
		*s = (int)(d / max * 255.0);
	}
	*v = (int)(max * 255.0);
}
