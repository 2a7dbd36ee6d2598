// ui::ProgressBar and the bar fill it shares with TaskWindow.
#include "ui/ProgressBar.h"

#include "graphics/Graphics.h"
#include "ui/Style.h"

#include <algorithm>

namespace ui
{

namespace
{
constexpr int BlockWidth = 40; // the moving block of an open-ended bar
}

void DrawProgressFill(Graphics *g, int x, int y, float width, int height, int progress, float intermediate)
{
	const Colour c = style::Colour::WarningTitle;
	if (progress == -1)
	{
		float at = intermediate / 100 * width;
		int column = (int)(at + x);
		if (at + BlockWidth - 1 <= width)
			g->fillrect(column, y, BlockWidth, height, c.Red, c.Green, c.Blue, 255);
		else
		{
			// The block runs off the end and carries on from the start.
			int tail = (int)(width - at + 1);
			g->fillrect(column, y, tail, height, c.Red, c.Green, c.Blue, 255);
			g->fillrect(x, y, BlockWidth - tail, height, c.Red, c.Green, c.Blue, 255);
		}
	}
	else if (progress > 0)
	{
		int filled = (int)std::min(width, std::max(0.0f, progress / 100.0f * width));
		g->fillrect(x, y, filled, height, c.Red, c.Green, c.Blue, 255);
	}
}

float AdvanceIntermediate(float position, float dt)
{
	return position + dt > 100 ? 0 : position + dt;
}

ProgressBar::ProgressBar(Point position, Point size, int startProgress, std::string startStatus)
	: Component(position, size), progress(0), intermediatePos(0)
{
	SetStatus(startStatus);
	SetProgress(startProgress);
}

void ProgressBar::SetProgress(int newProgress)
{
	progress = std::min(newProgress, 100);
}

int ProgressBar::GetProgress()
{
	return progress;
}

void ProgressBar::SetStatus(std::string status)
{
	progressStatus = status;
}

std::string ProgressBar::GetStatus()
{
	return progressStatus;
}

void ProgressBar::Tick(float dt)
{
	intermediatePos = AdvanceIntermediate(intermediatePos, dt);
}

void ProgressBar::Draw(const Point &screenPos)
{
	Graphics *g = GetGraphics();
	g->drawrect(screenPos.X, screenPos.Y, Size.X, Size.Y, 255, 255, 255, 255);
	DrawProgressFill(g, screenPos.X + 2, screenPos.Y + 2, (float)(Size.X - 4), Size.Y - 4, progress, intermediatePos);
	// Dark text once the bar has filled past its middle, where the text sits.
	int shade = progress >= 50 ? 0 : 255;
	g->drawtext(screenPos.X + (Size.X - Graphics::textwidth(progressStatus.c_str())) / 2, screenPos.Y + (Size.Y - 8) / 2,
		progressStatus, shade, shade, shade, 255);
}

}
