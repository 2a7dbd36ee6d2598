// The operations that draw walls on the cell grid: cell brush, line, box, flood fill and the edge mode.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "simulation/Brush.h"
#include "simulation/LineWalk.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
inline bool InsideCells(int cx, int cy)
{
	return cx >= 0 && cx < CellColumns && cy >= 0 && cy < CellRows;
}
}

int Simulation::CreateWalls(int x, int y, int rx, int ry, int wall, Brush *brush)
{
	// A brush lends only its radius to walls; its shape is not used.
	if (brush)
	{
		rx = brush->radius.X;
		ry = brush->radius.Y;
	}

	int centreX = x / CellSize, centreY = y / CellSize;
	int radiusX = rx / CellSize, radiusY = ry / CellSize;
	for (int i = centreX - radiusX; i <= centreX + radiusX; i++)
		for (int j = centreY - radiusY; j <= centreY + radiusY; j++)
		{
			if (!InsideCells(i, j))
				continue;
			int cx = i, cy = j;
			if (wall == WL_FAN)
			{
				fanVelocityX[cy][cx] = 0.0f;
				fanVelocityY[cy][cx] = 0.0f;
				if (wallMap[cy][cx] == WL_GRAV)
					gravWallChanged = true;
			}
			else
			{
				if (wall == WL_STREAM)
				{
					// One streamline at the centre, never within one cell of another; once it is
					// placed, the next cell of this call finds it and stops.
					for (int tx = centreX - 1; tx <= centreX + 1; tx++)
						for (int ty = centreY - 1; ty <= centreY + 1; ty++)
							if (InsideCells(tx, ty) && wallMap[ty][tx] == WL_STREAM)
								return 1;
					if (!InsideCells(centreX, centreY))
						return 1;
					cx = centreX;
					cy = centreY;
				}
				if (wall == WL_GRAV || wallMap[cy][cx] == WL_GRAV)
					gravWallChanged = true;
				if (wall == WL_ERASEALL)
				{
					for (int px = cx * CellSize; px < (cx + 1) * CellSize; px++)
						for (int py = cy * CellSize; py < (cy + 1) * CellSize; py++)
						{
							int r = photons[py][px];
							if (!r)
								r = pmap[py][px];
							if (r)
								kill_part(ID(r));
						}
					// The bounds are inclusive: a sign on the cell's far corner goes too.
					for (int s = (int)signs.size() - 1; s >= 0; s--)
					{
						int sx = signs[s].x, sy = signs[s].y;
						if (sx >= cx * CellSize && sx <= cx * CellSize + CellSize && sy >= cy * CellSize && sy <= cy * CellSize + CellSize)
							signs.erase(signs.begin() + s);
					}
				}
			}
			// The power countdown stays, and so does the fan vector for walls other than FAN.
			wallMap[cy][cx] = wall == WL_ERASEALL ? 0 : wall;
		}
	return 1;
}

int Simulation::CreateWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush *brush)
{
	int result = 0;
	// Gap points always: a wall line must stay closed for particles and air.
	WalkLine(x1, y1, x2, y2, true, [&](int x, int y) { result = CreateWalls(x, y, rx, ry, wall, brush); });
	return result;
}

int Simulation::CreateWallBox(int x1, int y1, int x2, int y2, int wall)
{
	if (x1 > x2)
		std::swap(x1, x2);
	if (y1 > y2)
		std::swap(y1, y2);
	int result = 0;
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			result = CreateWalls(x, y, 0, 0, wall, nullptr);
	return result;
}

int Simulation::FloodWalls(int x, int y, int wall, int cm)
{
	bool inside = x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
	int startWall = inside ? wallMap[y / CellSize][x / CellSize] : 0;
	if (cm == -1)
	{
		if (wall == WL_ERASE || wall == WL_ERASEALL)
		{
			cm = startWall;
			if (!cm)
				return 0;
		}
		else
			cm = 0;
	}
	if (!inside || startWall != cm)
		return 1;

	// A cell is filled at most once. Where the wall written differs from cm this changes
	// nothing (a filled cell no longer holds cm); it is what ends the fill when the same wall
	// is written again, or STREAMLINE, which writes only the odd cell.
	std::vector<uint8_t> filled(CellRows * CellColumns, 0);
	auto matches = [&](int px, int py) {
		int cell = (py / CellSize) * CellColumns + px / CellSize;
		return wallMap[py / CellSize][px / CellSize] == cm && !filled[cell];
	};

	// Runs of pixels on rows 4 pixels apart, visited depth first: after a run is filled, the
	// row above is searched left to right and every match there is filled (with everything
	// reached from it) before the search goes on; then the row below. The explicit stack
	// keeps exactly that order without deep recursion.
	struct Run
	{
		int x1, x2, y;
		int side;  // 0 searching the row above, 1 the row below, 2 done
		int next;  // next pixel of the run to test on that row
	};
	std::vector<Run> stack;
	auto fillRun = [&](int px, int py) {
		int x1 = px, x2 = px;
		while (x1 > 3 && matches(x1 - 1, py))
			x1--;
		while (x2 <= 607 && matches(x2 + 1, py))
			x2++;
		for (int p = x1; p <= x2; p++)
			CreateWalls(p, py, 0, 0, wall, nullptr);
		for (int p = x1; p <= x2; p++)
			filled[(py / CellSize) * CellColumns + p / CellSize] = 1;
		stack.push_back({x1, x2, py, 0, x1});
	};

	fillRun(x, y);
	while (!stack.empty())
	{
		Run run = stack.back();
		int childX = -1, childY = 0;
		while (run.side < 2 && childX < 0)
		{
			bool rowInside = run.side == 0 ? run.y > 3 : run.y <= 379;
			int rowY = run.side == 0 ? run.y - CellSize : run.y + CellSize;
			while (rowInside && run.next <= run.x2)
			{
				int px = run.next++;
				if (matches(px, rowY))
				{
					childX = px;
					childY = rowY;
					break;
				}
			}
			if (childX < 0)
			{
				run.side++;
				run.next = run.x1;
			}
		}
		if (childX < 0)
		{
			stack.pop_back();
			continue;
		}
		stack.back() = run;
		fillRun(childX, childY);
	}
	return 1;
}

void Simulation::SetEdgeMode(int mode)
{
	if (mode < 0 || mode > 2)
		mode = 0;
	edgeMode = mode;
	uint8_t border = mode == 1 ? WL_WALL : 0;
	auto setBorder = [&](int cx, int cy) {
		// Overwriting a gravity wall can open a masked region.
		if (wallMap[cy][cx] == WL_GRAV)
			gravWallChanged = true;
		wallMap[cy][cx] = border;
	};
	for (int cx = 0; cx < CellColumns; cx++)
	{
		setBorder(cx, 0);
		setBorder(cx, CellRows - 1);
	}
	for (int cy = 0; cy < CellRows; cy++)
	{
		setBorder(0, cy);
		setBorder(CellColumns - 1, cy);
	}
}
