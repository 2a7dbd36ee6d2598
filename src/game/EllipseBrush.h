// The round brush, the game screen's default shape.
#pragma once

#include "game/Brush.h"

class EllipseBrush : public Brush
{
public:
	explicit EllipseBrush(ui::Point radius);
	// An ellipse filling the brush rectangle, columns walked from the left edge toward the
	// centre and mirrored; a zero horizontal radius gives a vertical line.
	void GenerateBitmap() override;
};
