// The wall-type table: one record per wall id, walls live on the 153 x 96 cell grid.
#pragma once

class VideoBuffer;

struct wall_info
{
	unsigned colour;      // 0xRRGGBB
	unsigned glowColour;  // 0xRRGGBB, for the glowing drawing styles
	int drawstyle;        // 0..4, interpreted by the renderer
	VideoBuffer *(*textureGen)(int wallId, int width, int height);
	const char *name;
	const char *identifier;
	const char *descs;
};

// Wall ids, in table order.
enum WallId
{
	WL_ERASE = 0,
	WL_WALLELEC = 1,     // CONDUCTIVE WALL
	WL_EWALL = 2,
	WL_DETECT = 3,
	WL_STREAM = 4,
	WL_FAN = 5,
	WL_ALLOWLIQUID = 6,
	WL_DESTROYALL = 7,   // ABSORB WALL
	WL_WALL = 8,
	WL_ALLOWAIR = 9,
	WL_ALLOWZOVUZI = 10,
	WL_ALLOWALLELEC = 11, // CONDUCTOR
	WL_EHOLE = 12,
	WL_ALLOWGAS = 13,
	WL_GRAV = 14,
	WL_ALLOWENERGY = 15,
	WL_BLOCKAIR = 16,
	WL_ERASEALL = 17,
};

constexpr int WallTypeCount = 18;

// The walls that sparks travel through and that power conductors beside them.
inline bool WallConducts(int wall)
{
	switch (wall)
	{
	case WL_WALLELEC:
	case WL_EWALL:
	case WL_DETECT:
	case WL_ALLOWLIQUID:
	case WL_ALLOWALLELEC:
	case WL_EHOLE:
		return true;
	default:
		return false;
	}
}

// Returns a newly allocated (malloc) copy of the table; the caller frees it.
wall_info *LoadWalls(int &count);
