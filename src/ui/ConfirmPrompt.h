// ConfirmPrompt: a modal yes-or-no question with a Cancel and a confirm button. It shows
// itself when built, owns the callback it is given, reports the answer once after it has
// closed, and deletes itself; callers create it with new and keep no pointer. Escape answers
// Cancelled and Enter Accepted.
#pragma once
#include "ui/Window.h"

#include <functional>
#include <string>

class ConfirmDialogueCallback;

class ConfirmPrompt : public ui::Window
{
public:
	enum DialogueResult
	{
		Cancelled = 0,
		Accepted = 1,
	};

	ConfirmDialogueCallback *callback; // owned; may be null

	// The confirm button reads "Continue".
	ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback);
	ConfirmPrompt(std::string title, std::string message, std::string buttonText, ConfirmDialogueCallback *callback);
	~ConfirmPrompt() override;

	// Shows the prompt and returns at once; the continuation gets true for the confirm button
	// and false for Cancel in the frame the user answers, and the engine then skips one frame.
	static void Blocking(std::string title, std::string message, std::string buttonText,
		std::function<void(bool)> continuation);

	void OnDraw() override;

private:
	void report(DialogueResult result);
	void Build(const std::string &title, const std::string &message, const std::string &buttonText);
};

class ConfirmDialogueCallback
{
public:
	virtual void ConfirmCallback(ConfirmPrompt::DialogueResult result) = 0;
	virtual ~ConfirmDialogueCallback() = default;
};
