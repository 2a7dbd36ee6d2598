// The drawing brush as the simulation's drawing operations read it: a byte mask centred on the
// drawn point. The simulation's CreateParts, ApplyDecorationPoint and ToolBrush walk the bitmap,
// and the wall operations take its radius; the game screen's shaped brushes (ellipse, triangle,
// custom bitmaps) derive from this class and replace GenerateBitmap.
#pragma once

#include <cstring>

// A pair of integers: the brush's width and height, or its half extents.
struct BrushExtent
{
	int X;
	int Y;
};

class Brush
{
public:
	// size.X by size.Y bytes, row-major, top row first; non-zero where the brush covers the
	// pixel. Built on construction and by SetRadius; a derived brush whose constructor sets its
	// own shape calls SetRadius (or GenerateBitmap) itself.
	unsigned char *bitmap = nullptr;
	BrushExtent size = {1, 1};    // 2 * radius + 1 on each axis
	BrushExtent radius = {0, 0};  // the brush covers x - radius.X .. x + radius.X, likewise in y

	// The plain rectangle of the radius, bitmap built.
	explicit Brush(BrushExtent r = {0, 0})
	{
		SetExtent(r);
		Brush::GenerateBitmap();
	}
	virtual ~Brush() { delete[] bitmap; }
	Brush(const Brush &) = delete;
	Brush &operator=(const Brush &) = delete;

	// Changes the radius and builds the bitmap for it.
	virtual void SetRadius(BrushExtent r)
	{
		SetExtent(r);
		GenerateBitmap();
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

protected:
	// Radius and size without touching the bitmap, so a derived brush can build its own.
	void SetExtent(BrushExtent r)
	{
		radius = r;
		size = {2 * r.X + 1, 2 * r.Y + 1};
	}
};
