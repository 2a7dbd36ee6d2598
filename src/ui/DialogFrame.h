// The look every small dialog shares: its rectangle (and a pixel beyond it) cleared to black
// and a light grey outline. The dialogs call it from their OnDraw, before their components.
#pragma once

#include "graphics/Graphics.h"
#include "ui/Window.h"

namespace ui
{

inline void DrawDialogFrame(Window &window)
{
	Graphics *g = window.GetGraphics();
	g->clearrect(window.Position.X - 2, window.Position.Y - 2, window.Size.X + 3, window.Size.Y + 3);
	g->drawrect(window.Position.X, window.Position.Y, window.Size.X, window.Size.Y, 200, 200, 200, 255);
}

}
