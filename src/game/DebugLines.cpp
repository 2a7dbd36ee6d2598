// The line measurement overlay: guide lines through both ends of a line being dragged, their
// coordinates and the line's horizontal and vertical lengths.
#include "game/DebugInfo.h"

#include <cstdlib>
#include <string>

#include "common/Singleton.h"
#include "game/GameController.h"
#include "game/GameView.h"
#include "graphics/Graphics.h"
#include "ui/Engine.h"

// Draws nothing unless line mode is on and the mouse button is down. Otherwise it takes the start
// and the cursor position from the view, translates both through the controller, and then places
// four labels around them. Each label's side depends on how the two ends lie to each other, which
// keeps the text off the line.
void DebugLines::Draw()
{
	if (view->GetDrawMode() != GameView::LineMode || !view->GetMouseDown())
		return;
	Graphics *g = Singleton<ui::Engine>::Ref().g;
	ui::Point a = controller->PointTranslate(view->GetLineStart());
	ui::Point b = controller->PointTranslate(view->GetMousePosition());
	// Snapping comes after the translation because it works from the translated start, and the
	// labels must show the end that snapping gives.
	if (view->GetSnapDrawing())
		b = GameView::lineSnapCoords(a, b);

	g->draw_line(0, a.Y, FieldWidth, a.Y, 255, 255, 255, 120);
	g->draw_line(0, b.Y, FieldWidth, b.Y, 255, 255, 255, 120);
	g->draw_line(a.X, 0, a.X, FieldHeight, 255, 255, 255, 120);
	g->draw_line(b.X, 0, b.X, FieldHeight, 255, 255, 255, 120);

	auto label = [g](int x, int y, const std::string &text) { g->drawtext_outline(x, y, text.c_str(), 255, 255, 255, 200); };
	auto width = [](const std::string &text) { return Graphics::textwidth(text.c_str()); };

	std::string end = std::to_string(b.X) + " x " + std::to_string(b.Y);
	// The end label sits beyond the end, away from the start. With a = (100, 50) and b = (160, 90)
	// it goes to (163, 93); for a line running left it is moved back by its own width.
	label(a.X < b.X ? b.X + 3 : b.X - width(end) - 3, b.Y < a.Y ? b.Y - 10 : b.Y + 3, end);

	std::string start = std::to_string(a.X) + " x " + std::to_string(a.Y);
	int startY = a.Y < b.Y ? a.Y - 10 : a.Y + 3;
	label(b.X >= a.X ? a.X - width(start) - 2 : a.X + 3, startY, start);

	std::string across = std::to_string(std::abs(b.X - a.X));
	// The horizontal length is centred between the ends at the start label's height: for the same
	// line, 60 is centred on x = 130 at y = 40.
	label((a.X + b.X) / 2 - width(across) / 2, startY, across);

	std::string down = std::to_string(std::abs(b.Y - a.Y));
	// The vertical length shares the start label's side and sits halfway down: 40 at y = 67 in
	// that example.
	label(b.X >= a.X ? a.X - width(down) - 2 : a.X + 3, (a.Y + b.Y) / 2 - 3, down);
}
