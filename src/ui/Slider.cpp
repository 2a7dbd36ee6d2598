// ui::Slider: the value under the pointer, the gradient and the drawing.
#include "ui/Slider.h"

#include "graphics/Graphics.h"

#include <algorithm>
#include <cstdlib>

namespace ui
{

Slider::Slider(Point position, Point size, int steps)
	: Component(position, size), sliderSteps(steps), sliderPosition(0), isMouseDown(false), bgGradient(nullptr),
	  actionCallback(nullptr)
{
}

Slider::~Slider()
{
	std::free(bgGradient);
}

void Slider::SetColour(Colour colour1, Colour colour2)
{
	col1 = colour1;
	col2 = colour2;
	pixel stops[2] = {colour1.RGB(), colour2.RGB()};
	float positions[2] = {0.0f, 1.0f};
	// The old gradient is freed before its replacement is made. A slider 7 pixels wide or less
	// gets null, which Draw checks for.
	std::free(bgGradient);
	bgGradient = Size.X - 7 > 0 ? Graphics::GenerateGradient(stops, positions, 2, Size.X - 7) : nullptr;
}

void Slider::SetValue(int value)
{
	sliderPosition = std::clamp(value, 0, std::max(sliderSteps, 0));
}

void Slider::SetSteps(int steps)
{
	sliderSteps = std::max(steps, 0);
	if (sliderPosition > sliderSteps)
		sliderPosition = sliderSteps;
}

void Slider::updatePosition(int x)
{
	// Keeps a drag beyond either end at the first or last value.
	x = std::clamp(x, 3, Size.X - 3);
	// The value is truncated, so the last step is reached only at the right end. At width 106 with
	// 10 steps, x = 53 gives 5, x = 102 gives 9 and x = 103 gives 10.
	int value = (int)(float(x - 3) / float(Size.X - 6) * float(drawnSteps()));
	if (value == sliderPosition)
		return;
	// Stored before the callback, so GetValue already returns the new value there. Moves within
	// one step return above and report nothing.
	sliderPosition = value;
	if (actionCallback)
		actionCallback->ValueChangedCallback(this);
}

void Slider::OnMouseClick(int x, int, unsigned)
{
	isMouseDown = true;
	updatePosition(x);
}

void Slider::OnMouseMoved(int x, int, int, int)
{
	if (isMouseDown)
		updatePosition(x);
}

void Slider::OnMouseUp(int, int, unsigned)
{
	isMouseDown = false;
}

void Slider::Draw(const Point &screenPos)
{
	Graphics *g = GetGraphics();
	int x = screenPos.X, y = screenPos.Y;
	if (bgGradient && Size.Y > 10 && Size.X > 10)
	{
		for (int row = y + 5; row <= y + Size.Y - 6; row++)
			for (int column = x + 5; column <= x + Size.X - 6; column++)
			{
				// Three bytes per column; the index runs from 0 to Size.X - 11, inside the Size.X
				// - 7 entries allocated.
				const unsigned char *entry = bgGradient + 3 * (column - x - 5);
				g->blendpixel(column, row, entry[0], entry[1], entry[2], 255);
			}
	}
	g->drawrect(x + 3, y + 3, Size.X - 6, Size.Y - 6, 255, 255, 255, 255);
	// Reverses the mapping in updatePosition: value 5 of 10 at width 106 gives 50, so the handle
	// covers columns 51 to 54, around the x = 53 that selects it.
	int handle = (int)(float(Size.X - 6) / float(drawnSteps()) * float(sliderPosition));
	g->fillrect(x + handle + 1, y + 1, 4, Size.Y - 2, 20, 20, 20, 255);
	g->drawrect(x + handle + 1, y + 1, 4, Size.Y - 2, 200, 200, 200, 255);
}

}
