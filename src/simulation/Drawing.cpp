// Drawing operations: points, brushes, lines, rectangles and flood fills of particles under the
// drawing flags, clearing an area, flooding one property over a connected body, and the point
// sample the game screen shows under the cursor. The game screen's element tools, the console
// and a few element rules (spark arcs, BANG) call them, between frames or inside the pass.
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "common/Log.h"
#include "simulation/Air.h"
#include "simulation/Brush.h"
#include "simulation/BrushStamp.h"
#include "simulation/CoordStack.h"
#include "simulation/Gravity.h"
#include "simulation/LineWalk.h"

namespace
{
// An element value: the element id in bits 0..8, a creation value above them. Built unsigned
// so that negative values keep their bits instead of overflowing.
int ElementValue(int t, int v)
{
	return (int)(((unsigned)v << PmapBits) | (unsigned)t);
}

// TESC drawn with a brush or rectangle gets a value that grows with the size of the brush.
int TeslaValue(int rx, int ry)
{
	return std::min(4 * (rx + ry) + 7, 300);
}

// TESC drawn with a box or fill gets this fixed value.
constexpr int TeslaFillValue = 7;

// Lightning drawn with a brush of radius (rx, ry) is one bolt at the centre whatever the brush
// shape, then a pause that grows with its size. False while the pause lasts; otherwise the
// pause starts and bolt is the value to draw.
bool StartBolt(Simulation &sim, int rx, int ry, int &bolt)
{
	if (sim.currentTick < sim.lightningNextTick)
		return false;
	int v = std::min(rx + ry, 55);
	sim.lightningNextTick = sim.currentTick + v / 4;
	bolt = ElementValue(PT_LIGH, v);
	return true;
}
}

int Simulation::CreatePartFlags(int x, int y, int c, int flags)
{
	bool specificDelete = c && (flags & (REPLACE_MODE | SPECIFIC_DELETE)) == SPECIFIC_DELETE;
	if ((!c && !(flags & REPLACE_MODE)) || specificDelete)
	{
		if (!InField(x, y))
			return 0;
		if (specificDelete && replaceModeSelected && TYP(pmap[y][x]) != replaceModeSelected &&
			TYP(photons[y][x]) != replaceModeSelected)
			return 0;
		int r = photons[y][x] ? photons[y][x] : pmap[y][x];
		if (r)
			kill_part(ID(r));
		return 0;
	}
	if (flags & REPLACE_MODE)
	{
		if (!InField(x, y))
			return 0;
		if (replaceModeSelected && TYP(pmap[y][x]) != replaceModeSelected &&
			TYP(photons[y][x]) != replaceModeSelected)
			return 0;
		// Only a pixel holding matter is replaced; an energy particle alone is left alone.
		if (!pmap[y][x])
			return 0;
		kill_part(ID(photons[y][x] ? photons[y][x] : pmap[y][x]));
		if (c)
			create_part(-2, x, y, TYP(c), c >> PmapBits);
		return 0;
	}
	return create_part(-2, x, y, TYP(c), c >> PmapBits) == -1 ? 1 : 0;
}

int Simulation::CreateParts(int x, int y, int c, Brush *brush, int flags)
{
	if (flags == -1)
		flags = replaceModeFlags;
	if (!brush)
		return 0;
	if (!brush->bitmap)
		brush->GenerateBitmap();
	int rx = brush->radius.X, ry = brush->radius.Y;

	if (c == PT_TESC)
		c = ElementValue(PT_TESC, TeslaValue(rx, ry));
	if (c == PT_LIGH)
	{
		int bolt;
		if (!StartBolt(*this, rx, ry, bolt))
			return 1;
		return CreatePartFlags(x, y, bolt, flags);
	}

	// Bottom row first: the order decides which free slots the new particles take.
	StampBrush(*brush, x, y, true, [&](int px, int py) { CreatePartFlags(px, py, c, flags); });
	return 0;
}

int Simulation::CreateParts(int x, int y, int rx, int ry, int c, int flags)
{
	if (flags == -1)
		flags = replaceModeFlags;
	if (c == PT_TESC)
		c = ElementValue(PT_TESC, TeslaValue(rx, ry));
	if (c == PT_LIGH)
	{
		int bolt;
		if (!StartBolt(*this, rx, ry, bolt))
			return 1;
		return CreatePartFlags(x, y, bolt, flags) ? 0 : 1;
	}
	if (rx < 0 || ry < 0)
		return 1;

	// Points outside the field are clipped, not counted as failures.
	int xStart = std::max(x - rx, 0), xEnd = std::min(x + rx, FieldWidth - 1);
	int yStart = std::max(y - ry, 0), yEnd = std::min(y + ry, FieldHeight - 1);
	bool allDrawn = true;
	for (int py = yStart; py <= yEnd; py++)
		for (int px = xStart; px <= xEnd; px++)
			if (CreatePartFlags(px, py, c, flags))
				allDrawn = false;
	return allDrawn ? 1 : 0;
}

void Simulation::CreateLine(int x1, int y1, int x2, int y2, int c, Brush *brush, int flags)
{
	if (!brush)
		return;
	// A one-pixel brush also draws the corner at each step, so the line stays connected.
	bool onePixel = brush->radius.X == -brush->radius.Y;
	WalkLine(x1, y1, x2, y2, onePixel, [&](int x, int y) { CreateParts(x, y, c, brush, flags); });
}

void Simulation::CreateBox(int x1, int y1, int x2, int y2, int c, int flags)
{
	if (flags == -1)
		flags = replaceModeFlags;
	if (c == PT_TESC)
		c = ElementValue(PT_TESC, TeslaFillValue);
	int xStart = std::max(std::min(x1, x2), 0), xEnd = std::min(std::max(x1, x2), FieldWidth - 1);
	int yStart = std::max(std::min(y1, y2), 0), yEnd = std::min(std::max(y1, y2), FieldHeight - 1);
	for (int y = yEnd; y >= yStart; y--)
		for (int x = xStart; x <= xEnd; x++)
		{
			if (c == PT_LIGH)
			{
				// Refused only while a timer set by a brush stroke still runs.
				if (currentTick < lightningNextTick)
					continue;
				lightningNextTick = currentTick;
			}
			CreatePartFlags(x, y, c, flags);
		}
}

bool Simulation::FloodFillPmapCheck(int x, int y, int t)
{
	if (!t)
		return !pmap[y][x] && !photons[y][x];
	if (elements[t].Properties & Energy)
		return TYP(photons[y][x]) == t;
	return TYP(pmap[y][x]) == t;
}

int Simulation::FloodParts(int x, int y, int c, int cm, int flags)
{
	int t = TYP(c);
	if (cm == -1)
	{
		if (t && (x < LiveAreaMin || x > LiveAreaMaxX || y < LiveAreaMin || y > LiveAreaMaxY || t == PT_SPRK))
			return 1;
		if (!InField(x, y))
			return 1;
		if (!t)
		{
			cm = TYP(pmap[y][x]);
			if (!cm)
				cm = TYP(photons[y][x]);
			if (!cm)
			{
				// Erasing from an empty pixel erases the wall region under it, if any.
				if (wallMap[y / CellSize][x / CellSize])
					return FloodWalls(x, y, WL_ERASE, -1);
				return -1;
			}
		}
		else
			cm = 0;
	}
	if (cm < 0 || cm >= ElementSlots)
		return 1;

	// With an element the fill keeps off the border and out of walls that block it; the
	// eraser may reach every pixel.
	bool wallCheck = t != 0;
	int minX = wallCheck ? LiveAreaMin : 0, maxX = wallCheck ? LiveAreaMaxX : FieldWidth - 1;
	int minY = wallCheck ? LiveAreaMin : 0, maxY = wallCheck ? LiveAreaMaxY : FieldHeight - 1;
	if (x < minX || x > maxX || y < minY || y > maxY)
		return 1;
	if (wallCheck && IsWallBlocking(x, y, t))
		return 1;
	if (!FloodFillPmapCheck(x, y, cm))
		return 1;

	auto fillable = [&](int px, int py) {
		return FloodFillPmapCheck(px, py, cm) && (!wallCheck || !IsWallBlocking(px, py, t));
	};

	if (flags == -1)
		flags = replaceModeFlags;
	int drawn = c;
	if (c == PT_TESC)
		drawn = ElementValue(PT_TESC, TeslaFillValue);
	bool energyCm = cm && (elements[cm].Properties & Energy);

	// A pixel whose drawing did not take (a refused element, a full particle table, replace
	// mode over empty space) still matches; remembering the pixels drawn keeps the fill from
	// taking them up again and again forever. Pixels that were drawn and changed no longer
	// match anyway, so this changes nothing where drawing works.
	std::vector<uint8_t> drawnMap;
	std::unique_ptr<CoordStack> stack;
	if (!AllocateFillScratch(drawnMap, stack))
		return -1;
	auto untouched = [&](int px, int py) { return !drawnMap[py * FieldWidth + px] && fillable(px, py); };
	int result = 0;
	stack->Push(x, y);
	while (!stack->Empty())
	{
		int px, py;
		stack->Top(px, py);
		int x1 = px, x2 = px;
		while (x1 - 1 >= minX && untouched(x1 - 1, py))
			x1--;
		while (x2 + 1 <= maxX && untouched(x2 + 1, py))
			x2++;

		for (int fx = x1; fx <= x2; fx++)
		{
			drawnMap[py * FieldWidth + fx] = 1;
			if (c)
			{
				if (c == PT_LIGH)
				{
					// A refused bolt still counts as drawn.
					if (currentTick < lightningNextTick)
					{
						result = 1;
						continue;
					}
					lightningNextTick = currentTick;
				}
				if (!CreatePartFlags(fx, py, drawn, flags))
					result = 1;
			}
			else
			{
				int r = energyCm ? photons[py][fx] : pmap[py][fx];
				if (r)
					kill_part(ID(r));
				result = 1;
			}
		}
		stack->Pop();

		// Every matching pixel is pushed, not one per run: the fill also reaches pockets that
		// open off a run anywhere along it.
		for (int ny : {py - 1, py + 1})
		{
			if (ny < minY || ny > maxY)
				continue;
			for (int fx = x1; fx <= x2; fx++)
			{
				if (!untouched(fx, ny))
					continue;
				stack->Push(fx, ny);
				if (stack->Size() >= CoordStack::Capacity)
					return -1;
			}
		}
	}
	return result;
}

int Simulation::flood_prop(int x, int y, size_t fieldOffset, PropertyValue value, StructProperty::PropertyType kind)
{
	// Only whole four-byte fields inside the record can be written.
	if (fieldOffset % 4 || fieldOffset > sizeof(Particle) - 4)
		return 0;
	bool typeField = fieldOffset == offsetof(Particle, type);
	bool intKind = kind == StructProperty::ParticleType || kind == StructProperty::Integer ||
		kind == StructProperty::UInteger;
	// A new type goes through part_change_type, so maps and counts follow; only elements that
	// exist can be set.
	if (typeField && (!intKind || value.Integer < 0 || value.Integer >= ElementSlots ||
		!elements[value.Integer].Enabled))
		return 0;
	if (!InField(x, y))
		return 0;
	int r = pmap[y][x];
	if (!r)
		r = photons[y][x];
	if (!r)
		return 0;
	int h = TYP(r);

	std::vector<uint8_t> visited;
	std::unique_ptr<CoordStack> stack;
	if (!AllocateFillScratch(visited, stack))
		return -1;
	auto seen = [&](int px, int py) { return visited[py * FieldWidth + px] != 0; };

	bool changed = false;
	try
	{
		stack->Push(x, y);
		while (!stack->Empty())
		{
			int px, row;
			stack->Top(px, row);
			int x1 = px, x2 = px;
			while (x1 >= LiveAreaMin && FloodFillPmapCheck(x1 - 1, row, h) && !seen(x1 - 1, row))
				x1--;
			while (x2 <= LiveAreaMaxX && FloodFillPmapCheck(x2 + 1, row, h) && !seen(x2 + 1, row))
				x2++;
			stack->Pop();

			for (int fx = x1; fx <= x2; fx++)
			{
				int e = pmap[row][fx];
				if (!e)
					e = photons[row][fx];
				if (!e)
					continue;
				int i = ID(e);
				if (typeField)
					part_change_type(i, fx, row, value.Integer);
				else
				{
					char *field = reinterpret_cast<char *>(&parts[i]) + fieldOffset;
					if (intKind)
						memcpy(field, &value.Integer, sizeof(int));
					else if (kind == StructProperty::Float)
						memcpy(field, &value.Float, sizeof(float));
				}
				visited[row * FieldWidth + fx] = 1;
				changed = true;
			}

			if (row > LiveAreaMin)
				for (int fx = x1; fx <= x2; fx++)
					if (FloodFillPmapCheck(fx, row - 1, h) && !seen(fx, row - 1))
						stack->Push(fx, row - 1);
			if (row < LiveAreaMaxY)
				for (int fx = x1; fx <= x2; fx++)
					if (FloodFillPmapCheck(fx, row + 1, h) && !seen(fx, row + 1))
						stack->Push(fx, row + 1);
		}
	}
	catch (const std::exception &e)
	{
		LogError(e.what());
		return -1;
	}
	return changed ? 1 : 0;
}

void Simulation::clear_area(int x, int y, int w, int h)
{
	float left = x - 0.5f, right = x + w + 0.5f;
	float top = y - 0.5f, bottom = y + h + 0.5f;
	// lastActiveIndex is read afresh each time round, as kills may lower it.
	for (int i = 0; i <= lastActiveIndex; i++)
	{
		const Particle &part = parts[i];
		if (part.type && part.x >= left && part.x <= right && part.y >= top && part.y <= bottom)
			kill_part(i);
	}

	int cx1 = std::max(x / CellSize, 0), cy1 = std::max(y / CellSize, 0);
	int cx2 = std::min((x + w) / CellSize, CellColumns - 1), cy2 = std::min((y + h) / CellSize, CellRows - 1);
	for (int cy = cy1; cy <= cy2; cy++)
		for (int cx = cx1; cx <= cx2; cx++)
		{
			if (wallMap[cy][cx] == WL_GRAV)
				gravWallChanged = true;
			wallMap[cy][cx] = 0;
			wallPowerMap[cy][cx] = 0;
		}

	for (int i = (int)signs.size() - 1; i >= 0; i--)
	{
		const sign &s = signs[i];
		if (!s.text.empty() && s.x >= x && s.x <= x + w && s.y >= y && s.y <= y + h)
			signs.erase(signs.begin() + i);
	}
}

SimulationSample Simulation::GetSample(int x, int y)
{
	SimulationSample sample;
	sample.PositionX = x;
	sample.PositionY = y;
	if (!InField(x, y))
		sample.isMouseInSim = false;
	else
	{
		int r = photons[y][x];
		if (!r)
			r = pmap[y][x];
		if (r)
		{
			sample.particle = parts[ID(r)];
			sample.ParticleID = ID(r);
		}
		int cx = x / CellSize, cy = y / CellSize;
		sample.WallType = wallMap[cy][cx];
		sample.AirPressure = pressure[cy][cx];
		sample.AirTemperature = ambientHeat[cy][cx];
		sample.AirVelocityX = velocityX[cy][cx];
		sample.AirVelocityY = velocityY[cy][cx];
		if (grav->enabled)
		{
			sample.GravityPotential = gravPotential[cy][cx];
			sample.GravityVelocityX = gravX[cy][cx];
			sample.GravityVelocityY = gravY[cy][cx];
		}
	}
	sample.NumParts = particleCount;
	return sample;
}
