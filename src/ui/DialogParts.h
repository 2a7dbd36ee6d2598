// Pieces the generic dialogs (ConfirmPrompt, ErrorMessage, InformationMessage, SaveIDMessage,
// TextPrompt) build themselves from: their title line, their scrolling message, their
// bottom-row buttons and their frame. Only those dialogs include this header.
#pragma once
#include "ui/Button.h"
#include "ui/Colour.h"
#include "ui/Point.h"

#include <functional>
#include <string>

namespace ui
{

class Label;
class ScrollPanel;
class Window;

namespace dialog
{

// The action of a dialog's answer buttons: it takes the dialog off the stack, then reports
// (so a report may show another dialog), then has the dialog deleted when the event ends.
class CloseAction : public ButtonAction
{
	Window *dialog;
	std::function<void()> report;

public:
	CloseAction(Window *dialog, std::function<void()> report = nullptr) : dialog(dialog), report(std::move(report)) {}
	void ActionCallback(Button *) override;
};

// The single button of the message dialogs closes them the same way.
using DismissAction = CloseAction;

// A label at (4, 5), middle/left, in the title colour.
Label *AddTitle(Window *window, const std::string &title, Point size, Colour colour);

// A scroll panel at (4, 24), as wide as the window less 8 and 206 high, holding the message
// word-wrapped at (4, 0) with the given width. The panel scrolls over the whole message; with
// shrink it also becomes as high as a message shorter than itself.
ScrollPanel *AddMessagePanel(Window *window, const std::string &message, int labelWidth, bool shrink);

// A bottom-row button, middle/left, owning its action.
Button *AddButton(Window *window, Point position, Point size, const std::string &text, ButtonAction *action);

// Clears the window's rectangle and draws its light grey outline.
void DrawFrame(Window *window);

}

}
