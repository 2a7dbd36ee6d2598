// The shared pieces of the generic dialogs.
#include "ui/DialogParts.h"

#include "graphics/Graphics.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollPanel.h"
#include "ui/Window.h"

namespace ui
{
namespace dialog
{

// Builds the parts that small dialogs share and ends a dialog when its button is used. The Add
// functions create a component, hand it to the window and return it, so the caller can still
// adjust it. CloseAction removes the dialog from the stack before reporting, and asks for its
// deletion last because the report may still use the dialog.
void CloseAction::ActionCallback(Button *)
{
	dialog->CloseActiveWindow();
	if (report)
		report();
	dialog->SelfDestruct();
}

Label *AddTitle(Window *window, const std::string &title, Point size, Colour colour)
{
	Label *label = new Label(Point(4, 5), size, title);
	label->SetTextColour(colour);
	label->Appearance.HorizontalAlign = Appearance::AlignLeft;
	label->Appearance.VerticalAlign = Appearance::AlignMiddle;
	window->AddComponent(label);
	return label;
}

ScrollPanel *AddMessagePanel(Window *window, const std::string &message, int labelWidth, bool shrink)
{
	ScrollPanel *panel = new ScrollPanel(Point(4, 24), Point(window->Size.X - 8, 206));
	window->AddComponent(panel);
	Label *label = new Label(Point(4, 0), Point(labelWidth, -1), message);
	label->Appearance.HorizontalAlign = Appearance::AlignLeft;
	label->Appearance.VerticalAlign = Appearance::AlignTop;
	label->SetMultiline(true);
	panel->AddChild(label);
	// The label's height is read from here on, so its text, width and multiline mode have to be
	// set before.
	panel->InnerSize = Point(panel->Size.X, label->Size.Y + 4);
	// A label 50 high gives a panel of 54; one of 206 or more leaves the panel at 206 and scrolls.
	if (shrink && label->Size.Y < panel->Size.Y)
		panel->Size.Y = label->Size.Y + 4;
	return panel;
}

Button *AddButton(Window *window, Point position, Point size, const std::string &text, ButtonAction *action)
{
	Button *button = new Button(position, size, text);
	button->Appearance.HorizontalAlign = Appearance::AlignLeft;
	button->Appearance.VerticalAlign = Appearance::AlignMiddle;
	button->SetActionCallback(action);
	window->AddComponent(button);
	return button;
}

void DrawFrame(Window *window)
{
	Graphics *g = window->GetGraphics();
	g->clearrect(window->Position.X - 2, window->Position.Y - 2, window->Size.X + 3, window->Size.Y + 3);
	g->drawrect(window->Position.X, window->Position.Y, window->Size.X, window->Size.Y, 200, 200, 200, 255);
}

}
}
