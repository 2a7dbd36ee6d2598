// The tool base and the tools that draw elements, walls, simulation tools and wind.
#include "game/Tool.h"

#include <utility>

#include "game/Brush.h"
#include "graphics/VideoBuffer.h"
#include "simulation/ElementIds.h"
#include "simulation/Simulation.h"
#include "simulation/WallType.h"

namespace
{
// Turns each tool's mouse operations into changes of the simulation. The base class applies a
// numbered simulation tool, ElementTool creates particles instead, and the lightning, tesla and
// plop kinds replace just the operations in which they differ. WallTool and WindTool also touch
// the coarser cell grids directly, dividing field coordinates by CellSize, and InsideField guards
// those accesses that start from a point. The meaning of toolID depends on the class; for elements
// it can carry a creation value above the element id.
bool InsideField(int x, int y)
{
	return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}
}

// Strength starts at 1, so a tool used before another strength is set works unscaled.
Tool::Tool(int id, std::string name, std::string description, int r, int g, int b, std::string identifier,
	ToolTextureGen textureGen) :
	textureGen(textureGen),
	toolID(id),
	toolName(std::move(name)),
	toolDescription(std::move(description)),
	strength(1.0f),
	blocky(false),
	identifier(std::move(identifier)),
	colRed(r),
	colGreen(g),
	colBlue(b)
{
}

VideoBuffer *Tool::GetTexture(int width, int height)
{
	return textureGen ? textureGen(toolID, width, height) : nullptr;
}

// Does nothing by default; tools that act on a click, such as PlopTool, override it.
void Tool::Click(Simulation *, Brush *, ui::Point)
{
}

void Tool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->ToolBrush(position.X, position.Y, toolID, brush, strength);
}

void Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool)
{
	sim->ToolLine(start.X, start.Y, end.X, end.Y, toolID, brush, strength);
}

void Tool::DrawRect(Simulation *sim, Brush *, ui::Point start, ui::Point end)
{
	sim->ToolBox(start.X, start.Y, end.X, end.Y, toolID, strength);
}

// The plain simulation tools have no fill, so the request is ignored.
void Tool::DrawFill(Simulation *, Brush *, ui::Point)
{
}

// Element tools pass the flags -1, so the world's replace mode applies.

void ElementTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->CreateParts(position.X, position.Y, toolID, brush, -1);
}

void ElementTool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool)
{
	sim->CreateLine(start.X, start.Y, end.X, end.Y, toolID, brush, -1);
}

void ElementTool::DrawRect(Simulation *sim, Brush *, ui::Point start, ui::Point end)
{
	sim->CreateBox(start.X, start.Y, end.X, end.Y, toolID, -1);
}

void ElementTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	sim->FloodParts(position.X, position.Y, toolID, -1, -1);
}

// Only the start of the segment is used, and the brush radii are passed as numbers instead of the
// brush itself. Without a brush there is no size to pass, so nothing is created.
void Element_LIGH_Tool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point, bool dragging)
{
	if (dragging && brush)
		sim->CreateParts(start.X, start.Y, brush->radius.X, brush->radius.Y, PT_LIGH, -1);
}

namespace
{
// The coil's value grows with the brush, as it does for a brush stroke.
int TeslaWithValue(int toolID, const Brush *brush)
{
	// A missing brush counts as radius 0 and gives the value 7. Radii of 4 and 4 give 16 + 16 + 7
	// = 39, which is placed above the element id. Since the parts are joined with OR, toolID must
	// not already hold a value there.
	int rx = brush ? brush->radius.X : 0, ry = brush ? brush->radius.Y : 0;
	return (int)((unsigned)toolID | ((unsigned)(4 * rx + 4 * ry + 7) << PmapBits));
}
}

void Element_TESC_Tool::DrawRect(Simulation *sim, Brush *brush, ui::Point start, ui::Point end)
{
	sim->CreateBox(start.X, start.Y, end.X, end.Y, TeslaWithValue(toolID, brush), -1);
}

void Element_TESC_Tool::DrawFill(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->FloodParts(position.X, position.Y, TeslaWithValue(toolID, brush), -1, -1);
}

void PlopTool::Click(Simulation *sim, Brush *, ui::Point position)
{
	// The tool id is split in two: TYP takes the element from the low bits, and the shift passes
	// the remaining bits as the creation value.
	sim->create_part(-2, position.X, position.Y, TYP(toolID), toolID >> PmapBits);
}

WallTool::WallTool(int id, std::string name, std::string description, int r, int g, int b, std::string identifier,
	ToolTextureGen textureGen) :
	Tool(id, std::move(name), std::move(description), r, g, b, std::move(identifier), textureGen)
{
	blocky = true;
}

void WallTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->CreateWalls(position.X, position.Y, 1, 1, toolID, brush);
}

void WallTool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging)
{
	// The bounds test comes first because wallMap must not be indexed with a point outside the
	// field.
	bool onFan = InsideField(start.X, start.Y) && sim->wallMap[start.Y / CellSize][start.X / CellSize] == WL_FAN;
	if (toolID == WL_FAN && !dragging && onFan)
	{
		// The direction is the length of the line scaled down: 100 pixels to the right at strength
		// 1 give vx = 0.5 and vy = 0.
		float vx = (end.X - start.X) * 0.005f * strength;
		float vy = (end.Y - start.Y) * 0.005f * strength;
		// Mark the connected fan with a value no wall type uses, then give every marked cell
		// the new direction and put the fan back.
		constexpr int marked = 255;
		sim->FloodWalls(start.X, start.Y, marked, WL_FAN);
		// The scan covers the whole grid, but only cells reached by the flood carry the mark, so
		// separate fans keep their own direction.
		for (int row = 0; row < CellRows; row++)
			for (int column = 0; column < CellColumns; column++)
				if (sim->wallMap[row][column] == marked)
				{
					sim->fanVelocityX[row][column] = vx;
					sim->fanVelocityY[row][column] = vy;
					sim->wallMap[row][column] = WL_FAN;
				}
		return;
	}
	sim->CreateWallLine(start.X, start.Y, end.X, end.Y, 1, 1, toolID, brush);
}

void WallTool::DrawRect(Simulation *sim, Brush *, ui::Point start, ui::Point end)
{
	sim->CreateWallBox(start.X, start.Y, end.X, end.Y, toolID);
}

void WallTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	// A streamline is drawn one cell at a time; flooding would pack them side by side.
	if (toolID != WL_STREAM)
		sim->FloodWalls(position.X, position.Y, toolID, -1);
}

void WindTool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool dragging)
{
	if (!brush)
		return;
	// Held strokes push five times as hard per pixel as a finished line. At strength 1, a 10 pixel
	// segment adds 0.1 while dragging and 0.02 as a line.
	float k = (dragging ? 0.01f : 0.002f) * strength;
	// The bitmap is made on first need and tested again, since the loop below cannot run without
	// one.
	if (!brush->bitmap)
		brush->GenerateBitmap();
	if (!brush->bitmap)
		return;
	float dx = k * (end.X - start.X), dy = k * (end.Y - start.Y);
	int width = brush->size.X, height = brush->size.Y;
	for (int j = 0; j < height; j++)
		for (int i = 0; i < width; i++)
		{
			if (!brush->bitmap[j * width + i])
				continue;
			// The brush is centred on the start of the segment; the end only sets direction and
			// force. Bitmap entry (0, 0) lies one radius left of and above the start.
			int x = start.X - brush->radius.X + i, y = start.Y - brush->radius.Y + j;
			if (!InsideField(x, y))
				continue;
			// The push is added once for each set brush pixel, so a cell covered by several pixels
			// gets a proportionally stronger push than one at the brush's edge.
			sim->velocityX[y / CellSize][x / CellSize] += dx;
			sim->velocityY[y / CellSize][x / CellSize] += dy;
		}
}
