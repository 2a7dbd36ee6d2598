// The yes-or-no dialog: its layout, its two buttons and the blocking form.
#include "common/Singleton.h"
#include "ui/ConfirmPrompt.h"

#include "graphics/Graphics.h"
#include "ui/Button.h"
#include "ui/DialogFrame.h"
#include "ui/Engine.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Style.h"

namespace
{
class CloseAction : public ui::ButtonAction
{
	ConfirmPrompt *prompt;
	ConfirmPrompt::DialogueResult result;

public:
	CloseAction(ConfirmPrompt *prompt, ConfirmPrompt::DialogueResult result) : prompt(prompt), result(result) {}
	void ActionCallback(ui::Button *) override
	{
		prompt->CloseActiveWindow();
		if (prompt->callback)
			prompt->callback->ConfirmCallback(result);
		prompt->SelfDestruct();
	}
};

class BlockingPromptCallback : public ConfirmDialogueCallback
{
	std::function<void(bool)> continuation;

public:
	explicit BlockingPromptCallback(std::function<void(bool)> continuation) : continuation(std::move(continuation)) {}
	void ConfirmCallback(ConfirmPrompt::DialogueResult result) override
	{
		if (continuation)
			continuation(result == ConfirmPrompt::Accepted);
		Singleton<ui::Engine>::Ref().Break();
	}
};
}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback) :
	ui::Window(ui::Point(-1, -1), ui::Point(250, 35)), callback(callback)
{
	Build(title, message, "Continue", 35);
}

ConfirmPrompt::ConfirmPrompt(std::string title, std::string message, std::string buttonText, ConfirmDialogueCallback *callback) :
	ui::Window(ui::Point(-1, -1), ui::Point(250, 50)), callback(callback)
{
	Build(title, message, buttonText, 50);
}

void ConfirmPrompt::Build(std::string title, std::string message, std::string buttonText, int height)
{
	Size.Y = height;
	auto *titleLabel = new ui::Label(ui::Point(4, 5), ui::Point(Size.X - 8, 15), title);
	titleLabel->SetTextColour(style::Colour::WarningTitle);
	titleLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	titleLabel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	AddComponent(titleLabel);

	auto *panel = new ui::ScrollPanel(ui::Point(4, 24), ui::Point(Size.X - 8, 206));
	AddComponent(panel);
	auto *messageLabel = new ui::Label(ui::Point(4, 0), ui::Point(Size.X - 28, -1), message);
	messageLabel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	messageLabel->Appearance.VerticalAlign = ui::Appearance::AlignTop;
	messageLabel->SetMultiline(true);
	panel->AddChild(messageLabel);
	panel->InnerSize = ui::Point(panel->Size.X, messageLabel->Size.Y + 4);
	if (messageLabel->Size.Y < panel->Size.Y)
		panel->Size.Y = messageLabel->Size.Y + 4;

	Size.Y += panel->Size.Y + 12;
	Position.Y = (Singleton<ui::Engine>::Ref().GetHeight() - Size.Y) / 2;

	auto *cancel = new ui::Button(ui::Point(0, Size.Y - 16), ui::Point(Size.X - 75, 16), "Cancel");
	cancel->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	cancel->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	cancel->Appearance.BorderInactive = ui::Colour(200, 200, 200);
	cancel->SetActionCallback(new CloseAction(this, Cancelled));
	AddComponent(cancel);
	CancelButton = cancel;

	auto *okay = new ui::Button(ui::Point(Size.X - 76, Size.Y - 16), ui::Point(76, 16), buttonText);
	okay->Appearance.HorizontalAlign = ui::Appearance::AlignLeft;
	okay->Appearance.VerticalAlign = ui::Appearance::AlignMiddle;
	okay->Appearance.TextInactive = style::Colour::WarningTitle;
	okay->SetActionCallback(new CloseAction(this, Accepted));
	AddComponent(okay);
	OkayButton = okay;

	MakeActiveWindow();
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
	ui::DrawDialogFrame(*this);
}
