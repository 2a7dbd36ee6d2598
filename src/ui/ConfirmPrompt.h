// A modal yes-or-no question with a Cancel and a confirm button. It shows itself when built,
// owns the callback it is given, reports the answer once after it has closed, and deletes
// itself; callers create it with new and keep no pointer.
#pragma once

#include <functional>
#include <string>

#include "ui/Window.h"

class ConfirmDialogueCallback;

class ConfirmPrompt : public ui::Window
{
public:
	enum DialogueResult
	{
		Cancelled = 0,
		Accepted = 1,
	};

	ConfirmPrompt(std::string title, std::string message, ConfirmDialogueCallback *callback);
	ConfirmPrompt(std::string title, std::string message, std::string buttonText, ConfirmDialogueCallback *callback);
	~ConfirmPrompt() override;

	// Shows the prompt and returns at once; the continuation gets true for the confirm button
	// and false for Cancel in the frame the user answers, and the engine then skips one frame.
	static void Blocking(std::string title, std::string message, std::string buttonText,
		std::function<void(bool)> continuation);

	void OnDraw() override;

	ConfirmDialogueCallback *callback; // owned; may be null

private:
	void Build(std::string title, std::string message, std::string buttonText, int height);
};

class ConfirmDialogueCallback
{
public:
	virtual void ConfirmCallback(ConfirmPrompt::DialogueResult result) = 0;
	virtual ~ConfirmDialogueCallback() = default;
};
