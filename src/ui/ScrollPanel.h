// ui::ScrollPanel: a panel that scrolls vertically, with wheel momentum and a scroll bar that
// widens while the pointer is over the panel and can be dragged or clicked. The comment list,
// the profile screen and the long-text dialogs use it; they set InnerSize and the scroll
// position directly.
#pragma once
#include "ui/Panel.h"

namespace ui
{

class ScrollPanel : public Panel
{
protected:
	int scrollBarWidth;      // 0 to 6
	Point maxOffset;         // max(InnerSize - Size, 0), recomputed every tick
	float offsetX, offsetY;  // offsetY is the scroll position, 0 at the top
	float yScrollVel, xScrollVel;
	bool isMouseInsideScrollbar;     // over the thumb
	bool isMouseInsideScrollbarArea; // in the bar's column since the last release
	bool scrollbarSelected;          // the thumb is being dragged
	int scrollbarInitialYOffset;     // offsetY when the drag began
	int scrollbarInitialYClick;      // y of the last click in the panel
	int scrollbarClickLocation;      // 100 after a click, then -1, 0 or 1 while the track is held

	// The thumb's height and top edge within the panel.
	float thumbHeight() const;
	float thumbTop(float height) const;

public:
	ScrollPanel(Point position, Point size);

	// -1 at the top, 1 at the end, 0 in between.
	int GetScrollLimit() const;
	// Takes effect at once; the next tick clamps it.
	void SetScrollPosition(int position);
	float GetScrollPosition() const { return offsetY; }
	float GetScrollVelocity() const { return yScrollVel; }
	int GetScrollBarWidth() const { return scrollBarWidth; }
	Point GetMaxOffset() const { return maxOffset; }

	void Draw(const Point &screenPos) override;
	void XTick(float dt) override;
	void XOnMouseWheelInside(int x, int y, int delta) override;
	void XOnMouseClick(int x, int y, unsigned button) override;
	void XOnMouseUp(int x, int y, unsigned button) override;
	void XOnMouseMoved(int x, int y, int dx, int dy) override;
};

}
