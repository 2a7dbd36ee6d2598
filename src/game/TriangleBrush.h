// The triangular brush: apex at the top centre, base along the whole bottom row.
#pragma once

#include "game/Brush.h"

class TriangleBrush : public Brush
{
public:
	explicit TriangleBrush(ui::Point radius);
	void GenerateBitmap() override;
};
