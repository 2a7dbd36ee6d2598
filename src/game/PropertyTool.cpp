// The property tool's drawing: one particle field written under the brush, along a line, over a
// box and by flood. The window that chooses the field and value is PropertyWindow.cpp.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "game/Brush.h"
#include "game/Tool.h"
#include "simulation/LineWalk.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"

namespace
{
bool InsideField(int x, int y)
{
	return x >= 0 && x < FieldWidth && y >= 0 && y < FieldHeight;
}
}

PropertyTool::PropertyTool() :
	Tool(0, "PROP", "Property Drawing Tool. Use to alter the properties of elements in the field.", 254, 169, 0,
		"DEFAULT_UI_PROPERTY"),
	propType(StructProperty::Integer),
	propValue{0},
	propOffset(0),
	propertySet(false)
{
}

void PropertyTool::SetProperty(Simulation *sim, ui::Point position)
{
	int x = position.X, y = position.Y;
	if (!propertySet || !InsideField(x, y))
		return;
	int entry = sim->pmap[y][x];
	if (!entry)
		entry = sim->photons[y][x];
	if (!entry)
		return;
	int i = ID(entry);
	if (propOffset == offsetof(Particle, type))
	{
		// A new type goes through the world so that its counts and maps follow.
		sim->part_change_type(i, x, y, propValue.Integer);
		return;
	}
	switch (propType)
	{
	case StructProperty::ParticleType:
	case StructProperty::Integer:
	case StructProperty::UInteger:
	case StructProperty::Float:
		if (propOffset <= sizeof(Particle) - sizeof(PropertyValue))
			memcpy(reinterpret_cast<char *>(&sim->parts[i]) + propOffset, &propValue, sizeof(PropertyValue));
		break;
	default:
		break;
	}
}

void PropertyTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	if (!brush)
		return;
	if (!brush->bitmap)
		brush->GenerateBitmap();
	if (!brush->bitmap)
		return;
	int width = brush->size.X, height = brush->size.Y;
	for (int j = 0; j < height; j++)
		for (int i = 0; i < width; i++)
		{
			int x = position.X - brush->radius.X + i, y = position.Y - brush->radius.Y + j;
			if (brush->bitmap[j * width + i] && InsideField(x, y))
				SetProperty(sim, ui::Point(x, y));
		}
}

void PropertyTool::DrawLine(Simulation *sim, Brush *brush, ui::Point start, ui::Point end, bool)
{
	// A one-pixel brush also covers the corner of every diagonal step, so the line stays joined.
	bool onePixel = brush && brush->radius.X + brush->radius.Y == 0;
	WalkLine(start.X, start.Y, end.X, end.Y, onePixel, [&](int x, int y) { Draw(sim, brush, ui::Point(x, y)); });
}

void PropertyTool::DrawRect(Simulation *sim, Brush *, ui::Point start, ui::Point end)
{
	int x1 = std::min(start.X, end.X), x2 = std::max(start.X, end.X);
	int y1 = std::min(start.Y, end.Y), y2 = std::max(start.Y, end.Y);
	for (int y = y1; y <= y2; y++)
		for (int x = x1; x <= x2; x++)
			SetProperty(sim, ui::Point(x, y));
}

void PropertyTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	if (propertySet)
		sim->flood_prop(position.X, position.Y, propOffset, propValue, propType);
}
