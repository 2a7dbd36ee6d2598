// SaveIDMessage: its layout and its ways of closing.
#include "ui/SaveIDMessage.h"

#include "graphics/Graphics.h"
#include "ui/Button.h"
#include "ui/CopyTextButton.h"
#include "ui/DialogParts.h"
#include "ui/Label.h"
#include "ui/Style.h"

#include <string>

namespace
{

int TextWidth(const std::string &text)
{
	return Graphics::textwidth(text.c_str());
}

}

// Centred on the 612 x 384 field rather than on the whole frame.
SaveIDMessage::SaveIDMessage(int saveID) : ui::Window(ui::Point(184, 147), ui::Point(244, 90))
{
	std::string title = "Save ID";
	// Title and labels get boxes 20 pixels wider than their measured text.
	ui::dialog::AddTitle(this, title, ui::Point(TextWidth(title) + 20, 16), style::Colour::InformationTitle);

	std::string saved = "Saved Successfully!";
	ui::Label *savedLabel = new ui::Label(ui::Point(4, 24), ui::Point(TextWidth(saved) + 20, 16), saved);
	savedLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	savedLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	AddComponent(savedLabel);

	std::string hint = "Click the box below to copy the save ID";
	int hintWidth = TextWidth(hint);
	// Half of the spare width goes on each side, so the hint stays centred whatever its measured
	// width is.
	ui::Label *hintLabel = new ui::Label(ui::Point((Size.X - hintWidth - 20) / 2, 35), ui::Point(hintWidth + 20, 16), hint);
	hintLabel->SetTextColour(ui::Colour(150, 150, 150));
	hintLabel->Appearance.HorizontalAlign = ui::Appearance::AlignCentre;
	AddComponent(hintLabel);

	std::string id = std::to_string(saveID);
	// The box follows the number's width plus 10 pixels and is centred from it, so longer ids
	// still fit. The hint label is passed to the button and therefore has to be built first.
	int idWidth = TextWidth(id);
	AddComponent(new ui::CopyTextButton(ui::Point((Size.X - idWidth - 10) / 2, 50), ui::Point(idWidth + 10, 18), id,
		hintLabel));

	ui::Button *okay = ui::dialog::AddButton(this, ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "OK",
		new ui::dialog::DismissAction(this));
	// Both roles point to the one button, so confirming and cancelling end the same way.
	OkayButton = okay;
	CancelButton = okay;

	// Comes last, when all the components are in place.
	MakeActiveWindow();
}

void SaveIDMessage::OnDraw()
{
	ui::dialog::DrawFrame(this);
}

void SaveIDMessage::OnTryExit(ExitMethod)
{
	// The window leaves the active place before it destroys itself; nothing may use the object
	// after SelfDestruct.
	CloseActiveWindow();
	SelfDestruct();
}
