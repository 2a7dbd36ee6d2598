// The error dialog's layout and its dismissal.
#include "ui/ErrorMessage.h"

#include "common/Singleton.h"
#include "graphics/Graphics.h"
#include "ui/Button.h"
#include "ui/DialogFrame.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace
{
class DismissAction : public ui::ButtonAction
{
	ErrorMessage *message;

public:
	explicit DismissAction(ErrorMessage *message) : message(message) {}
	void ActionCallback(ui::Button *) override { message->Dismiss(); }
};
}

ErrorMessage::ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback) :
	ui::Window(ui::Point(-1, -1), ui::Point(200, 35)),
	callback(callback)
{
	ui::Label *titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 16), title);
	titleLabel->SetTextColour(style::Colour::ErrorTitle);
	titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(titleLabel);

	ui::Label *messageLabel = new ui::Label(ui::Point(4, 24), ui::Point(Size.X - 8, -1), message);
	messageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	messageLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	messageLabel->SetMultiline(true);
	AddComponent(messageLabel);

	Size.Y += messageLabel->Size.Y + 12;
	Position.Y = (Singleton<ui::Engine>::Ref().GetHeight() - Size.Y) / 2;

	ui::Button *dismiss = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Dismiss");
	dismiss->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	dismiss->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	dismiss->Appearance.BorderInactive = ui::Colour(200, 200, 200, 255);
	dismiss->SetActionCallback(new DismissAction(this));
	AddComponent(dismiss);
	OkayButton = dismiss;
	CancelButton = dismiss;

	MakeActiveWindow();
}

ErrorMessage::~ErrorMessage()
{
	delete callback;
}

void ErrorMessage::Dismiss()
{
	CloseActiveWindow();
	if (callback)
		callback->DismissCallback();
	SelfDestruct();
}

void ErrorMessage::OnDraw()
{
	ui::DrawDialogFrame(*this);
}
