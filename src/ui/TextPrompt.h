// TextPrompt: a modal question answered by typing, with Cancel and Okay. It shows itself when
// built, owns its callback, hands it the answer and the box's text once after closing, and
// deletes itself; callers create it with new and keep no pointer. Escape answers Cancelled,
// Enter Accepted (also in the multi-line form).
#pragma once
#include "ui/Window.h"

#include <functional>
#include <string>

namespace ui
{
class Textbox;
}

class TextDialogueCallback;

class TextPrompt : public ui::Window
{
public:
	enum DialogueResult
	{
		Cancelled = 0,
		Accepted = 1,
	};

	ui::Textbox *textField;         // owned through the component list
	TextDialogueCallback *callback; // owned; may be null

	TextPrompt(std::string title, std::string message, std::string text, std::string placeholder, bool multiline,
		TextDialogueCallback *callback);
	~TextPrompt() override;

	// Shows the prompt and returns at once; the continuation gets the typed text for Okay and
	// an empty text for Cancel in the frame the user answers, and the engine then skips one
	// frame.
	static void Blocking(std::string title, std::string message, std::string text, std::string placeholder,
		bool multiline, std::function<void(std::string)> continuation);

	void OnDraw() override;

private:
	void report(DialogueResult result);
};

class TextDialogueCallback
{
public:
	virtual void TextCallback(TextPrompt::DialogueResult result, std::string text) = 0;
	virtual ~TextDialogueCallback() = default;
};
