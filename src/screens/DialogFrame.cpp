// The screens' dialog frame.
#include "screens/DialogFrame.h"

#include "graphics/Graphics.h"
#include "ui/Window.h"

void DrawDialogFrame(ui::Window *window)
{
	Graphics *g = window->GetGraphics();
	if (!g)
		return;
	// Clearing comes first: its rectangle starts 2 pixels up and left, overlaps the outline and
	// would erase it afterwards.
	g->clearrect(window->Position.X - 2, window->Position.Y - 2, window->Size.X + 3, window->Size.Y + 3);
	g->drawrect(window->Position.X, window->Position.Y, window->Size.X, window->Size.Y, 255, 255, 255, 255);
}
