// TextPrompt: its layout, its two buttons and the blocking form.
#include "ui/TextPrompt.h"

#include "common/Singleton.h"
#include "ui/Button.h"
#include "ui/DialogParts.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Textbox.h"

namespace
{

// Lays the prompt out from the top down, adding the height of the message and of a multi-line box
// before the buttons are placed on the bottom edge. Both buttons go through a CloseAction into
// report, which hands the box's text to the callback. For the blocking form that callback is this
// class, which turns the answer into one string for the continuation and then calls the engine's
// Break.
class BlockingTextCallback : public TextDialogueCallback
{
	std::function<void(std::string)> continuation;

public:
	explicit BlockingTextCallback(std::function<void(std::string)> continuation) : continuation(std::move(continuation))
	{
	}
	void TextCallback(TextPrompt::DialogueResult result, std::string text) override
	{
		if (continuation)
			continuation(result == TextPrompt::Accepted ? text : "");
		Singleton<ui::Engine>::Ref().Break();
	}
};

}

TextPrompt::TextPrompt(std::string title, std::string message, std::string text, std::string placeholder,
	bool multiline, TextDialogueCallback *callback)
	: ui::Window(ui::Point(-1, -1), ui::Point(multiline ? 300 : 200, 65)), textField(nullptr), callback(callback)
{
	ui::dialog::AddTitle(this, title, ui::Point(Size.X - 8, 18), style::Colour::WarningTitle);

	ui::Label *messageLabel = new ui::Label(ui::Point(4, 25), ui::Point(Size.X - 8, -1), message);
	messageLabel->SetMultiline(true);
	messageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	messageLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	AddComponent(messageLabel);
	// With a message 24 high the window grows from 65 to 93, the box covers y 56 to 72 and the
	// buttons start at 77.
	Size.Y += messageLabel->Size.Y + 4;

	textField = new ui::Textbox(ui::Point(4, 25 + messageLabel->Size.Y + 7), ui::Point(Size.X - 8, 16), text, placeholder);
	textField->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	if (multiline)
	{
		textField->SetMultiline(true);
		textField->SetInputType(ui::Textbox::Multiline);
		textField->Size.Y = 60;
		textField->Appearance.VerticalAlign = ui::Appearance::AlignTop;
		// The box grew from 16 to 60, so the window must follow or the buttons would cover it.
		Size.Y += 45;
	}
	else
		textField->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(textField);
	// The window passes keys only to its focused component; this lets the user type without
	// clicking first.
	FocusComponent(textField);

	// The extra pixel makes the buttons share a border column: at width 200 Cancel covers 0 to 100
	// and Okay starts at 100.
	ui::Button *cancel = ui::dialog::AddButton(this, ui::Point(0, Size.Y - 16), ui::Point(Size.X / 2 + 1, 16), "Cancel",
		new ui::dialog::CloseAction(this, [this] { report(Cancelled); }));
	cancel->Appearance.BorderInactive = ui::Colour(200, 200, 200);
	CancelButton = cancel;

	ui::Button *okay = ui::dialog::AddButton(this, ui::Point(Size.X / 2, Size.Y - 16), ui::Point(Size.X / 2, 16), "Okay",
		new ui::dialog::CloseAction(this, [this] { report(Accepted); }));
	okay->Appearance.HorizontalAlign = ui::Appearance::AlignRight;
	okay->Appearance.TextInactive = style::Colour::WarningTitle;
	OkayButton = okay;

	MakeActiveWindow();
}

void TextPrompt::report(DialogueResult result)
{
	// Reads the box, so it must run before the window's destructor deletes the components.
	if (callback)
		callback->TextCallback(result, textField->GetText());
}

TextPrompt::~TextPrompt()
{
	delete callback;
}

void TextPrompt::Blocking(std::string title, std::string message, std::string text, std::string placeholder,
	bool multiline, std::function<void(std::string)> continuation)
{
	// The continuation runs after this call has returned, so it must not capture the caller's
	// locals by reference.
	new TextPrompt(title, message, text, placeholder, multiline, new BlockingTextCallback(std::move(continuation)));
}

void TextPrompt::OnDraw()
{
	ui::dialog::DrawFrame(this);
}
