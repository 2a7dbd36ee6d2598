// InformationMessage: its two layouts and its Dismiss button.
#include "ui/InformationMessage.h"

#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/Engine.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"

// Builds a dismissable text window in one of two shapes: a fixed size, or a height that grows with
// the message panel. The size is settled before the button is added, because the button is placed
// from the bottom edge.
InformationMessage::InformationMessage(std::string title, std::string message, bool large)
	: ui::Window(ui::Point(-1, -1), large ? ui::Point(400, 250) : ui::Point(200, 35))
{
	if (large)
		// The window keeps its size; the engine centres it both ways.
		ui::dialog::AddMessagePanel(this, message, Size.X - 28, false);
	else
	{
		ui::ScrollPanel *panel = ui::dialog::AddMessagePanel(this, message, Size.X - 8, true);
		// A panel 27 pixels high gives 35 + 27 + 12 = 74, which puts the top of the button at 74 -
		// 16 = 58.
		Size.Y += panel->Size.Y + 12;
		Position.Y = (Singleton<ui::Engine>::Ref().GetHeight() - Size.Y) / 2;
	}

	ui::dialog::AddTitle(this, title, ui::Point(Size.X - 8, 16), style::Colour::InformationTitle);

	ui::Button *dismiss = ui::dialog::AddButton(this, ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Dismiss",
		new ui::dialog::DismissAction(this));
	dismiss->Appearance.BorderInactive = ui::Colour(200, 200, 200);
	OkayButton = dismiss;
	CancelButton = dismiss;

	MakeActiveWindow();
}

void InformationMessage::OnDraw()
{
	ui::dialog::DrawFrame(this);
}
