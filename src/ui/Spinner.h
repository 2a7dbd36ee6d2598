// ui::Spinner: a passive busy indicator, a ring of 24 grey spokes that turns by a quarter
// radian every fourth tick. The save search screen shows one while a search runs.
#pragma once
#include "ui/Component.h"

namespace ui
{

class Spinner : public Component
{
	float angle;   // rotation of the ring in radians
	int tickCount;  // ticks since the last step

public:
	Spinner(Point position, Point size);

	float GetAngle() const { return angle; }

	// Counts frames, not time: the ring turns at a fixed rate per frame.
	void Tick(float dt) override;
	void Draw(const Point &screenPos) override;
};

}
