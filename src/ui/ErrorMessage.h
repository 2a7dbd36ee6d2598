// ErrorMessage: the small modal dialog that tells the player of an error, with one "Dismiss"
// button. The caller creates it with new; it shows itself, owns its callback (may be null),
// runs the callback's DismissCallback once it has closed, and deletes itself.
#pragma once

#include <string>

#include "ui/Window.h"

class ErrorMessageCallback
{
public:
	virtual void DismissCallback() {}
	virtual ~ErrorMessageCallback() {}
};

class ErrorMessage : public ui::Window
{
public:
	ErrorMessageCallback *callback;  // owned; may be null

	ErrorMessage(std::string title, std::string message, ErrorMessageCallback *callback);
	~ErrorMessage() override;
	// Closes the dialog, tells the callback, and ends the dialog after the current event.
	void Dismiss();
	void OnDraw() override;
};
