// The pull of the world's gravity mode, shared by the particle pass and the liquids' spreading.
#pragma once

#include <cmath>

// The pull on an element of gravity g at pixel (x, y): mode 0 straight down, 1 none, 2 towards
// the field's centre (306, 192), growing as it nears it.
inline void GravityModePull(int mode, float g, int x, int y, float &gx, float &gy)
{
	gx = 0.0f;
	gy = 0.0f;
	switch (mode)
	{
	case 1:
		break;
	case 2:
	{
		float dx = (float)(x - 306), dy = (float)(y - 192);
		float d = hypotf(dx, dy);
		gx = g * dx / (0.01f - d);
		gy = g * dy / (0.01f - d);
		break;
	}
	default:
		gy = g;
		break;
	}
}
