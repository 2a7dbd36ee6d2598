// WindowActivity: showing, hiding and ending a screen window.
#include "ui/WindowActivity.h"

WindowActivity::WindowActivity(ui::Point position, ui::Point size) : ui::Window(position, size)
{
	MakeActiveWindow();
}

void WindowActivity::Exit()
{
	Hide();
	SelfDestruct();
}

void WindowActivity::Show()
{
	MakeActiveWindow();
}

void WindowActivity::Hide()
{
	CloseActiveWindow();
}
