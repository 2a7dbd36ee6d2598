// ui::ScrollPanel: momentum, clamping, the scroll bar's drag and track clicks, and its drawing.
// The thumb arithmetic is single-precision float, truncated where it becomes a pixel offset.
#include "ui/ScrollPanel.h"

#include "graphics/Graphics.h"

#include <algorithm>

namespace ui
{

namespace
{
constexpr int BarWidth = 6;
constexpr float Friction = 0.98f;
constexpr float MaxHorizontalSpeed = 7;
}

ScrollPanel::ScrollPanel(Point position, Point size)
	: Panel(position, size), scrollBarWidth(0), maxOffset(0, 0), offsetX(0), offsetY(0), yScrollVel(0),
	  xScrollVel(0), isMouseInsideScrollbar(false), isMouseInsideScrollbarArea(false), scrollbarSelected(false),
	  scrollbarInitialYOffset(0), scrollbarInitialYClick(0), scrollbarClickLocation(0)
{
}

float ScrollPanel::thumbHeight() const
{
	// The thumb takes the share of the track that the view takes of the content: a panel 200 high
	// over content 800 high gives 200 / 800 * 200 = 50. InnerSize.Y must not be 0.
	return float(Size.Y) / float(InnerSize.Y) * float(Size.Y);
}

float ScrollPanel::thumbTop(float height) const
{
	// With that thumb of 50, an offset of 300 out of 600 gives (200 - 50) * 0.5 = 75. At the top
	// the division is skipped, which also covers content that fits, where maxOffset.Y is 0.
	return ViewportPosition.Y < 0 ? (float(Size.Y) - height) * (offsetY / float(maxOffset.Y)) : 0.0f;
}

int ScrollPanel::GetScrollLimit() const
{
	// Content that fits is at both ends at once and reports -1, since the top is tested first.
	if (ViewportPosition.Y == 0)
		return -1;
	if (ViewportPosition.Y == -maxOffset.Y)
		return 1;
	return 0;
}

void ScrollPanel::SetScrollPosition(int position)
{
	// The position is held twice with opposite signs: offsetY counts down from the top as a float,
	// ViewportPosition.Y is its negative in whole pixels. Change both together.
	offsetY = float(position);
	ViewportPosition.Y = -position;
}

void ScrollPanel::XOnMouseWheelInside(int, int, int delta)
{
	// A positive delta moves the view toward the top.
	if (delta)
		yScrollVel -= 2.0f * delta;
}

void ScrollPanel::XTick(float)
{
	// Friction only multiplies the speed and would take long to end the motion, so anything under
	// half a pixel per tick is stopped.
	if (yScrollVel > -0.5f && yScrollVel < 0.5f)
		yScrollVel = 0;
	xScrollVel = std::clamp(xScrollVel, -MaxHorizontalSpeed, MaxHorizontalSpeed);
	if (xScrollVel > -0.5f && xScrollVel < 0.5f)
		xScrollVel = 0;

	// Owners change InnerSize directly, so the limits are refreshed before the clamping below.
	// Draw and the pointer handlers work with the values of the latest tick.
	maxOffset = Point(std::max(InnerSize.X - Size.X, 0), std::max(InnerSize.Y - Size.Y, 0));

	float oldOffset = offsetY;
	// The speed is applied before friction: a wheel delta of -1 from rest moves 2 pixels in the
	// first tick, then 1.96, then about 1.92.
	offsetY = oldOffset + yScrollVel;
	offsetX += xScrollVel;
	yScrollVel *= Friction;
	xScrollVel *= Friction;

	if ((int)oldOffset == (int)offsetY)
	{
		// Within the same whole pixel only the ends are enforced.
		if (offsetY < 0)
		{
			offsetY = 0;
			yScrollVel = 0;
			ViewportPosition.Y = 0;
		}
		else if (offsetY > maxOffset.Y)
		{
			offsetY = float(maxOffset.Y);
			ViewportPosition.Y = -maxOffset.Y;
		}
	}
	else
	{
		if (offsetY < 0)
		{
			offsetY = 0;
			yScrollVel = 0;
		}
		else if (offsetY > maxOffset.Y)
		{
			offsetY = float(maxOffset.Y);
			yScrollVel = 0;
		}
		ViewportPosition.Y = (int)(-offsetY);
	}

	if (mouseInside)
	{
		// One pixel per tick, so the bar needs six ticks to open fully. It doesn't shrink during a
		// drag, even when the pointer leaves the panel.
		if (scrollBarWidth < BarWidth)
			scrollBarWidth++;
	}
	else if (scrollBarWidth > 0 && !scrollbarSelected)
		scrollBarWidth--;

	// Holding the button on the track walks the content a tenth of a thumb per tick toward
	// the click, until the thumb covers it.
	if (isMouseInsideScrollbarArea && scrollbarClickLocation && !scrollbarSelected)
	{
		float height = thumbHeight();
		float top = thumbTop(height);
		if (top >= float(scrollbarInitialYClick))
			scrollbarClickLocation = -1;
		else if (top + height <= float(scrollbarInitialYClick))
			scrollbarClickLocation = 1;
		else
			scrollbarClickLocation = 0;
		// A thumb of 50 moves the content 5 pixels per tick. An overshoot past either end is
		// clamped by the next tick.
		offsetY += height * float(scrollbarClickLocation) / 10.0f;
		ViewportPosition.Y = (int)(float(ViewportPosition.Y) - height * float(scrollbarClickLocation) / 10.0f);
	}
}

void ScrollPanel::XOnMouseClick(int, int y, unsigned)
{
	// Relies on the last XOnMouseMoved having found the pointer over the thumb; this handler does
	// no hit test of its own.
	if (isMouseInsideScrollbar)
	{
		scrollbarSelected = true;
		scrollbarInitialYOffset = (int)offsetY;
	}
	scrollbarInitialYClick = y;
	// Any non-zero value would start the track walk; the next XTick replaces it with a direction.
	scrollbarClickLocation = 100;
}

void ScrollPanel::XOnMouseUp(int, int, unsigned)
{
	isMouseInsideScrollbarArea = false;
	scrollbarSelected = false;
	scrollbarClickLocation = 0;
}

void ScrollPanel::XOnMouseMoved(int x, int y, int, int)
{
	if (!(maxOffset.Y > 0 && InnerSize.Y > 0))
		return;
	float height = thumbHeight();
	float top = thumbTop(height);
	// Pointer travel is scaled from track to content: 20 pixels on a panel 200 high over content
	// 800 high scroll by 80. The result isn't clamped here but in the next tick.
	if (scrollbarSelected)
	{
		// Dragging out to the left edge puts the content back where the drag began.
		int offset = x < 1 ? scrollbarInitialYOffset
						   : (int)(float(y - scrollbarInitialYClick) / float(Size.Y) * float(InnerSize.Y) +
								   float(scrollbarInitialYOffset));
		offsetY = float(offset);
		ViewportPosition.Y = -offset;
	}
	if (x > Size.X - scrollBarWidth && x < Size.X)
	{
		isMouseInsideScrollbar = float(y) > top && float(y) < top + height;
		isMouseInsideScrollbarArea = true;
	}
	else
		isMouseInsideScrollbar = false;
}

void ScrollPanel::Draw(const Point &screenPos)
{
	// The contents are drawn first so that the bar lies over them.
	Panel::Draw(screenPos);
	if (!(maxOffset.Y > 0 && InnerSize.Y > 0))
		return;
	Graphics *g = GetGraphics();
	float height = thumbHeight();
	float top = thumbTop(height);
	int barX = screenPos.X + Size.X - scrollBarWidth;
	g->fillrect(barX, screenPos.Y, scrollBarWidth, Size.Y, 125, 125, 125, 100);
	g->fillrect(barX, screenPos.Y + (int)top, scrollBarWidth, (int)(height + 1), 255, 255, 255, 255);
}

}
