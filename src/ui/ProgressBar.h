// ui::ProgressBar: a passive bar that shows a percentage, or a moving block while the amount
// of work is open-ended (-1), with a status text centred on it. The local file browser shows
// its folder scan with one; TaskWindow draws the same fill along its bottom edge.
#pragma once
#include "ui/Component.h"

#include <string>

class Graphics;

namespace ui
{

// Fills a bar area of the given width and height opaque in the warning colour: a share of the
// width for a progress above 0, a 40-pixel block at the moving position (0 to 100) that wraps
// round to the start for -1, nothing otherwise. Progress is expected at most 100.
void DrawProgressFill(Graphics *g, int x, int y, float width, int height, int progress, float intermediate);

// The moving block's position after a tick: it advances by dt and starts over past 100.
float AdvanceIntermediate(float position, float dt);

class ProgressBar : public Component
{
	int progress;       // 0 to 100, or -1 for an open-ended amount; never above 100
	float intermediatePos; // where the moving block is, 0 to 100
	std::string progressStatus;

public:
	ProgressBar(Point position, Point size, int startProgress, std::string startStatus);

	// Values above 100 are kept as 100.
	virtual void SetProgress(int progress);
	virtual int GetProgress();
	virtual void SetStatus(std::string status);
	virtual std::string GetStatus();

	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
};

}
