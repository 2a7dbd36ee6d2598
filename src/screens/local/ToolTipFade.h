// The alpha that a screen's fading tool tip is drawn with at a given presence level; the
// element search and the render options fade their tips this way.
#pragma once

inline int ToolTipAlpha(int presence)
{
	return presence > 51 ? 255 : presence * 5;
}
