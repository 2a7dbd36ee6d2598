// What an element's graphics rule includes on top of ElementCommon.h: the renderer it reads and
// the pixel-mode bits it returns. Element files without a graphics rule leave it out, so they
// do not depend on the renderer.
#pragma once

#include "common/Numeric.h"
#include "graphics/RenderModes.h"
#include "graphics/Renderer.h"

// Graphics rules work their colours out from fields that saves and the property tool can set to
// anything. The renderer bounds every answer to +-2^23 and clamps it into 0..255 in the end, so
// limiting a term to +-2^24 first changes no pixel and keeps the rule's arithmetic in range.
constexpr int HookColourLimit = 1 << 24;

inline int HookField(int v)
{
	return v < -HookColourLimit ? -HookColourLimit : (v > HookColourLimit ? HookColourLimit : v);
}

// (int)v for a colour term, limited the same way; NaN gives 0.
inline int HookColour(double v)
{
	return SaturatingInt(v < -HookColourLimit ? -HookColourLimit : (v > HookColourLimit ? HookColourLimit : v));
}
