// ErrorMessage: a modal error report with one Dismiss button (Enter and Escape press it too).
// It shows itself when built, owns its callback, tells it after closing and deletes itself;
// callers create it with new and keep no pointer. TaskWindow reports task errors with one.
#pragma once
#include "ui/Window.h"

#include <functional>
#include <string>

class ErrorMessageCallback;

class ErrorMessage : public ui::Window
{
public:
	ErrorMessageCallback *callback; // owned; may be null

	ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback);
	~ErrorMessage() override;

	// Shows the message and returns at once; the continuation runs when it is dismissed, and
	// the engine then skips one frame.
	static void Blocking(std::string title, std::string message, std::function<void()> continuation);

	void OnDraw() override;
};

class ErrorMessageCallback
{
public:
	virtual void DismissCallback() {}
	virtual ~ErrorMessageCallback() = default;
};
