// ui::Spinner: stepping and drawing the ring.
#include "ui/Spinner.h"

#include "graphics/Graphics.h"

#include <cmath>

namespace ui
{

Spinner::Spinner(Point position, Point size) : Component(position, size), angle(0), tickCount(0) {}

void Spinner::Tick(float)
{
	tickCount++;
	if (tickCount == 4)
	{
		angle += 0.25f;
		tickCount = 0;
	}
}

void Spinner::Draw(const Point &screenPos)
{
	Graphics *g = GetGraphics();
	int radius = Size.X / 2;
	int cx = screenPos.X + radius, cy = screenPos.Y + Size.Y / 2;
	// Spokes a quarter radian apart, fading from black to light grey round the ring.
	for (float t = 0; t < 6; t += 0.25f)
	{
		float a = t + angle;
		int grey = (int)(t / 6 * 255);
		g->draw_line((int)(std::sin(a) * radius + cx), (int)(std::cos(a) * radius + cy),
			(int)(std::sin(a) * (radius + 3) + cx), (int)(std::cos(a) * (radius + 3) + cy), grey, grey, grey, 255);
	}
}

}
