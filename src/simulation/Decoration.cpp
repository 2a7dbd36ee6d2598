// Decoration painting: the per-particle colour layer (Particle::dcolour, 0xAARRGGBB) that the
// game screen's decoration tools paint at a point, under a brush, along a line, over a box, or
// by flood fill over a region of similar colour in the last rendered frame. Only particles carry
// decoration; painting an empty pixel does nothing.
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "common/Log.h"
#include "graphics/Graphics.h"
#include "graphics/Renderer.h"
#include "simulation/Brush.h"
#include "simulation/BrushStamp.h"
#include "simulation/CoordStack.h"
#include "simulation/LineWalk.h"

namespace
{
// Colours closer than this (sum of channel differences) count as the same region.
constexpr int FillTolerance = 15;

enum DecorationMode
{
	DECO_DRAW = 0,
	DECO_CLEAR = 1,
	DECO_ADD = 2,
	DECO_SUBTRACT = 3,
	DECO_MULTIPLY = 4,
	DECO_DIVIDE = 5,
	DECO_SMUDGE = 6,
};

int ToChannel(float v)
{
	return std::clamp((int)(v * 255.0f + 0.5f), 0, 255);
}
}

void Simulation::ApplyDecoration(int x, int y, int r, int g, int b, int a, int mode)
{
	if (!InField(x, y))
		return;
	int entry = pmap[y][x];
	if (!entry)
		entry = photons[y][x];
	if (!entry)
		return;
	Particle &part = parts[ID(entry)];

	float ca = ((part.dcolour >> 24) & 0xFF) / 255.0f;
	float cr = ((part.dcolour >> 16) & 0xFF) / 255.0f;
	float cg = ((part.dcolour >> 8) & 0xFF) / 255.0f;
	float cb = (part.dcolour & 0xFF) / 255.0f;
	float tr = r / 255.0f, tg = g / 255.0f, tb = b / 255.0f, ta = a / 255.0f;
	// The arithmetic modes change the colour by a hundredth of the tool colour per stroke.
	float sr = tr * 0.01f * ta, sg = tg * 0.01f * ta, sb = tb * 0.01f * ta;

	switch (mode)
	{
	case DECO_DRAW:
		ca = ta;
		cr = tr;
		cg = tg;
		cb = tb;
		break;
	case DECO_CLEAR:
		ca = cr = cg = cb = 0.0f;
		break;
	case DECO_ADD:
		cr += sr;
		cg += sg;
		cb += sb;
		break;
	case DECO_SUBTRACT:
		cr -= sr;
		cg -= sg;
		cb -= sb;
		break;
	case DECO_MULTIPLY:
		cr *= 1.0f + sr;
		cg *= 1.0f + sg;
		cb *= 1.0f + sb;
		break;
	case DECO_DIVIDE:
		cr /= 1.0f + sr;
		cg /= 1.0f + sg;
		cb /= 1.0f + sb;
		break;
	case DECO_SMUDGE:
	{
		if (x < LiveAreaMin || x > LiveAreaMaxX || y < LiveAreaMin || y > LiveAreaMaxY)
			return;
		// The outer ring of the 5 x 5 square, without its inner diamond.
		int count = 0, sumA = 0, sumR = 0, sumG = 0, sumB = 0;
		for (int dx = -2; dx <= 2; dx++)
			for (int dy = -2; dy <= 2; dy++)
			{
				if (std::abs(dx) + std::abs(dy) <= 2)
					continue;
				int n = pmap[y + dy][x + dx];
				if (!n)
					continue;
				uint32_t colour = parts[ID(n)].dcolour;
				if (!colour)
					continue;
				count++;
				sumA += (colour >> 24) & 0xFF;
				sumR += (colour >> 16) & 0xFF;
				sumG += (colour >> 8) & 0xFF;
				sumB += colour & 0xFF;
			}
		if (!count)
			return;
		bool undecorated = !part.dcolour;
		ca = (float)sumA / count / 255.0f;
		cr = (float)sumR / count / 255.0f;
		cg = (float)sumG / count / 255.0f;
		cb = (float)sumB / count / 255.0f;
		// A smudged particle that had no colour of its own takes the colour a little fainter.
		if (undecorated)
			ca -= 3.0f / 255.0f;
		break;
	}
	default:
		return;
	}

	part.dcolour = ((uint32_t)ToChannel(ca) << 24) | ((uint32_t)ToChannel(cr) << 16) |
		((uint32_t)ToChannel(cg) << 8) | (uint32_t)ToChannel(cb);
}

void Simulation::ApplyDecorationPoint(int x, int y, int r, int g, int b, int a, int mode, Brush *brush)
{
	if (!brush)
		return;
	StampBrush(*brush, x, y, false, [&](int px, int py) { ApplyDecoration(px, py, r, g, b, a, mode); });
}

void Simulation::ApplyDecorationLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush *brush)
{
	if (!brush)
		return;
	// A one-pixel stroke also paints the corner at each step, even one past the end.
	bool onePixel = brush->radius.X == -brush->radius.Y;
	WalkLine(x1, y1, x2, y2, onePixel, true,
		[&](int x, int y) { ApplyDecorationPoint(x, y, r, g, b, a, mode, brush); });
}

void Simulation::ApplyDecorationBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode)
{
	int xStart = std::max(std::min(x1, x2), 0), xEnd = std::min(std::max(x1, x2), FieldWidth - 1);
	int yStart = std::max(std::min(y1, y2), 0), yEnd = std::min(std::max(y1, y2), FieldHeight - 1);
	for (int y = yStart; y <= yEnd; y++)
		for (int x = xStart; x <= xEnd; x++)
			ApplyDecoration(x, y, r, g, b, a, mode);
}

bool Simulation::ColorCompare(Renderer *ren, int x, int y, int r, int g, int b)
{
	if (!ren || !ren->vid || !InField(x, y))
		return false;
	unsigned int pixel = ren->vid[y * Graphics::FrameWidth + x];
	int pr = (pixel >> 16) & 0xFF, pg = (pixel >> 8) & 0xFF, pb = pixel & 0xFF;
	return std::abs(r - pr) + std::abs(g - pg) + std::abs(b - pb) < FillTolerance;
}

void Simulation::ApplyDecorationFill(Renderer *ren, int x, int y, int r, int g, int b, int a, int matchR, int matchG, int matchB)
{
	if (!InField(x, y))
		return;
	// The region is decided by the frame as it was drawn before the fill: painting does not
	// redraw it, so a pixel just painted keeps its old rendered colour.
	std::vector<uint8_t> visited;
	std::unique_ptr<CoordStack> stack;
	if (!AllocateFillScratch(visited, stack) || !ColorCompare(ren, x, y, matchR, matchG, matchB))
		return;
	auto seen = [&](int px, int py) { return visited[py * FieldWidth + px] != 0; };
	auto matches = [&](int px, int py) { return ColorCompare(ren, px, py, matchR, matchG, matchB); };

	try
	{
		stack->Push(x, y);
		while (!stack->Empty())
		{
			int px, py;
			stack->Top(px, py);
			stack->Pop();
			int x1 = px, x2 = px;
			while (x1 > 0 && !seen(x1 - 1, py) && matches(x1 - 1, py))
				x1--;
			while (x2 < FieldWidth - 1 && !seen(x2 + 1, py) && matches(x2 + 1, py))
				x2++;
			for (int fx = x1; fx <= x2; fx++)
			{
				ApplyDecoration(fx, py, r, g, b, a, DECO_DRAW);
				visited[py * FieldWidth + fx] = 1;
			}
			if (py > 0)
				for (int fx = x1; fx <= x2; fx++)
					if (!seen(fx, py - 1) && matches(fx, py - 1))
						stack->Push(fx, py - 1);
			if (py < FieldHeight - 1)
				for (int fx = x1; fx <= x2; fx++)
					if (!seen(fx, py + 1) && matches(fx, py + 1))
						stack->Push(fx, py + 1);
		}
	}
	catch (const std::exception &e)
	{
		LogError(e.what());
	}
}
