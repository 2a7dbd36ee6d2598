// ErrorMessage: its layout, its Dismiss button and the blocking form.
#include "ui/ErrorMessage.h"

#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace
{

// Builds an error window whose height follows its wrapped message, and reports the dismissal
// through a callback object that the window deletes with itself. The blocking form wraps a
// function in such an object. Pressing Dismiss then reaches DismissCallback through the button's
// action, which runs the function and after it calls the engine's Break.
class BlockingDismissCallback : public ErrorMessageCallback
{
	std::function<void()> continuation;

public:
	explicit BlockingDismissCallback(std::function<void()> continuation) : continuation(std::move(continuation)) {}
	void DismissCallback() override
	{
		// Calling an empty std::function throws, so a blocking message without a continuation goes
		// straight to Break.
		if (continuation)
			continuation();
		Singleton<ui::Engine>::Ref().Break();
	}
};

}

ErrorMessage::ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback)
	: ui::Window(ui::Point(-1, -1), ui::Point(200, 35)), callback(callback)
{
	ui::dialog::AddTitle(this, title, ui::Point(Size.X - 8, 16), style::Colour::ErrorTitle);

	ui::Label *messageLabel = new ui::Label(ui::Point(4, 24), ui::Point(Size.X - 8, -1), message);
	messageLabel->SetMultiline(true);
	messageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	messageLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	AddComponent(messageLabel);

	// SetMultiline has already given the label its wrapped height, which is why the window can
	// grow here. Two lines make 2 * 12 + 3 = 27, so the window becomes 35 + 27 + 12 = 74 high. The
	// centring and the button below both read this final height.
	Size.Y += messageLabel->Size.Y + 12;
	Position.Y = (Singleton<ui::Engine>::Ref().GetHeight() - Size.Y) / 2;

	ui::Button *dismiss = ui::dialog::AddButton(this, ui::Point(0, Size.Y - 16), ui::Point(Size.X, 16), "Dismiss",
		new ui::dialog::DismissAction(this, [this] {
		if (this->callback)
			this->callback->DismissCallback();
	}));
	dismiss->Appearance.BorderInactive = ui::Colour(200, 200, 200);
	OkayButton = dismiss;
	CancelButton = dismiss;

	MakeActiveWindow();
}

ErrorMessage::~ErrorMessage()
{
	delete callback;
}

void ErrorMessage::Blocking(std::string title, std::string message, std::function<void()> continuation)
{
	new ErrorMessage(title, message, new BlockingDismissCallback(std::move(continuation)));
}

void ErrorMessage::OnDraw()
{
	ui::dialog::DrawFrame(this);
}
