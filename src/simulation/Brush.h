// The drawing brush: a byte mask centred on the drawn point, and the outline of its shape. The
// simulation's CreateParts, ApplyDecorationPoint and ToolBrush walk the bitmap, and the wall
// operations take its radius; the game view draws the outline under the cursor. The plain brush
// is a full rectangle; the game screen's shaped brushes (EllipseBrush, TriangleBrush,
// BitmapBrush) derive from this class and replace GenerateBitmap.
// The outline drawing (the Render operations) needs the renderer, so it is defined with the game
// screen, in game/BrushRender.cpp; nothing below the game screen calls it.
#pragma once

#include <cstring>

#include "common/Point.h"

class Renderer;

// The brush's width and height, or its half extents.
using BrushExtent = ui::Point;

class Brush
{
public:
	// size.X by size.Y bytes, row-major, top row first; 255 on the pixels of the shape's border.
	unsigned char *outline = nullptr;
	// size.X by size.Y bytes, row-major, top row first; non-zero where the brush covers the
	// pixel. Built on construction and by SetRadius; a derived brush whose constructor sets its
	// own shape calls SetRadius (or GenerateBitmap) itself.
	unsigned char *bitmap = nullptr;
	ui::Point size = {1, 1};    // 2 * radius + 1 on each axis
	ui::Point radius = {0, 0};  // the brush covers x - radius.X .. x + radius.X, likewise in y

	// The plain rectangle of the radius, bitmap and outline built.
	explicit Brush(ui::Point r = {0, 0})
	{
		SetExtent(r);
		Brush::GenerateBitmap();
		updateOutline();
	}
	virtual ~Brush()
	{
		delete[] outline;
		delete[] bitmap;
	}
	Brush(const Brush &) = delete;
	Brush &operator=(const Brush &) = delete;

	// Changes the radius and builds the bitmap and the outline for it.
	virtual void SetRadius(ui::Point r)
	{
		SetExtent(r);
		GenerateBitmap();
		updateOutline();
	}

	// Builds the bitmap for the current radius, replacing any earlier one. The plain brush is a
	// full rectangle.
	virtual void GenerateBitmap()
	{
		delete[] bitmap;
		bitmap = nullptr;
		if (size.X < 1 || size.Y < 1)
			return;
		bitmap = new unsigned char[size.X * size.Y];
		memset(bitmap, 255, size.X * size.Y);
	}

	// Rebuilds the outline from the bitmap (building that first when missing): a covered pixel
	// is on the outline when it lies on the brush rectangle's edge or a side neighbour is not
	// covered.
	void updateOutline()
	{
		if (!bitmap)
			GenerateBitmap();
		delete[] outline;
		outline = nullptr;
		if (!bitmap)
			return;
		int w = size.X, h = size.Y;
		outline = new unsigned char[w * h];
		auto covered = [&](int x, int y) { return bitmap[y * w + x] != 0; };
		for (int y = 0; y < h; y++)
			for (int x = 0; x < w; x++)
			{
				bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
				bool border = covered(x, y) && (edge || !covered(x - 1, y) || !covered(x + 1, y) ||
					!covered(x, y - 1) || !covered(x, y + 1));
				outline[y * w + x] = border ? 255 : 0;
			}
	}

	// The cursor outlines of the four draw modes, each in the contrasting grey of the frame
	// pixels it covers: the shape around a point, a line, a rectangle's edges, a cross for the
	// flood fill.
	void RenderPoint(Renderer *renderer, ui::Point position);
	void RenderLine(Renderer *renderer, ui::Point start, ui::Point end);
	void RenderRect(Renderer *renderer, ui::Point start, ui::Point end);
	void RenderFill(Renderer *renderer, ui::Point position);

protected:
	// Radius and size without touching the bitmap, so a derived brush can build its own.
	void SetExtent(ui::Point r)
	{
		radius = r;
		size = {2 * r.X + 1, 2 * r.Y + 1};
	}
};
