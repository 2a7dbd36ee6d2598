// ConfirmPrompt: its layout, its two buttons and the blocking form.
#include "ui/ConfirmPrompt.h"

#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/Engine.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"

namespace
{

// Shows a modal question and turns either answer into a call of the owned callback. Both
// constructors go through Build, which adds the title and message, grows the window around them,
// places the buttons on the new bottom edge and puts the window on the engine's stack. A button's
// CloseAction closes the window, runs report, then has the prompt deleted, and the destructor
// frees the callback. Blocking wraps a plain function in a callback object, so it takes the same
// path.
class BlockingPromptCallback : public ConfirmDialogueCallback
{
	std::function<void(bool)> continuation;

public:
	explicit BlockingPromptCallback(std::function<void(bool)> continuation) : continuation(std::move(continuation)) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		// Calling an empty std::function throws, so a prompt may be shown without a continuation.
		if (continuation)
			continuation(result == ConfirmPrompt::Accepted);
		Singleton<ui::Engine>::Ref().Break();
	}
};

}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback)
	: ui::Window(ui::Point(-1, -1), ui::Point(250, 35)), callback(callback)
{
	Build(title, message, "Continue");
}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText,
	ConfirmDialogueCallback *callback)
	: ui::Window(ui::Point(-1, -1), ui::Point(250, 50)), callback(callback)
{
	Build(title, message, buttonText);
}

void ConfirmPrompt::Build(const std::string &title, const std::string &message, const std::string &buttonText)
{
	ui::dialog::AddTitle(this, title, ui::Point(Size.X - 8, 15), style::Colour::WarningTitle);
	ui::ScrollPanel *panel = ui::dialog::AddMessagePanel(this, message, Size.X - 28, true);

	// The buttons are placed from Size.Y, so the height must be final before they are added: a
	// panel 24 high turns 50 into 86 and puts them at 70.
	Size.Y += panel->Size.Y + 12;
	// ShowWindow centres a coordinate only while it is -1, so Y is worked out here from the grown
	// height.
	Position.Y = (Singleton<ui::Engine>::Ref().GetHeight() - Size.Y) / 2;

	ui::Button *cancel = ui::dialog::AddButton(this, ui::Point(0, Size.Y - 16), ui::Point(Size.X - 75, 16), "Cancel",
		new ui::dialog::CloseAction(this, [this] { report(Cancelled); }));
	cancel->Appearance.BorderInactive = ui::Colour(200, 200, 200);
	CancelButton = cancel;

	ui::Button *okay = ui::dialog::AddButton(this, ui::Point(Size.X - 76, Size.Y - 16), ui::Point(76, 16), buttonText,
		new ui::dialog::CloseAction(this, [this] { report(Accepted); }));
	okay->Appearance.TextInactive = style::Colour::WarningTitle;
	OkayButton = okay;

	MakeActiveWindow();
}

void ConfirmPrompt::report(DialogueResult result)
{
	if (callback)
		callback->ConfirmCallback(result);
}

ConfirmPrompt::~ConfirmPrompt()
{
	delete callback;
}

void ConfirmPrompt::Blocking(std::string title, std::string message, std::string buttonText,
	std::function<void(bool)> continuation)
{
	new ConfirmPrompt(title, message, buttonText, new BlockingPromptCallback(std::move(continuation)));
}

void ConfirmPrompt::OnDraw()
{
	ui::dialog::DrawFrame(this);
}
