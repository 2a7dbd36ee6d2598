// Helpers shared by the renderer's passes (Renderer*.cpp) and by nothing else.
#pragma once

#include <climits>

#include "graphics/Raster.h"
#include "graphics/Renderer.h"

namespace renderer_detail
{

constexpr int Stride = raster::FrameWidth;

// float to int truncating toward zero, as a C cast does, but defined for every input: values
// beyond the int range saturate and NaN gives INT_MIN, which every caller treats as far
// outside the frame. Positions, velocities and temperatures come from saves unchecked.
inline int Trunc(float v)
{
	if (v >= -2147483648.0f && v < 2147483648.0f)
		return (int)v;
	return v > 0 ? INT_MAX : INT_MIN;
}

inline int Trunc(double v)
{
	if (v >= -2147483648.0 && v < 2147483648.0)
		return (int)v;
	return v > 0 ? INT_MAX : INT_MIN;
}

// Pixel coordinates for lines and text bounded to a band around the frame, so that a wild
// end point cannot make a line walk billions of pixels; inside the band nothing changes.
inline int Coordinate(float v)
{
	int c = Trunc(v);
	if (c < -4096)
		return -4096;
	if (c > 4096)
		return 4096;
	return c;
}

// An add alpha above 65536 saturates every non-zero channel just as the real alpha would and
// leaves zero channels alone, so capping it changes no result and keeps the products in range.
inline int AddAlpha(float g)
{
	if (!(g > 0.0f))
		return 0;
	if (g >= 65536.0f)
		return 65536;
	return (int)g;
}

inline int Clamp255(int v)
{
	return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A particle's final drawing: pixel mode and colours after every colour step.
struct ParticleShade
{
	int pixelMode;
	int colA, colR, colG, colB;
	int fireA, fireR, fireG, fireB;
};

}

// One element's look for the current particle pass. When nothing of the particle itself but
// its decoration enters its colour, the first particle works the look out and the others of
// its element reuse it.
struct ParticleLook
{
	enum State : unsigned char
	{
		Unknown,      // no particle of the element drawn yet this pass
		PerParticle,  // each particle is worked out on its own
		Shared,       // the rest of the pass may reuse answer and plain
		SharedFlat,   // shared, and the look is one plain pixel, written as flat
		SharedFire,   // shared, and the look only lights the fire planes
		FlatByParticle,  // one flat pixel whose colour alone is worked out per particle
	};
	State state;
	float glowAbove;  // particles hotter than this glow and are worked out one by one
	pixel flat;
	GraphicsCacheItem answer;  // the hook's answer
	// The final look of an undecorated particle; for FlatByParticle, the shade before the heat
	// gradient.
	renderer_detail::ParticleShade plain;
};
