// The menu-icon painters that the wall table and NONE's element record name. Painting needs the
// graphics library, which installs them here once at start-up, before any world or wall table
// copy is made; a program without graphics gets tables without icons.
#pragma once

class VideoBuffer;

// Paints a new width x height icon of the tool; the caller owns it.
typedef VideoBuffer *(*MenuIconPainter)(int toolId, int width, int height);

struct MenuIconPainters
{
	MenuIconPainter wall = nullptr;    // every wall type's icon
	MenuIconPainter eraser = nullptr;  // NONE's icon, the eraser
};

extern MenuIconPainters menuIconPainters;
