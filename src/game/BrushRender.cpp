// The brush outlines under the cursor, drawn in the contrasting grey of the renderer's frame.
#include <algorithm>
#include <cstdlib>

#include "game/Brush.h"
#include "graphics/Renderer.h"

void Brush::RenderPoint(Renderer *renderer, ui::Point position)
{
	if (!outline)
		updateOutline();
	if (!outline)
		return;
	renderer->xor_bitmap(outline, position.X - radius.X, position.Y - radius.Y, size.X, size.Y);
}

void Brush::RenderLine(Renderer *renderer, ui::Point start, ui::Point end)
{
	renderer->xor_line(start.X, start.Y, end.X, end.Y);
}

void Brush::RenderRect(Renderer *renderer, ui::Point start, ui::Point end)
{
	int x = std::min(start.X, end.X), y = std::min(start.Y, end.Y);
	int w = abs(end.X - start.X), h = abs(end.Y - start.Y);
	// Each edge leaves out the corners already drawn: a pixel contrasted twice would turn back.
	renderer->xor_line(x, y, x + w, y);
	if (h == 0)
		return;
	renderer->xor_line(x, y + h, x + w, y + h);
	if (h == 1)
		return;
	renderer->xor_line(x + w, y + 1, x + w, y + h - 1);
	if (w == 0)
		return;
	renderer->xor_line(x, y + 1, x, y + h - 1);
}

void Brush::RenderFill(Renderer *renderer, ui::Point position)
{
	int x = position.X, y = position.Y;
	renderer->xor_line(x - 5, y, x - 1, y);
	renderer->xor_line(x + 5, y, x + 1, y);
	renderer->xor_line(x, y - 5, x, y - 1);
	renderer->xor_line(x, y + 5, x, y + 1);
}
